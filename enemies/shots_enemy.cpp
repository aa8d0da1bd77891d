// What the enemies fire: aimed bullets of soldiers, cameras and drones, the
// turret's bullets, shotgun pellets, the discharges of the tubes and the
// flower's flames.
#include <cmath>
#include <initializer_list>

#include "enemies/shots_kinds.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int AimedSpeed = 20;
constexpr int TurretSpeed = 15;
constexpr int TurretDamage = 15;
constexpr int PelletDamage = 20;
constexpr int DischargeDamage = 20;
constexpr int FlameDamage = 20;
constexpr int FlameLife = 1500;

bool BeyondWideScreen(int sx, int sy) { return sx > 859 || sx < -60 || sy > 659 || sy < -60; }

// Fixes the velocity toward the point 20 pixels below the heroine, about
// 20 pixels a frame. Standing right on the muzzle she gets a bullet straight
// down (the direction of that point) instead of a division by zero.
void AimAtHeroine(Shot& s) {
    s.started = 1;
    double dx = PlayerX - ShotScreenX(s), dy = PlayerY - ShotScreenY(s);
    double distance = std::sqrt(dx * dx + dy * dy);
    if (distance == 0) {
        s.aux2 = 0;
        s.aux3 = AimedSpeed;
        return;
    }
    double k = distance / AimedSpeed;
    s.aux2 = static_cast<int32_t>(dx / k);
    s.aux3 = static_cast<int32_t>((dy + 20) / k);
}

// Solid blocks and shields stop enemy bullets; a pane of glass breaks and
// the bullet flies on through the gap.
void StrikeBlocksAndShields(Shot& s) {
    Box box{s.x - 5, s.y - 3, s.x + 5, s.y + 3};
    for (int slot = 0; slot < BlockCount; ++slot) {
        Block& b = BlockPool[slot];
        if (!IsSolid(b) || !Overlaps(box, BlockWorldBox(b))) continue;
        SpawnEffect(EffectHit, s.direction, s.x, s.y, 0, 0);
        if (b.Kind == BlockKindGlass) {
            BreakGlass(b, s.x, s.y, true);
            continue;
        }
        PlaySoundEffect(SoundShotHitsBlock);
        EndShot(s);
        return;
    }
    if (ShieldCovers(box)) {
        SpawnEffect(EffectHit, s.direction, s.x, s.y, 0, 0);
        PlaySoundEffect(SoundShotHitsBlock);
        EndShot(s);
    }
}

void StrikeBlocksAsPellet(Shot& s) {
    Box box{s.x - 5, s.y - 3, s.x + 5, s.y + 3};
    for (int slot = 0; slot < BlockCount; ++slot) {
        Block& b = BlockPool[slot];
        if (!StrikeableBlock(b) || !b.Solid || !Overlaps(box, BlockWorldBox(b))) continue;
        SpawnEffect(EffectHit, s.direction, s.x, s.y, 0, 0);
        if (b.Kind == BlockKindGlass) {
            BreakGlass(b, s.x, s.y, true);
        } else {
            if (b.Kind == BlockKindBreakable) BreakBreakable(b);
            PlaySoundEffect(SoundShotHitsBlock);
        }
        EndShot(s);
        return;
    }
}

bool DischargeReachesHeroine(const Shot& s) {
    int sx = ShotScreenX(s), sy = ShotScreenY(s);
    if (!(sx + 15 < PlayerX + 20 && PlayerX - 20 < sx + 25)) return false;
    bool up = s.a == 15;
    if (s.kind == ShotSmallDischarge) return sy + 10 < PlayerY + 40 && PlayerY - 20 < sy + 30;
    if (up) return sy - 80 < PlayerY + 40 && PlayerY - 20 < sy + 30;
    bool belowTop = Crouching ? PlayerY < sy + 115 : PlayerY - 20 < sy + 115;
    return sy + 10 < PlayerY + 40 && belowTop;
}

// The arcs flicker: each size shows on a few frame counts only.
void DrawDischarge(const Shot& s) {
    int sx = ShotScreenX(s), sy = ShotScreenY(s);
    bool up = s.a == 15;
    int image = EnemySheet[SheetDischargeTube];
    if (s.kind == ShotSmallDischarge) {
        int row = -1;
        if (s.frame % 12 == 0) row = up ? 40 : 160;
        else if (s.frame % 11 == 0) row = up ? 80 : 200;
        if (row >= 0) DrawImageRegion(sx, sy, 0, row, 40, 40, image, 1, 0);
        return;
    }
    int column = -1;
    if (s.frame % 10 == 0) column = 40;
    else if (s.frame % 8 == 0) column = 80;
    if (column >= 0) DrawImageRegion(sx, up ? sy - 90 : sy + 10, column, up ? 0 : 120, 40, 120, image, 1, 0);
}

