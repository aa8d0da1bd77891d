// The fairy hovers until the heroine comes within 350 pixels while lit (or,
// under the optical camouflage, while in the dark), then floats after her
// through walls at up to 2 pixels a frame on each axis and hurts her by
// touch. Armour-piercing and laser rounds and blasts make her fade away.
#include <cmath>

#include "enemies/creatures_kinds.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

enum FairySubstate { Hovering = 0, Chasing = 1 };

constexpr int FlapCycle = 32;
constexpr int IdlePoses = 4;
constexpr int NoticeReach = 350;
constexpr int TopSpeed = 2;
constexpr int FadeStep = 10;
constexpr int GoneAfter = 40;

int HoverColumn(const Enemy& e, int* row) {
    *row = 0;
    if (e.aux == IdlePoses) {   // every fifth round she stretches
        if (e.anim < 8) return 0;
        if (e.anim < 16) return 360;
        if (e.anim < 24) {
            *row = 108;
            return 0;
        }
        return 360;
    }
    static const int columns[3] = {0, 120, 240};
    return e.anim < 24 ? columns[e.anim / 8] : 120;
}

// Her glow (two soft passes) under her body.
void DrawActive(const Enemy& e) {
    int column, row;
    if (e.substate == Chasing) {
        static const int columns[3] = {120, 240, 360};
        column = e.anim < 24 ? columns[e.anim / 8] : 240;
        row = 108;
    } else {
        column = HoverColumn(e, &row);
    }
    SetBlendMode(BlendAlpha, 128);
    for (int pass = 0; pass < 2; ++pass)
        DrawCreatureCell(e, EnemySheet[SheetFairy2], column, row, 120, 108, -60, -68);
    SetBlendMode(BlendOpaque, 0);
    DrawCreatureCell(e, EnemySheet[SheetFairy1], column, row, 120, 108, -60, -68);
}

// Lit she is noticed; under the optical camouflage only in the dark.
bool NoticesHeroine(const Enemy& e) {
    int ex = e.x - ScrollX, ey = e.y + ScrollY;
    if (!(ex - NoticeReach < PlayerX && PlayerX < ex + NoticeReach)) return false;
    if (std::abs(ey - PlayerY) >= NoticeReach) return false;
    if (EquippedGadget == GadgetOpticalCamouflage) return InLightCount == 0;
    return InLightCount > 0;
}

int Limit(int speed) { return speed > TopSpeed ? TopSpeed : speed < -TopSpeed ? -TopSpeed : speed; }

// Heads for a point a little right of and below her centre, a third of the
// way there per frame at most, never faster than 2 pixels on either axis.
void FlyAfterHeroine(Enemy& e) {
    int ex = e.x - ScrollX, ey = e.y + ScrollY;
    double dx = PlayerX - ex, dy = PlayerY - ey;
    int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    if (d > 3) {
        int k = d / 3;
        e.workA = Limit((PlayerX + 5 - ex) / k);
        e.workB = Limit((PlayerY + 20 - ey) / k);
    }
    e.x += e.workA;
    e.y += e.workB;
    e.facing = e.workA < 1 ? 1 : 0;
}

void Float(Enemy& e) {
    if (e.substate == Hovering) {
        if (++e.anim > FlapCycle) {
            e.anim = 0;
            if (++e.aux > IdlePoses) e.aux = 0;
        }
        if (NoticesHeroine(e)) {
            e.substate = Chasing;
            e.anim = 0;
            e.aux = 0;
        }
    } else {
        if (++e.anim > FlapCycle) e.anim = 0;
        FlyAfterHeroine(e);
        if (!NoticesHeroine(e)) {
            e.substate = Hovering;
            e.anim = 0;
            e.aux = 0;
        }
    }
    HurtOnTouch(e);
}

void FadeAway(Enemy& e, bool live) {
    if (e.anim == 0) e.alpha = 255;
    int alpha = e.alpha > 0 ? e.alpha : 0;
    SetBlendMode(BlendAlpha, alpha);
    DrawCreatureCell(e, EnemySheet[SheetFairy1], e.anim < 8 ? 0 : 120, 216, 120, 108, -60, -68);
    int column = e.anim < 32 ? (e.anim / 8) * 120 : 360;
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 1) SetBlendMode(BlendAdd, alpha);
        DrawCreatureCell(e, EnemySheet[SheetFairy2], column, 216, 120, 108, -60, -68);
    }
    SetBlendMode(BlendOpaque, 0);
    if (!live) return;
    e.anim += 1;
    e.alpha -= FadeStep;
    if (e.anim > GoneAfter) e.state = EnemyFree;
}

}  // namespace

void RunFairy(int slot, bool live) {
    Enemy& e = EnemyPool[slot];
    if (e.state == EnemyDestroyed) {
        FadeAway(e, live);
        return;
    }
    if (e.state != EnemyActive) return;
    DrawActive(e);
    if (live) Float(e);
}
