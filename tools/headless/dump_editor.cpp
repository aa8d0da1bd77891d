// The stage editor's section of the state dump: its page, the cursor cell,
// what the map paints and the settings of the stage being edited.
#include "editor/editor_state.h"
#include "editor/stage_editor.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "tools/headless/dump_sections.h"

namespace {

// Converts Shift-JIS text to UTF-8 through a 256-byte buffer; when SjisToUtf8 reports failure with
// a negative result, the string is written empty.
std::string Utf8Of(const char* sjis) {
    char utf8[256];
    return SjisToUtf8(sjis, utf8, sizeof utf8) >= 0 ? std::string(utf8) : std::string();
}

}  // namespace

// Adds the "editor" object only while a stage editor is open; otherwise the dump has no "editor"
// key at all. It mixes the editor object's own fields with the editor globals (cursor cell,
// selection, stage size) and the shared mouse latch.
void DumpEditor(JsonWriter& j) {
    if (!ActiveStageEditor) return;
    const StageEditor& e = *ActiveStageEditor;
    j.BeginObject("editor");
    j.Number("mode", e.mode);
    j.Number("stageNumber", e.stageNumber);
    j.Number("hoveredId", e.hoveredId);
    j.Number("paintBlock", e.paintBlock);
    j.Number("MouseLatch", MouseLatch);
    j.Number("EditorCursorColumn", EditorCursorColumn);
    j.Number("EditorCursorRow", EditorCursorRow);
    j.Number("EditorSelectedCode", EditorSelectedCode);
    j.Number("EditorSelectedLook", EditorSelectedLook);
    j.Number("EditorStageWidth", EditorStageWidth);
    j.Number("EditorStageHeight", EditorStageHeight);
    j.Number("atmosphere", e.atmosphere);
    j.Number("darkness", e.darkness);
    j.Number("reinforcementKind", e.reinforcementKind);
    j.Numbers("ammoCounts", e.ammoCounts, StageAmmoTypes);
    j.String("stageName", Utf8Of(e.stageName));
    j.Numbers("slotPresent", e.slotPresent, 15);
    // The notice text is dumped only while its frame counter is above zero, so a notice that has
    // run out shows as an empty string even if its text is still held.
    j.String("notice", e.noticeFrames > 0 ? Utf8Of(e.notice) : std::string());
    // Written as 0 or 1, whatever count textEntry holds.
    j.Number("textEntry", e.textEntry > 0);
    j.EndObject();
}
