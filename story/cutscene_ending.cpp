// The two endings: the camera rises off the deck, the helicopter comes down
// out of the night, and the heroine leaves the ship by rope (the first
// heroine, up through the gap in the clouds) or through its door (the
// second); then the screen goes black and the staff roll follows.
#include "platform/platform.h"
#include "player/heroine.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/cutscene_steps.h"

namespace {

// Slots follow the kind 15 resource list: 0 is the helicopter, 1 to 4 are the stages of the cloud
// gap, and 5 is the sky drawn over them.
enum { ImgHeli = 0, ImgGapFirst = 1, ImgSky = 5 };
enum { SndHeli = 0 };

// The helicopter starts 200 pixels above the top of the screen and comes down from there.
constexpr int FirstHelicopterX = 300, SecondHelicopterX = 150, HelicopterStartY = -200;
constexpr int WalkCycle = 49;
constexpr int FigureCycle = 13;

// Runs on the first frame only and clears firstFrame, so it runs before any step. The ending music
// starts here, and the helicopter's volume is reset to 0.
void EndingStart(Cutscene& c, int helicopterX) {
    c.firstFrame = 0;
    Frozen = 1;
    c.actorX[1] = helicopterX;
    c.actorY[1] = HelicopterStartY;
    c.musicVolume = 0;
    c.ropeLength = 0;
    c.gap = 0;
    PlayBgm("bzx/end.ogg", PlayLoop);
}

// The loop starts at volume 0. From then on, RaiseHelicopterSound adds 1 per frame before each
// step runs, so full volume comes 255 frames later. In the first ending's step 4 the sound starts
// at stepTimer 100, and the step ends at about 355.
void StartHelicopterSound(Cutscene& c) {
    c.musicVolume = 0;
    c.soundOn = 1;
    SetFadedSoundVolume(0, c.sound[SndHeli]);
    PlaySound(c.sound[SndHeli], PlayLoop, 1);
}

void RaiseHelicopterSound(Cutscene& c) {
    if (!c.soundOn) return;
    if (c.musicVolume < 255) ++c.musicVolume;
    SetFadedSoundVolume(c.musicVolume, c.sound[SndHeli]);
}

// Both move by the same amount, so the heroine on the rope keeps her place under the helicopter.
void MoveHelicopterAndHeroine(Cutscene& c, int dy) {
    c.actorY[1] += dy;
    PlayerY += dy;
}

// The heroine walks towards the helicopter, facing the way she goes.
void WalkStep(int dx) {
    PlayerX += dx;
    PlayerFacing = dx < 0 ? 1 : 0;
    // This counts 1 to 49 and then wraps to 1: a value of 0 gives 1, and 49 gives 1 again.
    WalkCounter = WalkCounter % WalkCycle + 1;
}

// This state makes DrawFirstEnding draw the climbing pose, and resetting the timer starts that
// animation at its first frame.
void HoldOnRope() {
    WalkCounter = 0;
    PlayerState = HeroineHeldByCutscene;
    PlayerStateTimer = 0;
}

// The last black fade, then the staff roll's scene.
void FadeToEpilogue(Cutscene& c) {
    ++c.stepTimer;
    // The overlay grows by 2 each frame and is 254 at stepTimer 127. The switch happens on the
    // 128th frame.
    DrawBlackOverlay(2 * c.stepTimer);
    if (c.stepTimer <= 127) return;
    StopMusic();
    SwitchScene(SceneFirstCutscene);
    // EndCutscene only queues the delete until the frame's handlers return, so this object, whose
    // member is still running, stays valid. The scene switch takes effect on the next frame.
    EndCutscene();
}

// The sky pieces behind and over the rising helicopter while it climbs
// through the gap in the clouds.
bool InTheSky(const Cutscene& c) { return c.step >= 16 && c.step <= 20; }

void DrawGapBackdrop(const Cutscene& c) {
    // The gap value picks the picture: 0 to 2 gives stage 0, 3 to 5 gives 1, 6 to 8 gives 2, and 9
    // or more gives 3. Step 16 raises it by 1 each frame and step 20 lowers it the same way, so
    // the cloud opens and closes in those jumps.
    int i = c.gap < 3 ? 0 : (c.gap < 6 ? 1 : (c.gap < 9 ? 2 : 3));
    DrawImage(0, 0, c.image[ImgGapFirst + i], 0);
}

void DrawClimbingHeroine() {
    static const int Columns[4] = {600, 720, 840, 720};
    // Each column is held for 10 frames, so one cycle of 600, 720, 840, 720 takes 40 frames of
    // PlayerStateTimer.
    int i = (PlayerStateTimer / 10) % 4;
    DrawImageRegion(PlayerX - 60, PlayerY - 54, Columns[i], 648, 120, 108, HeroineSheet[3], 1, PlayerFacing);
}

void DrawWavingFigure(Cutscene& c, int x, int y) {
    static const int Columns[4] = {207, 277, 347, 277};
    int n = c.anim[0];
    // A 13-frame cycle: counts 0 to 2 use column 0, 3 to 5 column 1, 6 to 8 column 2, and 9 to 12
    // hold column 3. The counter advances only when the figure is drawn, which is from step 5 on.
    int i = n / 3 > 3 ? 3 : n / 3;
    DrawImageRegion(x + 84, y + 61, Columns[i], 336, 62, 78, c.image[ImgHeli], 1, 0);
    c.anim[0] = (n + 1) % FigureCycle;
}

void DrawFirstEnding(Cutscene& c) {
    int x = c.actorX[1], y = c.actorY[1];
    // Draw order is the layering: gap backdrop, climbing heroine, door, figure, helicopter, rope,
    // then the sky over everything while in the sky steps.
    if (InTheSky(c)) DrawGapBackdrop(c);
    if (PlayerState == HeroineHeldByCutscene) DrawClimbingHeroine();
    if (c.step >= 5) {
        DrawHelicopterDoor(c, x, y);
        DrawWavingFigure(c, x, y);
        DrawHelicopter(c, x, y);
    }
    if (c.step >= 9)
        DrawImageRegion(x + 90, y + 100, 1019, 0, 5, c.ropeLength, HeroineSheet[1], 1, PlayerFacing);
    if (InTheSky(c)) DrawImage(0, 0, c.image[ImgSky], 1);
}

void DrawSecondEnding(Cutscene& c) {
    int x = c.actorX[1], y = c.actorY[1];
    // Nothing is drawn until step 2, where the helicopter starts to descend. The heroine appears
    // in the door from step 7, after she has reached it.
    if (c.step < 2) return;
    DrawHelicopterDoor(c, x, y);
    if (c.step >= 7) DrawHeroineInDoor(c, x, y);
    DrawHelicopter(c, x, y);
}

}  // namespace

