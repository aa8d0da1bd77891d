// The soldiers' pictures: which 120 x 108 cell of which sheet a soldier shows
// for his phase, behaviour and counters, and the marks over his head.
#include "enemies/infantry.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

// DrawCell subtracts 60, half the cell width, so a cell is centred on his x.
constexpr int CellW = 120, CellH = 108;
constexpr int DrawDy = -74;   // the cell's top above his position
// Rows are pixel y offsets on the main sheet, one CellH apart.
constexpr int RowStand = 0, RowWalk = 108, RowSmoke = 216, RowAlarm = 324, RowDown = 432, RowMusic = 540,
              RowClimb = 648, RowHoist = 756;
// Rows on the second sheet.
constexpr int RowCower = 0, RowDoze = 108, RowSnipe = 216, RowCarriedFire = 324;
constexpr int ClimbLean = 8;  // climbing, he hugs the wall

// Where a frame comes from, and how far it is shifted from his position when drawn.
struct Cell {
    int sheet;   // image handle
    int column;  // pixel x of the cell
    int row;     // pixel y of the cell
    int dx = 0, dy = DrawDy;
};

int MainSheet(const Enemy& e) { return EnemySheet[e.kind == ReinforcedInfantry ? SheetInfantry3 : SheetInfantry1]; }
int SecondSheet(const Enemy& e) { return EnemySheet[e.kind == ReinforcedInfantry ? SheetInfantry4 : SheetInfantry2]; }

// Facing 1 (left) mirrors the cell, so every sheet shows him facing right.
void DrawCell(const Enemy& e, const Cell& c) {
    DrawImageRegion(e.x - 60 - ScrollX + c.dx, e.y + c.dy + ScrollY, c.column, c.row, CellW, CellH, c.sheet, 1,
                    e.facing == 1);
}

// A mark from the item sheet, placed relative to his position.
void DrawMark(const Enemy& e, int srcX, int srcY, int w, int h, int dx, int dy) {
    DrawImageRegion(e.x + dx - ScrollX, e.y + dy + ScrollY, srcX, srcY, w, h, ItemSheet, 1, 0);
}

// Pauses and glances for looking about; for example, anim 135 gives column 240, and from 200 on he
// is back at column 0.
int LookColumn(int anim) {
    if (anim < 100) return 0;
    if (anim < 130) return 120;
    if (anim < 140) return 240;
    if (anim < 150) return 120;
    if (anim < 160) return 360;
    if (anim < 200) return 120;
    return 0;
}

Cell Walking(const Enemy& e) {
    static const int bob[8] = {-73, -74, -73, -72, -73, -74, -73, -72};
    // The step changes every 6 frames and the eight steps repeat every 48; anim 20 gives step 3,
    // column 360 and a top 72 pixels above him, a one-pixel bob.
    int step = (e.anim / 6) % 8;
    return {MainSheet(e), step * CellW, RowWalk, 0, bob[step]};
}

// Firing cells, the same for the rifle (main sheet) and the carried weapons.
Cell Firing(int sheet, int row, int anim) {
    // The first five frames sit one pixel lower; columns then advance every 10 frames and hold 360
    // from 40 on, so the shot at anim 31 happens while column 480 shows.
    if (anim < 5) return {sheet, 0, row, 0, -73};
    int column = anim < 10 ? 120 : anim < 20 ? 240 : anim < 30 ? 360 : anim < 40 ? 480 : 360;
    return {sheet, column, row};
}

Cell Smoking(const Enemy& e) {
    int a = e.anim, column;
    if (e.substate == 0) column = a < 30 ? 0 : a < 40 ? 120 : a < 50 ? 240 : 360;
    else if (e.substate == 1) column = a < 100 ? 240 : 360;
    else column = a < 20 ? 240 : a < 28 ? 480 : a < 60 ? 600 : a < 68 ? 480 : a < 76 ? 240 : 360;
    return {MainSheet(e), column, RowSmoke};
}

Cell Music(const Enemy& e) {
    int a = e.anim, column;
    if (e.substate == 0) column = a < 8 ? 0 : a < 16 ? 120 : a < 24 ? 240 : 120;
    else if (e.substate == 1) column = a < 10 ? 360 : a < 15 ? 480 : a < 20 ? 600 : a < 25 ? 720 : 600;
    else column = 360;
    return {MainSheet(e), column, RowMusic};
}

Cell Dozing(const Enemy& e) {
    int a = e.anim;
    int column = a < 10 ? 0 : a < 20 ? 120 : a < 30 ? 240 : a < 40 ? 360 : a < 50 ? 240 : 120;
    return {SecondSheet(e), column, RowDoze};
}

Cell Cowering(const Enemy& e) {
    int a = e.anim, column;
    // Past 24, multiples of 12 flash column 600 and other multiples of 15 show 720, so anim 60
    // shows 600 and 45 shows 720; otherwise columns step every 8 frames up to 31 and then stay at
    // 480.
    if (a > 24 && a % 12 == 0) column = 600;
    else if (a > 24 && a % 15 == 0) column = 720;
    else column = a < 32 ? (a / 8) * CellW : 480;
    return {SecondSheet(e), column, RowCower};
}

