// The building blocks the cut-scene sequences are made of (fades, waits,
// scripts, flashes, hand-overs) and the per-kind frame functions the
// dispatcher in story/cutscene.cpp calls. Only the story/cutscene_*.cpp files
// include this.
#pragma once

#include <cstdint>

#include "story/cutscene.h"

// Fade in (n): the black screen gives way to the picture, fade + n a frame;
// true on the frame the step is done (fade at 250 or more).
bool FadeIn(Cutscene& c, int n);
// Fade out (n): the picture goes black, fade + n a frame; true once done.
bool FadeOut(Cutscene& c, int n);
// Wait (n): true on the frame the step timer exceeds n.
bool Wait(Cutscene& c, int n);
// Starts event script e in cut-scene mode and goes on; the step after it
// waits for the script's "end" (see ScriptWaitStep).
void StartScriptStep(Cutscene& c, int event);
// The step that waits for a script: only sets fade to 0.
void ScriptWaitStep(Cutscene& c);
// Flash, first half: the screen goes black, alpha + 30 a frame (in fade);
// once past 255 every block of kindA or kindB (when not negative) is taken
// out of the room, and the function says true.
bool FlashDarken(Cutscene& c, int kindA, int kindB);
// Flash, second half: alpha - 30 a frame; true once it is below 0.
bool FlashClear(Cutscene& c);
// The black screen with the loading picture, music stopped, the cut-scene
// ended; the caller then starts the next kind or sets the next scene.
void HandOver();
// Room scenes end here: the cut-scene ends, the room's music plays again and
// the heroine is the player's again.
void BackToPlay();
// Black bars above and below the shrine scenes.
void DrawLetterbox();
// A black rectangle over the whole screen at the alpha (clamped to 0..255).
void DrawBlackOverlay(int alpha);
// The music volume (0..255 of the fade) as the player's music setting allows.
void SetFadedMusicVolume(int volume);
// The same for a looping sound of the cut-scene.
void SetFadedSoundVolume(int volume, int sound);

// Per-kind frames, one per file group.
void StaffRollFrame(Cutscene& c);           // kind 0
void PrologueFrame(Cutscene& c);            // kind 1
void ShrineFirstFrame(Cutscene& c);         // kind 2
void ShrineSecondFrame(Cutscene& c);        // kind 5
void GliderFlightFrame(Cutscene& c);        // kind 3
void HelicopterFlightFrame(Cutscene& c);    // kind 4
void RoomSceneFrame(Cutscene& c);           // kinds 7, 9, 13, 14
void VisitorSceneFrame(Cutscene& c);        // kinds 8, 10
void ArrivalFrame(Cutscene& c);             // kinds 11, 12
void EndingFirstFrame(Cutscene& c);         // kind 15
void EndingSecondFrame(Cutscene& c);        // kind 16

// Shared drawing.
// The heroines' standing sprites in the shrine scenes, by pixel face and blink.
void DrawFirstHeroineStanding(const Cutscene& c, int x, int y);
void DrawSecondHeroineStanding(const Cutscene& c, int x, int y);
// Advances both blink counters (first heroine 0..215, second 0..235).
void AdvanceBlinks(Cutscene& c);
// The helicopter at (x, y) with its rotors; advances the rotor counters.
void DrawHelicopter(Cutscene& c, int x, int y);
// The helicopter's open door behind the heroine.
void DrawHelicopterDoor(const Cutscene& c, int x, int y);
// The heroine sitting in the helicopter door (her play sheet, mirrored).
void DrawHeroineInDoor(Cutscene& c, int x, int y);
// The two scrolling copies of the sea at night; speed pixels a frame.
void ScrollSea(Cutscene& c, int speed);
void DrawSea(const Cutscene& c);
// The banners that stream past in the flights: one chance in 11 each frame
// for each of the three kinds, then the effects move and draw.
void StreamBanners();
// The falling heroine of the flights: draws her and moves her one frame;
// direction -1 drifts left, +1 right. True once she is below the screen.
bool FallingHeroine(Cutscene& c, int direction);
