// Inside the shot pool: one handler per group of shot kinds, and the helpers
// they share (screen positions, the heroine's hit tests, breaking blocks).
//
// A handler gets the slot and whether the world moves this frame (not
// Paused). It moves, collides and counts only when live, and draws every
// frame while the shot is still in use.
//
// Per-kind use of the record's spare fields:
//   bullets 0..3, 8, 10, spark rounds 4..6, pellet 33: frame = launched
//   shield 7: frame = animation cell, sub1 = fade, sub2 = half-rate toggle,
//             aux2 = age
//   gas grenade 9: aux1 = fall speed, sub1 = half-rate toggle
//   wire 11: aux3 = length, sub2 = retracting
//   casings 21, 23: aux1 = fall speed, aux2 = sideways speed, aux4 = bounce,
//             sub1 = spin, sub2 = bounces, frame = age
//   aimed bullet 22: aux2, aux3 = velocity, started = aimed
//   discharges 24, 25: frame = age
//   noise 27: frame = heard
//   note 28: aux4, aux1, aux3 = tint, turn = sway phase, frame = launched
//   smoke 29, "Zz.." 30: sub1 = half-rate toggle
//   explosion 31: sub1 = age
//   flame 32: aux2, aux3 = velocity, started = aimed, turn and sub1 = the two
//             spinning angles, frame = age
//   gas cloud 36: frame = age
//   rising label 37: frame = fade
#pragma once

#include "enemies/shots.h"
#include "world/block_kinds.h"
#include "world/blocks.h"
#include "world/geometry.h"

// --- Shared helpers (shots.cpp) -------------------------------------------------

int ShotScreenX(const Shot& s);
int ShotScreenY(const Shot& s);
// Moves the shot a pixels along its direction and b down.
void MoveAlongDirection(Shot& s, int dx, int dy);
void EndShot(Shot& s);
// The heroine can be hurt: not down, not flashing from a recent hit, not hidden.
bool HeroineCanBeHit();
// The box test every bullet uses against the heroine (screen coordinates).
bool BulletTouchesHeroine(int sx, int sy);
// A bullet that meets the heroine ends on her with a hit flash and hurts her.
// Returns true when it hit.
bool BulletHitsHeroine(Shot& s, int damage);
// The block's hit box in world coordinates.
Box BlockWorldBox(const Block& b);
// Blocks a flying shot can strike: in use, and not a ladder.
bool StrikeableBlock(const Block& b);
// Glass goes to pieces; with noisy set it makes a noise of 400 at (x, y).
void BreakGlass(Block& b, int x, int y, bool noisy);
// A breakable block (kind 89 or 90) goes to pieces.
void BreakBreakable(Block& b);

constexpr int GlassNoiseRadius = 400;

// --- Handlers ----------------------------------------------------------------------

void RunHeroineBullet(int slot, bool live);    // 0..3, 8, 10 (shots_bullets.cpp)
void RunSparkRound(int slot, bool live);       // 4, 5, 6 (shots_sparks.cpp)
void RunShield(int slot, bool live);           // 7 (shots_gadgets.cpp)
void RunGasGrenade(int slot, bool live);       // 9
void RunGasCloud(int slot, bool live);         // 36
void RunWire(int slot, bool live);             // 11 (shots_wire.cpp)
void RunAimedBullet(int slot, bool live);      // 22, 26 (shots_enemy.cpp)
void RunPellet(int slot, bool live);           // 33
void RunDischarge(int slot, bool live);        // 24, 25
void RunFlame(int slot, bool live);            // 32
void RunExplosion(int slot, bool live);        // 31 (shots_explosion.cpp)
void RunCasing(int slot, bool live);           // 21, 23 (shots_drifting.cpp)
void RunNoise(int slot, bool live);            // 27
void RunMusicNote(int slot, bool live);        // 28
void RunSmoke(int slot, bool live);            // 29
void RunSleepText(int slot, bool live);        // 30
void RunRisingLabel(int slot, bool live);      // 37
