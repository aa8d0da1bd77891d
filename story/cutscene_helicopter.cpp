// The helicopter of the second heroine's flight and of both endings, with
// its spinning rotors, its open door and the heroine sitting in it.
#include "platform/platform.h"
#include "shell/assets.h"
#include "story/cutscene_steps.h"

namespace {

enum { ImgHelicopter = 0 };

// Rotor counters: the main rotor counts 0..9, the tail rotor 0..8.
constexpr int MainRotorCycle = 10, TailRotorCycle = 9;
constexpr int DoorCycle = 13;

void DrawPiece(const Cutscene& c, int x, int y, int sx, int sy, int w, int h) {
    DrawImageRegion(x, y, sx, sy, w, h, c.image[ImgHelicopter], 1, 0);
}

}  // namespace

void DrawHelicopter(Cutscene& c, int x, int y) {
    int main = c.anim[2], tail = c.anim[3];
    DrawPiece(c, x, y, 0, 0, 442, 177);
    SetBlendMode(BlendAlpha, main % 2 == 1 ? 255 : 214);
    DrawPiece(c, x - 120, y + 10, 0, 289, 512, 31);
    SetBlendMode(BlendOpaque, 0);
    DrawPiece(c, x - 120, y + 10, 0, main <= 2 ? 184 : (main <= 5 ? 219 : 254), 512, 31);
    SetBlendMode(BlendAlpha, tail % 2 == 1 ? 96 : 148);
    DrawPiece(c, x + 360, y + 30, 0, 424, 90, 90);
    SetBlendMode(BlendOpaque, 0);
    DrawPiece(c, x + 360, y + 30, 100 + (tail >= 6 ? 3 : tail / 2) * 100, 424, 90, 90);
    c.anim[2] = (main + 1) % MainRotorCycle;
    c.anim[3] = (tail + 1) % TailRotorCycle;
}

void DrawHelicopterDoor(const Cutscene& c, int x, int y) { DrawPiece(c, x + 34, y + 57, 130, 336, 52, 72); }

// Four frames of 3 and the last held one frame longer: a 13-frame cycle.
void DrawHeroineInDoor(Cutscene& c, int x, int y) {
    static const int Columns[4] = {0, 120, 240, 120};
    int n = c.anim[1];
    int i = n / 3 > 3 ? 3 : n / 3;
    DrawImageRegion(x + 65, y + 45, Columns[i], 0, 120, 108, HeroineSheet[1], 1, 1);
    c.anim[1] = (n + 1) % DoorCycle;
}
