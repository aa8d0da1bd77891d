// The building blocks every cut-scene sequence is made of.
#include "story/cutscene_steps.h"

#include "platform/platform.h"
#include "player/heroine.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_objects.h"
#include "story/event_script.h"
#include "world/blocks.h"
#include "world/play_scene.h"

namespace {

// Fades, waits and flashes move a cut-scene along by calling its NextStep once their condition is
// met. Fades and flashes share the one counter c.fade, which none of them reset at the start. A
// ScriptWaitStep zeroes it while the script runs. The script's end then calls NextStep, so the
// fade after it starts from black or clear.
constexpr int FadeDone = 250;
// From 0, FlashDarken passes 255 on its 9th frame (270); FlashClear from 270 goes below 0 on its
// 10th (-30).
constexpr int FlashStep = 30;
constexpr int LoadingPictureX = 520, LoadingPictureY = 420;

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

}  // namespace

void DrawBlackOverlay(int alpha) {
    SetBlendMode(BlendAlpha, Clamp(alpha, 0, 255));
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    SetBlendMode(BlendOpaque, 0);
}

bool FadeIn(Cutscene& c, int n) {
    // Finishing does not zero fade, so a FadeOut right after would start near fully black.
    DrawBlackOverlay(255 - c.fade);
    c.fade += n;
    if (c.fade < FadeDone) return false;
    c.NextStep();
    return true;
}

bool FadeOut(Cutscene& c, int n) {
    DrawBlackOverlay(c.fade);
    c.fade += n;
    // Unlike FadeIn it does not move to the next step; the caller does so or hands over.
    return c.fade >= FadeDone;
}

bool Wait(Cutscene& c, int n) {
    // With stepTimer at 0, Wait(c, 50) is true on its 51st call.
    if (++c.stepTimer <= n) return false;
    c.NextStep();
    return true;
}

void StartScriptStep(Cutscene& c, int event) {
    StartEventScript(new EventScript(event, ScriptModeCutscene));
    c.NextStep();
}

void ScriptWaitStep(Cutscene& c) { c.fade = 0; }

bool FlashDarken(Cutscene& c, int kindA, int kindB) {
    DrawBlackOverlay(c.fade);
    c.fade += FlashStep;
    if (c.fade <= 255) return false;
    for (int i = 0; i < BlockCount; ++i) {
        Block& b = BlockPool[i];
        if (b.InUse == 0) continue;
        // A negative kind matches nothing, so (-1, -1) only darkens.
        if ((kindA >= 0 && b.Kind == kindA) || (kindB >= 0 && b.Kind == kindB)) b.InUse = 0;
    }
    c.NextStep();
    return true;
}

bool FlashClear(Cutscene& c) {
    DrawBlackOverlay(c.fade);
    c.fade -= FlashStep;
    if (c.fade >= 0) return false;
    c.NextStep();
    return true;
}

void HandOver() {
    SceneInitDone = 0;
    StopMusic();
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    DrawImage(LoadingPictureX, LoadingPictureY, LoadingPicture, 1);
    EndCutscene();
}

void BackToPlay() {
    EndCutscene();
    PlayStageBgm();
    Frozen = 0;
    StartWithCutscene = 0;
}

void DrawLetterbox() {
    uint32_t black = MakeColour(0, 0, 0);
    DrawRect(0, 0, 800, 100, black, 1);
    DrawRect(0, 500, 800, 600, black, 1);
}

// The fades count 0..255; the player's setting (0..100, as the rest of the
// game passes it) is the loudest they reach, and a setting of 0 keeps them
// silent.
void SetFadedMusicVolume(int volume) { SetMusicVolume(Clamp(volume, 0, 255) * MusicVolume / 255); }

void SetFadedSoundVolume(int volume, int sound) {
    SetSoundVolume(Clamp(volume, 0, 255) * SoundVolume / 255, sound);
}
