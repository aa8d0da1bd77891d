// The shot pool: spawning, the per-frame pass in slot order, and the helpers
// every kind shares.
#include "enemies/shots.h"

#include <cstring>

#include "enemies/shot_covers.h"
#include "enemies/shots_kinds.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/game_state.h"

// Globals start zeroed, so every slot begins inactive; a slot counts as free exactly while its
// active field is 0.
Shot ShotPool[ShotPoolSize];
Effect EffectPool[EffectPoolSize];
Debris DebrisPool[DebrisPoolSize];

namespace {

constexpr double DegreesToRadians = 3.141592 / 180;

// Sends each live shot to the runner for its kind; the heroine's rounds arrive under their
// ammunition numbers, so several kinds share one runner.
void RunShot(int slot, bool live) {
    switch (ShotPool[slot].kind) {
    case AmmoTranquilliser:
    case AmmoStrongTranquilliser:
    case AmmoMetal:
    case AmmoArmourPiercing:
    case AmmoLaser:
    case AmmoRingAirHole: RunHeroineBullet(slot, live); break;
    case AmmoSpark:
    case AmmoPlasma:
    case AmmoPulse: RunSparkRound(slot, live); break;
    case AmmoShield: RunShield(slot, live); break;
    case AmmoGas: RunGasGrenade(slot, live); break;
    case AmmoWire: RunWire(slot, live); break;
    case ShotCasing:
    case ShotSparkCasing: RunCasing(slot, live); break;
    case ShotEnemyBullet:
    case ShotTurretBullet: RunAimedBullet(slot, live); break;
    case ShotSmallDischarge:
    case ShotLargeDischarge: RunDischarge(slot, live); break;
    case ShotNoise: RunNoise(slot, live); break;
    case ShotMusicNote: RunMusicNote(slot, live); break;
    case ShotSmoke: RunSmoke(slot, live); break;
    case ShotSleepText: RunSleepText(slot, live); break;
    case ShotExplosion: RunExplosion(slot, live); break;
    case ShotFlame: RunFlame(slot, live); break;
    case ShotPellet: RunPellet(slot, live); break;
    case ShotGasCloud: RunGasCloud(slot, live); break;
    case ShotRisingLabel: RunRisingLabel(slot, live); break;
    default: break;  // an unused kind keeps its slot and does nothing
    }
}

// The box edges are offsets from the shot's position: a shield at x = 100 covers 85..105 across.
bool AnyLiveShotOfKindCovers(int kind, const Box& worldBox, int left, int top, int right, int bottom) {
    for (const Shot& s : ShotPool) {
        if (!s.active || s.kind != kind) continue;
        if (Overlaps(worldBox, {s.x + left, s.y + top, s.x + right, s.y + bottom})) return true;
    }
    return false;
}

}  // namespace

// Resetting the slot to Shot{} zeroes frame and started, which the runners test to spot their
// first update. A shot never moves to another slot while it lives.
void SpawnShot(int kind, double x, double y, int direction, double a, double b, int tag) {
    for (auto& s : ShotPool) {
        if (s.active) continue;
        s = Shot{};
        s.kind = kind;
        s.x = s.x0 = static_cast<int32_t>(x);
        s.y = s.y0 = static_cast<int32_t>(y);
        s.active = 1;
        s.direction = direction;
        s.a = static_cast<int32_t>(a);
        s.b = static_cast<int32_t>(b);
        s.tag = static_cast<uint8_t>(tag);
        s.alpha = 255;
        // Facing right the sprite turns the other way round.
        s.aimAngle = AimAngle * DegreesToRadians * (PlayerFacing == 0 ? -1 : 1);
        return;
    }
}

void SpawnNoise(int x, int y, int radius) { SpawnShot(ShotNoise, x, y, 0, radius, 0, 0); }

// Runs in slot order, so a shot spawned during the pass lands in the lowest free slot: above the
// current slot it runs this same frame, below it only on the next.
void UpdateShots() {
    bool live = !Paused;
    for (int slot = 0; slot < ShotPoolSize; ++slot)
        if (ShotPool[slot].active) RunShot(slot, live);
}

