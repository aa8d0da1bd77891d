// The heroine's defensive rounds: the shield that hangs in the air and stops
// enemy bullets and beams, and the gas grenade whose cloud cuts beams short.
#include "enemies/shots_kinds.h"
#include "platform/platform.h"
#include "shell/assets.h"

namespace {

constexpr int ShieldLife = 200;
constexpr int ShieldDriftFrames = 50;
constexpr int GasCloudLife = 200;

// The shield's animation cell in "gsx/oboro.png" for its frame counter.
void ShieldCell(int frame, int* srcX, int* srcY) {
    static const int Cells[6][2] = {{0, 0}, {40, 0}, {80, 0}, {0, 100}, {40, 100}, {80, 100}};
    int cell = frame <= 14 ? frame / 3 : 5;
    *srcX = Cells[cell][0];
    *srcY = Cells[cell][1];
}

void DrawShield(const Shot& s) {
    int srcX, srcY;
    ShieldCell(s.frame, &srcX, &srcY);
    SetBlendMode(BlendAdd, 128 - s.sub1);
    for (int pass = 0; pass < 3; ++pass)
        DrawImageRegion(ShotScreenX(s) - 25, ShotScreenY(s) - 55, srcX, srcY, 40, 100, SceneImage[ImgOboro], 1, 0);
    SetBlendMode(BlendOpaque, 0);
}

// A solid block under the grenade ends it in a gas cloud.
void StrikeBlocks(Shot& s) {
    Box box{s.x - 5, s.y - 3, s.x + 5, s.y + 3};
    for (int slot = 0; slot < BlockCount; ++slot) {
        Block& b = BlockPool[slot];
        if (!StrikeableBlock(b) || !b.Solid || !Overlaps(box, BlockWorldBox(b))) continue;
        EndShot(s);
        SpawnShot(ShotGasCloud, s.x - 9, s.y - 17, 0, 0, 0, s.tag);
        if (b.Kind == BlockKindGlass) BreakGlass(b, s.x, s.y, true);
        else PlaySoundEffect(SoundShotHitsBlock);
        return;
    }
}

}  // namespace

// Fades slowly, drifts for its first 50 frames (down when fired wedged
// between walls, else forward) and is gone after 200.
void RunShield(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        s.sub2 ^= 1;
        if (s.sub2 == 0) s.sub1 += 1;
        if (++s.frame > 18) s.frame = 0;
        if (s.aux2 < ShieldDriftFrames && s.aux2 % 2 == 0) {
            if (s.tag) s.y += 1;
            else s.x += s.direction == 1 ? -1 : 1;
        }
        if (++s.aux2 >= ShieldLife) {
            EndShot(s);
            return;
        }
    }
    DrawShield(s);
}

// Flies in an arc, leaving a trail of puffs; unseen itself.
void RunGasGrenade(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (!live) return;
    s.sub1 ^= 1;
    if (s.sub1) {
        s.aux1 += 1;
        SpawnEffect(EffectHit, s.direction, s.x - 5, s.y, 0, 0);
    }
    MoveAlongDirection(s, s.a, s.b + s.aux1);
    StrikeBlocks(s);
    int sx = ShotScreenX(s), sy = ShotScreenY(s);
    if (s.active && (sx < -400 || sx > 1200 || sy < -400 || sy > 1000)) EndShot(s);
}

// Nine puffs billow out on the first update; the cloud itself is the
// invisible square that stops beams, for 200 frames.
void RunGasCloud(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (!live) return;
    if (s.frame == 0) {
        SpawnEffect(EffectGasPuff, 0, s.x + 60, s.y + 70, 0, 0);
        for (int i = 0; i < 8; ++i) {
            int x = s.x + 35 + Random(50);
            int y = s.y + 45 + Random(50);
            SpawnEffect(EffectGasPuff, 0, x, y, 0, 0);
        }
    }
    if (++s.frame > GasCloudLife) EndShot(s);
}
