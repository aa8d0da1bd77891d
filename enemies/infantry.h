// Inside the soldiers: what the infantry files share. A soldier's frame
// (infantry_frame.cpp) runs his phase while he is awake, then gravity and the
// end of an alert; the phase machine (infantry_phases.cpp) picks the
// behaviour; the behaviours move him (infantry_patrol.cpp, infantry_idle.cpp,
// infantry_attack.cpp); the drawing (infantry_draw.cpp) is a picture of the
// record as the frame leaves it.
#pragma once

#include "enemies/enemy_pool.h"
#include "world/geometry.h"

// Behaviours before the first alarm and after an alert ("initial", "normal").
enum CalmBehaviour {
    CalmStand = 0, CalmLookAround = 1, CalmWalk = 2, CalmWalkClimb = 3, CalmDoze = 4, CalmSmoke = 5,
    CalmMusic = 6,
};
// Behaviours while she is in sight.
enum AttackBehaviour { AttackRifle = 0, AttackCarriedWeapon = 1, AttackCower = 2, AttackStandIdle = 3 };
// Behaviours while searching during an alert.
enum SearchBehaviour { SearchLookAround = 0, SearchWalk = 1, SearchWalkClimb = 2, SearchSnipe = 3 };

// Sub-states of the walking behaviours.
enum WalkSubstate { WalkOn = 0, WalkPause = 1, WalkClimbing = 2, WalkHoisting = 3 };
// Sub-states of the sniper.
enum SnipeSubstate { SnipeAiming = 0, SnipeFired = 1 };

constexpr int NoNoiseTurn = 99;

// --- Shared helpers (infantry_phases.cpp) ------------------------------------------

// The behaviour number the soldier follows in his present phase, or -1 in
// the phases without one (spotted, puzzled).
int CurrentBehaviour(const Enemy& e);
// Looks with the watching arguments (eye 50 up, 350 pixels, 25 degrees).
bool Watch(int slot);
// He has seen her: the exclamation mark comes next.
void StartSpotted(Enemy& e);
// He turns round: facing and view direction.
void TurnAround(Enemy& e);
// +1 facing right, -1 facing left.
inline int Ahead(const Enemy& e) { return e.facing == 1 ? -1 : 1; }
// Any solid block in use overlapping the world box?
bool SolidBlockIn(const Box& worldBox);

// --- Phases (infantry_phases.cpp) ---------------------------------------------------

// One unfrozen frame of an awake soldier's phase machine.
void AdvanceInfantryPhase(int slot);

// --- Behaviours; each returns true when he watched and saw her ------------------------

// infantry_patrol.cpp
bool StandWatch(int slot);
bool LookAroundWatch(int slot);
// The walk that turns back at walls and holes. Searching soldiers ignore the
// room's edges and do not step back from a wall.
bool WalkWatch(int slot, bool keepInsideRoom, bool stepBackFromWall);
// The walk that climbs walls of up to four tiers and jumps down drops.
bool WalkClimbWatch(int slot);

// infantry_idle.cpp: dozing never watches.
void Doze(int slot);
bool SmokeWatch(int slot);
bool MusicWatch(int slot);

// infantry_attack.cpp
void AdvanceAttack(int slot);
void AdvanceSnipe(int slot);

// --- Drawing (infantry_draw.cpp) ---------------------------------------------------------

// Draws an awake soldier as his phase, behaviour and counters show him.
void DrawAwakeSoldier(const Enemy& e);
// Asleep after a tranquilliser, and knocked out for good.
void DrawSleepingSoldier(const Enemy& e);
void DrawKnockedOutSoldier(const Enemy& e);
