// The pieces of the heroine's frame, shared by the files that make it up:
// probes and searches (heroine_probes.cpp), the ground (heroine_ground.cpp),
// her moves (heroine_controls.cpp) and her actions (heroine_actions.cpp).
// Only the player code includes this header.
#pragma once

#include "world/geometry.h"

struct Block;

// Directions held this frame, read once from the pad.
struct HeroinePad {
    bool up, down, left, right;
};

// Her probe boxes on screen, computed once a frame from where gravity left her.
struct HeroineProbes {
    Box head;   // (x - 15, y - 40)..(x + 15, y - 20)
    Box feet;   // (x - 12, y + 5)..(x + 12, y + 39)
    Box body;   // (x - 20, y - 25 or y + 1 crouching)..(x + 20, y + 20)
    Box hand;   // five pixels square beyond the body on the side she faces
};

// --- Probes and searches ---------------------------------------------------------

HeroineProbes ComputeProbes();
// The body box at her current position (it shrinks to the lower half while crouching).
Box BodyBoxNow();
// A block's hit box on screen.
Box BlockBox(const Block& b);
// The strip from a block's top edge to 10 pixels below it, on screen.
Box BlockTopStrip(const Block& b);
// A block she collides with: in use, solid, and not a ladder.
bool IsWall(const Block& b);
// Slot of the first wall overlapping the box (skipping one slot), or -1.
int FirstWallOverlapping(const Box& box, int skipSlot = -1);
// Her head under a wall: puts her 2 pixels below it and returns true.
bool StopUnderCeiling(const HeroineProbes& p);
// While she is in the air: a free ledge in reach, walls beside her, a pipe overhead.
void SearchLedge(const HeroineProbes& p);
void SearchWalls();
void SearchPipe(const HeroineProbes& p);

// --- Ground ----------------------------------------------------------------------

// Finds the block under her feet, lands her on it (sound, noise, jump pads)
// or lets her fall.
void FindGround(const HeroineProbes& p);
// She stands on a block this frame.
bool OnGround();
// A noise of the radius at her world position, heard by soldiers nearby.
void MakeNoiseAtHeroine(int radius);
// Her steps on this floor are heard: a noisy floor without the feather boots.
bool StepsAreLoud();

// --- Controls ----------------------------------------------------------------------

// Sneaking, jumping, rising, ladders, crouching, walking, walls, the wire,
// aiming, footsteps and the weapon.
void RunMoveControls(const HeroinePad& pad, const HeroineProbes& p);
// Grabs, hanging, wedges, doors, modules, hiding, the firing frame, the
// equipment pose and the menu keys.
void RunActionControls(const HeroinePad& pad);
