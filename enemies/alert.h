// The room-wide alert and noises: a sighting starts the alert (warning music,
// reinforcements, every soldier searching) and a gauge counts it down;
// noises make soldiers within earshot turn and look.
#pragma once

#include <cstdint>

constexpr int AlertLength = 2000;   // frames of a fresh alert

extern int16_t AlertTimer;          // frames left of the alert; 0 = none
extern uint8_t ReinforcementKind;   // room setting: 0 none, 1 soldiers, 2 reinforced soldiers
extern uint8_t ReinforcementsCalled;   // the reinforcements came in this room

// A sighting by the enemy in slot spotter: starts the alert, or with refresh
// set keeps a running alert at full length.
void RaiseAlert(int spotter, int refresh);
// Spawns the room's reinforcements at its exit doors, once per room.
void CallReinforcements();
// Puts every other soldier into the search phase.
void AlertOtherEnemies(int spotter);
// A noise of the given radius at world (x, y), heard by the soldiers within
// earshot on the noise's first update.
void HearNoise(int x, int y, int radius);
// Draws the alert gauge and counts the alert down; once per play frame.
void DrawAlertBar();
// Puts the alert counters back to zero (room reset).
void ResetAlert();
