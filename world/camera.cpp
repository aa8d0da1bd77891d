#include "world/camera.h"

#include "platform/platform.h"
#include "player/heroine.h"
#include "shell/assets.h"
#include "shell/game_state.h"

int SkyX1 = 0, SkyX2 = 800;
int SkyStep = 0;

namespace {

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;

int MaxScrollX() { return (StageWidthScreens - 1) * ScreenWidth; }
int MinScrollY() { return -(StageHeightScreens - 1) * ScreenHeight; }

// Horizontal step: the heroine moves on screen until she reaches the middle,
// then the camera moves instead. A room one screen wide never scrolls. The
// test is made before the step, so the camera may end one step past its
// range; the next step then moves her.
void StepHorizontally(int s, bool keepOnScreen) {
    bool scrolls = StageWidthScreens > 1;
    if (s > 0) {
        if (!scrolls || PlayerX < 390 || ScrollX > MaxScrollX()) {
            if (!keepOnScreen || PlayerX < 780) PlayerX += s;
        } else {
            ScrollX += s;
        }
    } else if (s < 0) {
        if (!scrolls || ScrollX < 1 || PlayerX > 389) {
            if (!keepOnScreen || PlayerX > 5) PlayerX += s;
        } else {
            ScrollX += s;
        }
    }
}

bool IsNightSky() { return AreaNo == 0 || (AreaNo == 7 && RoomNo == 5); }

// Draws a full-screen layer (or a smaller one of the given size) from the top-left of its image.
void Layer(int image, int x, int y, bool opaque, bool mirrored = false, int w = ScreenWidth, int h = ScreenHeight) {
    DrawImageRegion(x, y, 0, 0, w, h, image, opaque ? 0 : 1, mirrored ? 1 : 0);
}

// Two copies side by side, for layers that scroll sideways.
void LayerPair(int image, int x, int y, bool opaque) {
    Layer(image, x, y, opaque);
    Layer(image, x + ScreenWidth, y, opaque);
}

// Four copies: a pair and the pair one screen lower.
void LayerQuad(int image, int x, int y) {
    LayerPair(image, x, y, false);
    LayerPair(image, x, y + ScreenHeight, false);
}

// The hall lights of the public areas: two columns, the right pair mirrored.
void MirroredColumns(int image, int sx, int sy) {
    Layer(image, -sx / 2, sy / 2, false);
    Layer(image, -sx / 2, sy / 2 + ScreenHeight, false);
    Layer(image, -sx / 2 + ScreenWidth, sy / 2, false, true);
    Layer(image, -sx / 2 + ScreenWidth, sy / 2 + ScreenHeight, false, true);
}

void NightSky() {
    Layer(BackgroundA, SkyX1, 0, true);
    Layer(BackgroundA, SkyX2, 0, true);
    Layer(BackgroundC, 0, 0, false);
    Layer(BackgroundB, 20, 0, false);
    if (Paused) return;
    SkyStep ^= 1;
    if (SkyStep) return;
    SkyX1 -= 1;
    SkyX2 -= 1;
    if (SkyX1 < -799) SkyX1 = 800;
    if (SkyX2 < -799) SkyX2 = 800;
}

}  // namespace

void MoveHeroineX(int s) { StepHorizontally(s, true); }

void PushHeroineX(int s) { StepHorizontally(s, false); }

// Above row 200 the camera always takes her move; below row 450 it does too,
// except while she rises in a jump (a jump from low on the screen rises on
// screen). Any fall, jumped or not, is followed down to the room's floor.
void ScrollVertically(int d) {
    if (StageHeightScreens < 2) return;
    if (PlayerY < 201 && ScrollY < 0) {
        PlayerY += d;
        ScrollY += d;
    }
    if (PlayerY > 450 && ScrollY > MinScrollY() && (!Rising || Falling)) {
        PlayerY += d;
        ScrollY += d;
    }
}

void AbsorbAboveRow200() {
    if (PlayerY >= 200 || ScrollY >= 0) return;
    ScrollY += 200 - PlayerY;
    PlayerY = 200;
    if (ScrollY > 0) {
        PlayerY -= ScrollY;
        ScrollY = 0;
    }
}

void StartCamera() {
    if (StageWidthScreens >= 2) ScrollX = PlayerX - 300;
    if (StageHeightScreens >= 2) ScrollY = 300 - PlayerY;
    PlayerX -= ScrollX;
    PlayerY += ScrollY;
    // Clamp the camera to the room, keeping her world position.
    if (ScrollX > MaxScrollX()) {
        PlayerX += ScrollX - MaxScrollX();
        ScrollX = MaxScrollX();
    }
    if (ScrollX < 0) {
        PlayerX += ScrollX;
        ScrollX = 0;
    }
    if (ScrollY < MinScrollY()) {
        PlayerY += MinScrollY() - ScrollY;
        ScrollY = MinScrollY();
    }
    if (ScrollY > 0) {
        PlayerY -= ScrollY;
        ScrollY = 0;
    }
}

void ResetSky() {
    if (!IsNightSky()) return;
    SkyX1 = 0;
    SkyX2 = 800;
    SkyStep = 0;
}

void DrawBackground() {
    const int sx = ScrollX, sy = ScrollY;
    switch (AreaNo) {
    case 0:
        NightSky();
        return;
    case 1:
        if (RoomNo == 10) break;
        LayerPair(BackgroundA, -sx / 5, 0, true);
        MirroredColumns(BackgroundB, sx, sy);
        return;
    case 2:
        if (RoomNo == 1 || RoomNo == 2) {
            LayerPair(BackgroundA, -sx / 5, 0, true);
            Layer(BackgroundB, -sx / 5 + 100, 241, false, false, 256, 256);
            Layer(BackgroundC, -sx / 5 + 100, 405, false, false, 256, 256);
        } else {
            LayerPair(BackgroundA, -sx / 5, -240, true);
            Layer(BackgroundB, -sx / 5 + 100, 1, false, false, 256, 256);
            Layer(BackgroundC, -sx / 5 + 100, 165, false, false, 256, 256);
            MirroredColumns(BackgroundD, sx, sy);
        }
        return;
    case 3:
        if (RoomNo <= 1) {
            Layer(BackgroundA, 0, 0, true);
            Layer(BackgroundA, 0, sy / 4 + 600, true);
            Layer(BackgroundB, sx, sy / 2, false);
            Layer(BackgroundB, sx, sy / 2 + 573, false);
        } else {
            LayerPair(BackgroundC, -sx / 5, 0, true);
            LayerPair(BackgroundD, -sx / 3, 0, false);
        }
        return;
    case 4:
        Layer(BackgroundC, 0, 0, true);
        LayerQuad(BackgroundA, -sx / 5, sy / 4);
        LayerPair(BackgroundB, -sx / 3, 0, false);
        return;
    case 7:
        if (RoomNo == 5) {
            NightSky();
            return;
        }
        LayerPair(BackgroundA, -sx / 5, 0, true);
        LayerPair(BackgroundD, -sx / 4, sy / 5, false);
        LayerQuad(BackgroundB, -sx / 3, sy / 5);
        LayerQuad(BackgroundC, -sx / 2, sy / 4);
        return;
    default:
        break;
    }
    LayerPair(BackgroundA, -sx / 5, 0, true);
}
