// Test play: the stage in the editor becomes a playable room through the
// room image, runs in the ordinary loading and play scenes with the editor
// flag set, and comes back to the editor (or the stage list) unchanged.
#pragma once

class StageEditor;

// The slot being edited when the last test play started; the editor made
// after the test play takes it over, so a later save goes to the same file.
extern int TestPlayStageNumber;

// Writes the edited stage into the room image and the play grid, gives the
// heroine the stage's equipment and none of the story's, and starts loading
// the room (scene 8, then the test-play scene 51).
void StartTestPlay(StageEditor& editor);

// The editor's stage as the room image holds it: map, enemy set-ups, size,
// look, darkness, reinforcements, name and ammunition (the stage number is
// the editor's own).
void RebuildEditorFromRoomImage(StageEditor& editor);