// Zeroing clears every active flag, so all slots are free again; any shots of unused kinds go too.
void ClearShotsAndEffects() {
    std::memset(ShotPool, 0, sizeof ShotPool);
    std::memset(EffectPool, 0, sizeof EffectPool);
    std::memset(DebrisPool, 0, sizeof DebrisPool);
}

void RemoveWireShots() {
    for (auto& s : ShotPool)
        if (s.active && s.kind == AmmoWire) s.active = 0;
}

bool ShieldCovers(const Box& worldBox) {
    return AnyLiveShotOfKindCovers(AmmoShield, worldBox, -15, -35, 5, 35);
}

bool GasCloudCovers(const Box& worldBox) {
    return AnyLiveShotOfKindCovers(ShotGasCloud, worldBox, -50, -50, 50, 50);
}

// Uses the same offsets as ShieldCovers and GasCloudCovers, so both tests agree. At most one box
// per slot is written, so the count never exceeds ShotPoolSize.
int BeamStoppingBoxes(Box out[ShotPoolSize]) {
    int count = 0;
    for (const Shot& s : ShotPool) {
        if (!s.active) continue;
        if (s.kind == AmmoShield) out[count++] = {s.x - 15, s.y - 35, s.x + 5, s.y + 35};
        else if (s.kind == ShotGasCloud) out[count++] = {s.x - 50, s.y - 50, s.x + 50, s.y + 50};
    }
    return count;
}

// --- Shared helpers -------------------------------------------------------------

int ShotScreenX(const Shot& s) { return s.x - ScrollX; }
int ShotScreenY(const Shot& s) { return s.y + ScrollY; }

// Direction 1 mirrors only the horizontal step: dx = 15 moves x by -15, while dy always applies as
// given.
void MoveAlongDirection(Shot& s, int dx, int dy) {
    s.x += s.direction == 1 ? -dx : dx;
    s.y += dy;
}

void EndShot(Shot& s) { s.active = 0; }

// A damage flash or hiding shields her from every bullet, discharge and flame that asks here.
bool HeroineCanBeHit() { return PlayerState < HeroineDown && DamageFlash == 0 && !PlayerHidden; }

// Takes screen coordinates. The bullet is a 5-pixel box against her box of PlayerX +- 20 and
// PlayerY - 20 to PlayerY + 40, which shrinks to +- 10 and a top of PlayerY - 10 when crouching.
bool BulletTouchesHeroine(int sx, int sy) {
    int margin = Crouching ? 10 : 20;
    int top = Crouching ? PlayerY - 10 : PlayerY - 20;
    return PlayerX - margin < sx + 5 && sx < PlayerX + margin && sy < PlayerY + 40 && top < sy + 5;
}

// The bullet is ended before the damage is dealt, so it can hit only once; false means it flies on
// untouched.
bool BulletHitsHeroine(Shot& s, int damage) {
    if (!HeroineCanBeHit() || !BulletTouchesHeroine(ShotScreenX(s), ShotScreenY(s))) return false;
    EndShot(s);
    SpawnEffect(EffectHit, 1, s.x, s.y, 0, 0);
    DamagePlayer(damage, HeroineHit);
    return true;
}

Box BlockWorldBox(const Block& b) { return {b.X + b.Left, b.Y + b.Top, b.X + b.Right, b.Y + b.Bottom}; }

// Only InUse 1 counts, so a target a bullet set to 2 is no longer struck.
bool StrikeableBlock(const Block& b) { return b.InUse == 1 && b.Kind != BlockKindLadder; }

// The noise starts at the given point, usually the shot's position, not at the block's.
void BreakGlass(Block& b, int x, int y, bool noisy) {
    b.InUse = 0;
    SpawnDebris(DebrisGlass, b.X, b.Y);
    if (noisy) SpawnNoise(x, y, GlassNoiseRadius);
}

void BreakBreakable(Block& b) {
    b.InUse = 0;
    SpawnDebris(b.Kind == BlockKindSteel ? DebrisSteel : DebrisBreakable, b.X, b.Y);
}