void AimFlame(Shot& s) {
    s.started = 1;
    int dx = PlayerX - ShotScreenX(s), dy = PlayerY - ShotScreenY(s);
    int q = static_cast<int>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy)) / 4;
    if (q < 1) q = 1;  // launched on top of her: fly on past her instead of dividing by zero
    s.aux2 = (dx + 15) / q;
    s.aux3 = (dy + 20) / q;
    s.turn = 0;
    s.sub1 = 350;
}

bool FlameTouchesHeroine(int sx, int sy) {
    return sx + 5 < PlayerX + 25 && PlayerX + 5 < sx + 15 && sy + 5 < PlayerY + 51 && PlayerY + 10 < sy + 15;
}

void DrawFlame(const Shot& s) {
    constexpr double Radians = 3.141592 / 180;
    int cx = ShotScreenX(s) + 10, cy = ShotScreenY(s) + 10;
    SetBlendMode(BlendAdd, 64);
    for (int angle : {static_cast<int>(s.turn), static_cast<int>(s.sub1)})
        for (int pass = 0; pass < 5; ++pass) DrawImageRotated(cx, cy, 1.0, angle * Radians, SceneImage[ImgFire], 1, 0);
    SetBlendMode(BlendOpaque, 0);
}

}  // namespace

// Aimed (22) and turret (26) bullets: the same flight, limits, blocks and
// shields; the aimed one turns toward her once, the turret's flies level.
void RunAimedBullet(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        if (s.kind == ShotEnemyBullet) {
            if (!s.started) AimAtHeroine(s);
            s.x += s.aux2;
            s.y += s.aux3;
        } else {
            MoveAlongDirection(s, TurretSpeed, 0);
        }
        if (BeyondWideScreen(ShotScreenX(s), ShotScreenY(s))) {
            EndShot(s);
            return;
        }
        BulletHitsHeroine(s, s.kind == ShotEnemyBullet ? s.a : TurretDamage);
        if (s.active) StrikeBlocksAndShields(s);
        if (!s.active) return;
    }
    DrawImageRegion(ShotScreenX(s) - 3, ShotScreenY(s) - 3, 273, 413, 16, 14, SceneImage[ImgLogo], 1, 0);
}

// Unseen pellets of the shotgun; shields do not stop them.
void RunPellet(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (!live) return;
    if (s.frame == 0) {
        s.frame = 1;
        SpawnEffect(EffectHit, s.direction, s.x - 5, s.y, 0, 0);
    }
    MoveAlongDirection(s, s.a, s.b);
    StrikeBlocksAsPellet(s);
    if (s.active) BulletHitsHeroine(s, PelletDamage);
    int sx = ShotScreenX(s);
    if (s.active && (sx < -50 || sx > 850)) EndShot(s);
}

// A discharge stands still for its lifetime (b frames) and shocks the
// heroine on every frame she is in it, unless she is still reeling from a
// shock (state 10).
void RunDischarge(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        if (++s.frame > s.b) {
            EndShot(s);
            return;
        }
        if (HeroineCanBeHit() && PlayerState != HeroineKnockedBack && DischargeReachesHeroine(s)) {
            DamagePlayer(DischargeDamage, HeroineKnockedBack);
            PlaySoundEffect(SoundElectric);
        }
    }
    DrawDischarge(s);
}

// The flower's flame drifts toward where the heroine was, through walls and
// shields, and burns her on the way.
void RunFlame(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        // Its first frame shows the two spins at 0 and 350 degrees; from then
        // on one turns 10 degrees a frame each way.
        if (!s.started) {
            AimFlame(s);
        } else {
            s.turn = static_cast<int16_t>((s.turn + 10) % 360);
            s.sub1 = static_cast<int16_t>((s.sub1 + 350) % 360);
        }
        s.x += s.aux2;
        s.y += s.aux3;
        int sx = ShotScreenX(s), sy = ShotScreenY(s);
        if (++s.frame > FlameLife || BeyondWideScreen(sx, sy)) {
            EndShot(s);
            return;
        }
        if (HeroineCanBeHit() && FlameTouchesHeroine(sx, sy)) DamagePlayer(FlameDamage, HeroineHit);
    }
    DrawFlame(s);
}
