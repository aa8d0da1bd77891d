#include "story/event_script.h"

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_objects.h"
#include "story/cutscene.h"
#include "world/play_scene.h"
#include "enemies/alert.h"

namespace {

// The script window's font, and the game's own, put back when a script ends.
constexpr int ScriptFontSize = 15, ScriptFontWeight = 10;
constexpr int GameFontSize = 12, GameFontWeight = 2;

}  // namespace

EventScript::EventScript(int eventNumber, int mode) : eventNumber(eventNumber), mode(mode) {
    LoadEventScript(*this);
    SetFontSize(ScriptFontSize);
    SetFontThickness(ScriptFontWeight);
}

EventScript::~EventScript() {
    for (int image : picture)
        if (image > 0) DeleteImage(image);
    if (windowImage > 0) DeleteImage(windowImage);
    // A script that was replaced leaves the font to the one replacing it.
    if (ActiveEventScript && ActiveEventScript != this) return;
    SetFontSize(GameFontSize);
    SetFontThickness(GameFontWeight);
}

void EventScript::Update(uint32_t) {
    DrawEventScript(*this);
    if (!RunScriptLine(*this)) return;
    ++currentLine;
    keyLatch = 0;
    changePhase = 0;
}

void FinishEventScript(EventScript& s) {
    if (s.mode == ScriptModeCutscene) {
        if (ActiveCutscene) ActiveCutscene->NextStep();
    } else {
        Paused = 0;
        if (AlertTimer <= 0) {
            PlayStageBgm();
        } else {
            PlayBgm("bzx/warning.ogg", PlayLoop);
        }
    }
    EndEventScript();
}
