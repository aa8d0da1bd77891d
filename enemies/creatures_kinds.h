// Inside the creatures: one handler per kind, the crawling shared by the
// bomb soldier and the slime, and the touch that slimes and fairies hurt with.
//
// A handler gets the slot and whether the world moves this frame (not
// Paused). It draws every frame and moves and counts only when live.
//
// Per-kind use of the record's spare fields:
//   bomb soldier 12: substate 0 dormant, 1 waking, 2 walking; anim = walk
//             cycle, or the count of its explosion (state 2)
//   flower 13: substate 0 idle, 1 spitting, 2 resting; anim = count within
//             it; aux = frames until it turns round
//   slime 17: substate 0 lurking, 1 chasing; cycle = fade when dying
//   fairy 18: substate 0 hovering, 1 chasing; aux = idle pose count;
//             workA / workB = velocity; alpha = fade when dying
#pragma once

#include "enemies/enemy_pool.h"

void RunBombSoldier(int slot, bool live);      // 12 (creatures_bomb.cpp)
void RunMechanicalFlower(int slot, bool live); // 13 (creatures_flower.cpp)
void RunSlime(int slot, bool live);            // 17 (creatures_slime.cpp)
void RunFairy(int slot, bool live);            // 18 (creatures_fairy.cpp)

// One frame of falling, turning at walls (and, for the bomb, at the room's
// sides) and landing on solid blocks (creatures_crawl.cpp).
void Crawl(Enemy& e, bool turnAtRoomSides);
// Slimes and fairies hurt the heroine for 15 when she walks into them
// (creatures_touch.cpp).
void HurtOnTouch(const Enemy& e);
// Draws a cell of the sheet with its top-left corner at the enemy's position
// plus (dx, dy), mirrored when the creature faces left.
void DrawCreatureCell(const Enemy& e, int image, int srcX, int srcY, int width, int height, int dx, int dy);

constexpr int CreatureNoiseRadius = 400;   // a bomb or a flower going up
