#include "shell/scene_objects.h"

#include "editor/stage_editor.h"
#include "flow/briefing.h"
#include "flow/character_select.h"
#include "flow/save_slots.h"
#include "story/cutscene.h"
#include "story/event_script.h"

namespace {

// Objects waiting for deletion, in the order they were ended. At most one of
// each kind is live and a frame ends each at most a few times, so a small
// fixed list suffices; should it ever fill, it is emptied on the spot (those
// objects ended long before the one being ended now).
struct EndedObject {
    void* object;
    void (*destroy)(void*);
};
constexpr int MaxEnded = 32;
EndedObject Ended[MaxEnded];
int EndedCount = 0;

template <class T>
void DestroyAs(void* p) {
    delete static_cast<T*>(p);
}

template <class T>
void EndLater(T*& slot) {
    if (!slot) return;
    if (EndedCount == MaxEnded) DeleteEndedSceneObjects();
    Ended[EndedCount++] = {slot, &DestroyAs<T>};
    slot = nullptr;
}

template <class T>
void Replace(T*& slot, T* next) {
    if (slot == next) return;
    EndLater(slot);
    slot = next;
}

}  // namespace

void EndStageEditor() { EndLater(ActiveStageEditor); }
void EndBriefing() { EndLater(BriefingScreen); }
void EndEventScript() { EndLater(ActiveEventScript); }
void EndCutscene() { EndLater(ActiveCutscene); }
void EndCharacterSelect() { EndLater(CharacterSelectScreen); }
void EndSaveSlots() { EndLater(SaveSlotScreen); }

void StartStageEditor(StageEditor* editor) { Replace(ActiveStageEditor, editor); }
void StartBriefing(Briefing* briefing) { Replace(BriefingScreen, briefing); }
void StartEventScript(EventScript* script) { Replace(ActiveEventScript, script); }
void StartCutscene(Cutscene* cutscene) { Replace(ActiveCutscene, cutscene); }
void StartCharacterSelect(CharacterSelect* select) { Replace(CharacterSelectScreen, select); }
void StartSaveSlots(SaveSlots* slots) { Replace(SaveSlotScreen, slots); }

void DeleteEndedSceneObjects() {
    // In the order they were ended. A destructor that ended another object
    // would append to the list; the loop picks that up too.
    for (int i = 0; i < EndedCount; ++i) Ended[i].destroy(Ended[i].object);
    EndedCount = 0;
}

int EndedSceneObjectsWaiting() { return EndedCount; }

void EndAllSceneObjects() {
    EndStageEditor();
    EndBriefing();
    EndEventScript();
    EndCutscene();
    EndCharacterSelect();
    EndSaveSlots();
    DeleteEndedSceneObjects();
}
