// The heroine's bullets: tranquillisers, metal, armour-piercing, laser and
// ring-air-hole rounds. They break targets, breakable blocks and glass by
// their strength, ricochet off walls, can hurt the heroine herself, and hand
// over to the enemies' shot reactions.
#include "enemies/enemy_hits.h"
#include "enemies/shots_kinds.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"

namespace {

constexpr int OwnBulletDamage = 20;
constexpr int LaserPasses = 5;

bool IsLaser(const Shot& s) { return s.kind == AmmoLaser; }
bool IsTranquilliser(const Shot& s) { return s.kind == AmmoTranquilliser || s.kind == AmmoStrongTranquilliser; }
// Metal, armour-piercing, laser and ring-air-hole rounds break targets and
// wooden breakable blocks.
bool BreaksWood(const Shot& s) { return !IsTranquilliser(s); }
bool BreaksSteel(const Shot& s) { return s.kind == AmmoArmourPiercing || IsLaser(s); }

// First update: the spent case flies out behind the gun and the muzzle flashes.
void Launch(const Shot& s) {
    if (!IsLaser(s)) {
        if (s.direction == 0) SpawnShot(ShotCasing, s.x - 9, s.y - 17, 1, 0, 0, s.tag);
        else SpawnShot(ShotCasing, s.x - 2, s.y - 17, 0, 0, 0, s.tag);
    }
    SpawnEffect(EffectHit, s.direction, s.x - 5, s.y, 0, 0);
}

// Ends the bullet at its position with a hit flash, with the ricochet sound
// when asked.
void Stop(Shot& s, bool clash) {
    SpawnEffect(EffectHit, s.direction, s.x, s.y, 0, 0);
    if (clash) PlaySoundEffect(SoundShotHitsBlock);
    EndShot(s);
}

// One block the bullet overlaps. The laser flies on through everything it
// breaks; the others stop at the first thing they touch.
void Strike(Shot& s, Block& b) {
    if (b.Kind == BlockKindTarget && !b.Solid) {
        if (BreaksWood(s)) {
            b.InUse = 2;
            SpawnEffect(EffectHit, s.direction, s.x, s.y, 0, 0);
            if (!IsLaser(s)) EndShot(s);
        } else {
            Stop(s, true);
        }
        return;
    }
    if (!b.Solid) return;
    if (b.Kind == BlockKindBreakable && BreaksWood(s)) {
        BreakBreakable(b);
        PlaySoundEffect(SoundShotHitsBlock);
        if (!IsLaser(s)) Stop(s, false);
    } else if (b.Kind == BlockKindSteel && BreaksSteel(s)) {
        BreakBreakable(b);
        PlaySoundEffect(SoundSteelBroken);
        if (!IsLaser(s)) Stop(s, false);
    } else if (b.Kind == BlockKindGlass) {
        BreakGlass(b, s.x, s.y, true);
        if (!IsLaser(s)) Stop(s, false);
    } else {
        Stop(s, true);
    }
}

void StrikeBlocks(Shot& s) {
    Box box{s.x - 5, s.y - 3, s.x + 5, s.y + 3};
    for (int slot = 0; slot < BlockCount && s.active; ++slot) {
        Block& b = BlockPool[slot];
        if (StrikeableBlock(b) && Overlaps(box, BlockWorldBox(b))) Strike(s, b);
    }
}

void DrawLaser(const Shot& s) {
    int image = SceneImage[ImgLaser];
    for (int pass = 0; pass < LaserPasses; ++pass) {
        SetBlendMode(pass == 0 ? BlendOpaque : BlendAdd, pass == 0 ? 0 : 255);
        DrawImageRotated(ShotScreenX(s), ShotScreenY(s), 1.0, s.aimAngle, image, 1, 0);
    }
    SetBlendMode(BlendOpaque, 0);
}

}  // namespace

void RunHeroineBullet(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        if (s.frame == 0) {
            s.frame = 1;
            Launch(s);
        }
        MoveAlongDirection(s, s.a, s.b);
        StrikeBlocks(s);
        if (s.active) BulletHitsHeroine(s, OwnBulletDamage);
        if (s.active && HitEnemiesWithShot(slot)) EndShot(s);
        int sx = ShotScreenX(s);
        if (s.active && (sx < -50 || sx > 850)) EndShot(s);
    }
    if (s.active && IsLaser(s)) DrawLaser(s);
}