void EndingFirstFrame(Cutscene& c) {
    if (c.firstFrame) EndingStart(c, FirstHelicopterX);
    DrawFirstEnding(c);
    RaiseHelicopterSound(c);
    switch (c.step) {
    case 0:
        // The camera and the heroine move 5 per frame together until ScrollY is no longer below
        // -100. For example, starting at -300 this takes 40 frames.
        if (ScrollY < -100) {
            ScrollX += 5;
            ScrollY += 5;
            PlayerX -= 5;
            PlayerY += 5;
        } else {
            c.NextStep();
        }
        break;
    case 1: Wait(c, 150); break;
    case 2: StartScriptStep(c, 28); break;
    case 3: ScriptWaitStep(c); break;
    case 4:
        ++c.stepTimer;
        if (c.stepTimer == 100) StartHelicopterSound(c);
        // This only becomes true once the helicopter sound is playing and has ramped all the way
        // up.
        if (c.musicVolume >= 255) c.NextStep();
        break;
    case 5:
        c.actorY[1] += 1;
        // Descending 1 pixel a frame from -200, the helicopter passes 80 after 281 frames.
        if (c.actorY[1] > 80) c.NextStep();
        break;
    case 6: Wait(c, 100); break;
    case 7: StartScriptStep(c, 29); break;
    case 8: ScriptWaitStep(c); break;
    case 9:
        c.ropeLength += 2;
        // The rope grows 2 per frame and stops at 302, after 151 frames.
        if (c.ropeLength > 300) c.NextStep();
        break;
    case 10:
        WalkStep(4);
        // She walks right 4 pixels a frame until her x+24 passes the helicopter's x+105. With the
        // helicopter at 300, she stops once PlayerX is past 381.
        if (PlayerX + 24 <= c.actorX[1] + 105) break;
        HoldOnRope();
        c.NextStep();
        break;
    case 11: Wait(c, 50); break;
    case 12:
        ++ScrollY;
        // ScrollY rises 1 per frame. Past 100, the pair drops 1 pixel every third frame, which is
        // about 33 pixels by the time ScrollY passes 200.
        if (ScrollY > 100 && ScrollY % 3 == 0) MoveHelicopterAndHeroine(c, 1);
        if (ScrollY > 200) c.NextStep();
        break;
    case 13: StartScriptStep(c, 30); break;
    case 14: ScriptWaitStep(c); break;
    case 15: Wait(c, 50); break;
    case 16:
        ++c.gap;
        Wait(c, 100);
        break;
    case 17:
        MoveHelicopterAndHeroine(c, -1);
        // The conversation starts once the helicopter has risen above the top of the screen.
        if (c.actorY[1] < 0) StartScriptStep(c, 26);
        break;
    case 18: ScriptWaitStep(c); break;
    case 19:
        MoveHelicopterAndHeroine(c, -1);
        // The climb continues until the helicopter is 450 pixels above the top, then the gap
        // closes.
        if (c.actorY[1] < -450) c.NextStep();
        break;
    case 20:
        --c.gap;
        if (c.gap < 1) c.NextStep();
        break;
    case 21: Wait(c, 50); break;
    case 22: FadeToEpilogue(c); break;
    default: break;
    }
}

