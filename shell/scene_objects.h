// Creating and ending the six screens that live in objects (stage editor,
// briefing, event script, cut-scene, character select, save slots).
//
// An object is never deleted while one of its own member functions may still
// be running: ending it clears its pointer at once (so nothing calls it
// again) and the object itself is deleted after the frame's handlers have
// returned. Starting a new cut-scene or event script ends the old one the
// same way.
#pragma once

#include "shell/game_state.h"

void EndStageEditor();
void EndBriefing();
void EndEventScript();
void EndCutscene();
void EndCharacterSelect();
void EndSaveSlots();

// Makes the object the active one, ending the one it replaces.
void StartStageEditor(StageEditor* editor);
void StartBriefing(Briefing* briefing);
void StartEventScript(EventScript* script);
void StartCutscene(Cutscene* cutscene);
void StartCharacterSelect(CharacterSelect* select);
void StartSaveSlots(SaveSlots* slots);

// Deletes the objects ended since the last call. The frame loop calls it once
// every handler of the frame has returned, and at teardown.
void DeleteEndedSceneObjects();

// How many ended objects are waiting for deletion (for checks and tests).
int EndedSceneObjectsWaiting();

// Ends every object in teardown order and deletes them.
void EndAllSceneObjects();
