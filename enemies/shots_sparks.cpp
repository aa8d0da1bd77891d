// Spark, plasma and pulse rounds: balls of charge that stun machines (sparks
// and plasma) or put out lights (the pulse). They burst on walls, fly on
// through the glass they break, and never hurt the heroine.
#include "enemies/enemy_hits.h"
#include "enemies/shots_kinds.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"

namespace {

void Launch(const Shot& s) {
    if (s.direction == 0) SpawnShot(ShotSparkCasing, s.x - 9, s.y - 17, 1, 0, 0, s.tag);
    else SpawnShot(ShotSparkCasing, s.x - 2, s.y - 17, 0, 0, 0, s.tag);
    SpawnEffect(EffectSparkLaunch, s.direction, s.x - 5, s.y - 4, 0, 0);
}

Box ChargeBox(const Shot& s) { return {s.x - 10, s.y - 10, s.x + 10, s.y + 10}; }

// Glass breaks and the round flies on; any other solid block ends it.
void StrikeBlocks(Shot& s) {
    Box box = ChargeBox(s);
    for (int slot = 0; slot < BlockCount && s.active; ++slot) {
        Block& b = BlockPool[slot];
        if (!StrikeableBlock(b) || !b.Solid || !Overlaps(box, BlockWorldBox(b))) continue;
        SpawnEffect(EffectImpact, s.kind, s.x, s.y, 0, 0);
        if (b.Kind == BlockKindGlass) BreakGlass(b, s.x, s.y, true);
        else EndShot(s);
    }
}

// The pulse puts out the first lit lamp it reaches (for 200 frames) and is spent.
void PutOutLights(Shot& s) {
    Box box = ChargeBox(s);
    for (auto& light : LightPool) {
        if (light.InUse != 1) continue;
        if (!Overlaps(box, {light.X + 10, light.Y + 10, light.X + 30, light.Y + 40})) continue;
        light.InUse = 2;
        light.Timer = 0;
        EndShot(s);
        return;
    }
}

void Draw(const Shot& s) {
    int sx = ShotScreenX(s), sy = ShotScreenY(s);
    if (s.kind == AmmoPulse) {
        DrawImageRegion(sx - 20, sy - 20, 0, 0, 80, 80, SceneImage[ImgPulse], 1, 0);
        DrawRect(sx - 5, sy - 5, sx + 5, sy, MakeColour(255, 0, 0), 0);
    } else {
        DrawImage(sx - 40, sy - 40, SceneImage[s.kind == AmmoSpark ? ImgSpark : ImgPlasma], 1);
    }
}

}  // namespace

void RunSparkRound(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        if (s.frame == 0) {
            s.frame = 1;
            Launch(s);
        }
        MoveAlongDirection(s, s.a, s.b);
        StrikeBlocks(s);
        if (s.active && s.kind == AmmoPulse) PutOutLights(s);
        if (s.active && s.kind != AmmoPulse && HitEnemiesWithShot(slot)) EndShot(s);
        int sx = ShotScreenX(s);
        if (s.active && (sx < -50 || sx > 850)) EndShot(s);
    }
    if (s.active) Draw(s);
}