void EndingSecondFrame(Cutscene& c) {
    if (c.firstFrame) EndingStart(c, SecondHelicopterX);
    DrawSecondEnding(c);
    RaiseHelicopterSound(c);
    switch (c.step) {
    case 0:
        // This mirrors the first ending: the camera moves left and down until ScrollY is no longer
        // below -300.
        if (ScrollY < -300) {
            ScrollX -= 5;
            ScrollY += 5;
            PlayerX += 5;
            PlayerY += 5;
        } else {
            c.NextStep();
        }
        break;
    case 1:
        // The helicopter sound starts only on the frame the wait finishes.
        if (Wait(c, 150)) StartHelicopterSound(c);
        break;
    case 2:
        // The helicopter waits until the sound is past half volume, about 128 frames after it
        // starts. It then descends 1 pixel a frame from -200 to 291, which takes 491 frames.
        if (c.musicVolume > 127) c.actorY[1] += 1;
        if (c.actorY[1] > 290) c.NextStep();
        break;
    case 3: StartScriptStep(c, 46); break;
    case 4: ScriptWaitStep(c); break;
    case 5: Wait(c, 50); break;
    case 6:
        WalkStep(-4);
        // She walks left until PlayerX+16 falls below the helicopter's x+155. With the helicopter
        // at 150, that means PlayerX below 289.
        if (PlayerX + 16 >= c.actorX[1] + 155) break;
        HoldOnRope();
        c.NextStep();
        break;
    case 7: Wait(c, 50); break;
    case 8:
        ++ScrollY;
        // Once ScrollY is positive, the helicopter drifts up and right by 1 pixel every third
        // frame.
        if (ScrollY > 0 && ScrollY % 3 == 0) {
            c.actorY[1] -= 1;
            c.actorX[1] += 1;
        }
        if (ScrollY > 200) c.NextStep();
        break;
    case 9: StartScriptStep(c, 47); break;
    case 10: ScriptWaitStep(c); break;
    case 11: Wait(c, 50); break;
    case 12: FadeToEpilogue(c); break;
    default: break;
    }
}
