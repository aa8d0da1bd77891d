// Inside the machines: one handler per group of kinds, and the stun sparks
// and breakdown every camera, drone and turret shares.
//
// A handler gets the slot and whether the world moves this frame (not
// Paused). It draws every frame and moves, counts and watches only when live.
//
// Per-kind use of the record's spare fields:
//   fixed cameras 3, 5: cycle = operate-and-fail count
//   rotating cameras 4, 6: aux = operate-and-fail count, cycle = turning
//             direction (0 toward smaller angles, 1 toward larger)
//   drones 7..10: workA / workB = distance run, cycle = wait at the end of a
//             run, timer = pause or firing after a sighting, substate 0
//             patrol, 1 pause, 2 firing
//   turret 11: timer = hold or alarm count, substate 0 watch, 10 alarm, 11 fire
//   laser pointer 14: anim = lamp blink, cycle = operate-and-fail count
//   discharge tubes 15, 16: timer = discharge cycle
//   broken machines (state 2): aux = breakdown count
#pragma once

#include "enemies/enemy_pool.h"

void RunCamera(int slot, bool live);          // 3..6 (machines_cameras.cpp)
void RunDrone(int slot, bool live);           // 7..10 (machines_drones.cpp)
void RunTurret(int slot, bool live);          // 11 (machines_turret.cpp)
void RunLaserPointer(int slot, bool live);    // 14 (machines_pointer.cpp)
void RunDischargeTube(int slot, bool live);   // 15, 16 (machines_tubes.cpp)

// --- Stuns and breakdowns (machines_breakdown.cpp) ----------------------------

// A stunned machine does nothing but count its stun down (when live).
// Returns true while it is stunned.
bool StunHolds(Enemy& e, bool live);
// Crackling sparks over a stunned machine, while its stun lasts.
void DrawStunSparks(const Enemy& e);
// A machine broken by the module: sparks for its first frames, then embers
// dropping from it now and then, for as long as the room lasts.
void Smoulder(Enemy& e, bool live);

constexpr double DegreesToRadians = 3.141592 / 180;
constexpr int BeamLength = 600;
constexpr int SightingCooldown = 100;   // frames a camera or pointer ignores her after a sighting
constexpr int MachineBulletDamage = 15;
