// The room-wide alert and noises: a sighting starts the alert (warning music,
// reinforcements, every soldier searching) and a gauge counts it down;
// noises make soldiers within earshot turn and look.
#pragma once

#include <cstdint>

constexpr int AlertLength = 2000;   // frames of a fresh alert

extern int16_t AlertTimer;          // frames left of the alert; 0 = none
extern uint8_t ReinforcementKind;   // room setting: 0 none, 1 soldiers, 2 reinforced soldiers
extern uint8_t ReinforcementsCalled;   // the reinforcements came in this room

// A sighting by the enemy in slot spotter: starts the alert (warning music,
// reinforcements, everyone else searching, TimesDetected counted), or with
// refresh set keeps a running alert at full length. Soldiers refresh;
// machines' beams do not.
void RaiseAlert(int spotter, int refresh);
// Spawns the room's reinforcements a cell below each exit door, once per
// room; newcomers beyond the 30 enemy slots are dropped.
void CallReinforcements();
// Puts every enemy but the spotter and the knocked-out into the search phase
// with fresh counters (machines lose whatever they were doing).
void AlertOtherEnemies(int spotter);
// A noise of the given radius at world (x, y), heard by the awake soldiers
// within radius + 30 pixels, except those listening to music: each turns
// toward it 15 frames later.
void HearNoise(int x, int y, int radius);
// Draws the alert gauge (a pixel for every 20 frames left) and counts the
// alert down; once per play frame. At zero the stage music comes back
// unless the heroine is down.
void DrawAlertBar();
// Puts the alert counters back to zero (room reset).
void ResetAlert();
