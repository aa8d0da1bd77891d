// What the stage editor shares with the rest of the game: the enemy set-ups
// of the stage being edited, its size, the selected tile and look, the
// cursor cell and the mouse latch. The map itself is the shared MapGrid; the
// view scroll is the shared ScrollX / ScrollY, counted in cells while the
// editor screen is shown.
#pragma once

#include <cstdint>

#include "shell/room_image.h"

// One enemy set-up as the editor holds it; record n belongs to cell 201 + n.
struct EditorEnemySlot {
    int kind;                   // 0 empty, 1..18 enemy kinds
    uint8_t weapon;             // 0 rifle, 1 shotgun, 2 sub-machine gun, 3 machine gun
    int facing;                 // 0 right, 1 left
    int param1, param2;         // 0..255, meaning by kind
    uint8_t initialBehaviour;   // 0..6
    uint8_t normalBehaviour;    // 0..6
    uint8_t attackBehaviour;    // 0..2
    uint8_t alertBehaviour;     // 0..3
};

// Largest stored value of each enemy field; anything above is damage.
constexpr int EnemyKindLast = 18;
constexpr int EnemyWeaponLast = 3;
constexpr int EnemyFacingLast = 1;
constexpr int InitialBehaviourLast = 6;
constexpr int NormalBehaviourLast = 6;
constexpr int AttackBehaviourLast = 2;
constexpr int AlertBehaviourLast = 3;
constexpr int StageAmmoMax = 99;
constexpr int StageSlotCount = 15;   // stage slots 1..15
constexpr int EditorEnemyPanelSlots = 15;   // the enemy list shows slots 0..14

extern EditorEnemySlot EditorEnemySlots[EnemySetupCount];  // enemy set-ups of the edited stage
extern uint8_t EditorStageWidth;     // edited stage's width in screens, 1..3
extern uint8_t EditorStageHeight;    // edited stage's height in screens, 1..3
extern uint8_t EditorSelectedCode;   // tile code the map paints
extern uint8_t EditorSelectedLook;   // look added to the code; equal to the look count: the eraser
extern int EditorCursorColumn;       // cursor cell on the screen, 0..19
extern int EditorCursorRow;          //   and 0..14
extern uint8_t MouseLatch;           // set by an accepted click; cleared once no button is held