Cell Sniping(const Enemy& e) {
    int a = e.anim, column;
    // Aiming raises the rifle one column every 10 frames and holds 480 from 40; after the shot he
    // shows 600 and 720 before returning to 480.
    if (e.substate == SnipeAiming) column = a < 40 ? (a / 10) * CellW : 480;
    else column = a < 20 ? 600 : a < 30 ? 720 : 480;
    return {SecondSheet(e), column, RowSnipe};
}

// Walkers: walking, paused and looking about, or on a wall.
Cell Walker(const Enemy& e) {
    switch (e.substate) {
    case WalkOn: return Walking(e);
    // Climbing or hoisting, the cell moves 8 pixels toward the side he faces.
    case WalkClimbing: return {MainSheet(e), ((e.anim / 6) % 8) * CellW, RowClimb, Ahead(e) * ClimbLean};
    // The hoist runs through eight columns, one every 5 frames, and then stays on the last.
    case WalkHoisting: return {MainSheet(e), (e.anim / 5 < 8 ? e.anim / 5 : 7) * CellW, RowHoist, Ahead(e) * ClimbLean};
    default: return {MainSheet(e), LookColumn(e.anim), RowStand};
    }
}

// Returns false for behaviours that show nothing.
bool CalmCell(const Enemy& e, Cell* c) {
    switch (CurrentBehaviour(e)) {
    case CalmStand: *c = {MainSheet(e), 0, RowStand}; return true;
    case CalmLookAround: *c = {MainSheet(e), LookColumn(e.anim), RowStand}; return true;
    case CalmWalk:
    case CalmWalkClimb: *c = Walker(e); return true;
    case CalmDoze: *c = Dozing(e); return true;
    case CalmSmoke: *c = Smoking(e); return true;
    case CalmMusic: *c = Music(e); return true;
    default: return false;
    }
}

bool AttackCell(const Enemy& e, Cell* c) {
    switch (CurrentBehaviour(e)) {
    case AttackRifle: *c = Firing(MainSheet(e), RowAlarm, e.anim); return true;
    case AttackCarriedWeapon:
        // Weapons 1 to 3 pick rows 432, 540 and 648 of the second sheet; any other weapon falls
        // back to the rifle row of the main sheet.
        if (e.weapon >= 1 && e.weapon <= 3) *c = Firing(SecondSheet(e), RowCarriedFire + e.weapon * CellH, e.anim);
        else *c = Firing(MainSheet(e), RowAlarm, e.anim);
        return true;
    case AttackCower: *c = Cowering(e); return true;
    case AttackStandIdle: *c = {MainSheet(e), 0, RowStand}; return true;
    default: return false;
    }
}

bool SearchCell(const Enemy& e, Cell* c) {
    switch (CurrentBehaviour(e)) {
    case SearchLookAround: *c = {MainSheet(e), LookColumn(e.anim), RowStand}; return true;
    case SearchWalk:
    case SearchWalkClimb: *c = Walker(e); return true;
    case SearchSnipe: *c = Sniping(e); return true;
    default: return false;
    }
}

}  // namespace

void DrawAwakeSoldier(const Enemy& e) {
    // Only a phase and behaviour that set shown get drawn.
    Cell c{};
    bool shown = false;
    switch (e.phase) {
    case PhaseInitial:
    case PhaseNormal: shown = CalmCell(e, &c); break;
    case PhaseSpotted:
        // The exclamation mark sits above his head while he stays on the alarm pose.
        DrawMark(e, 327, 444, 69, 29, -35, -90);
        c = {MainSheet(e), 0, RowAlarm};
        shown = true;
        break;
    case PhaseAttack: shown = AttackCell(e, &c); break;
    case PhaseSearch: shown = SearchCell(e, &c); break;
    case PhasePuzzled:
        // The puzzled mark changes its picture once the timer reaches 150.
        DrawMark(e, 407, e.timer < 150 ? 437 : 471, 30, 36, -20, -100);
        c = {MainSheet(e), 0, RowAlarm};
        shown = true;
        break;
    default: break;
    }
    if (shown) DrawCell(e, c);
}

void DrawSleepingSoldier(const Enemy& e) {
    int a = e.anim;
    // He sinks over the first 46 frames, lies at column 360 until 377, and gets back up to column
    // 0 by 393.
    int column = a < 30 ? 0 : a < 38 ? 120 : a < 46 ? 240 : a < 377 ? 360 : a < 385 ? 240 : a < 393 ? 120 : 0;
    DrawCell(e, {MainSheet(e), column, RowDown});
}

void DrawKnockedOutSoldier(const Enemy& e) {
    int a = e.anim;
    // Knocked out, he falls over the first 46 frames and then lies at column 840 from then on.
    int column = a < 30 ? 480 : a < 38 ? 600 : a < 46 ? 720 : 840;
    DrawCell(e, {MainSheet(e), column, RowDown});
}
