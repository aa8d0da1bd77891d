/*
 * Loads the editor's images and menu sound on construction and releases them, along with any text
 * entry, on destruction. Also holds the per-frame helpers: reading the mouse, rebuilding the
 * buttons only when the mode changes or a rebuild is asked for, and drawing a notice line that
 * fades out after a set number of frames.
 */
#include "editor/stage_editor.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "editor/editor_frame.h"
#include "editor/editor_menus.h"
#include "editor/stage_list.h"
#include "platform/platform.h"

namespace {

// The number of drawn frames that a notice stays on screen.
constexpr int NoticeFrames = 240;

}  // namespace

StageEditor::StageEditor() {
    pointerImage = LoadImage("gsx/98.png");
    eraserImage = LoadImage("gsx/99.png");
    panelSheet = LoadImage("patch/edit1.png");
    startMarkerSheet = LoadImage("patch/edit_char.png");
    menuSound = LoadSound("efx/edit01_cursor_01.wav", 1);
}

StageEditor::~StageEditor() {
    // A handle above 0 counts as held; -1 means nothing was loaded.
    if (textEntry > 0) DeleteTextInput(textEntry);
    for (int image : {pointerImage, eraserImage, panelSheet, startMarkerSheet})
        if (image > 0) DeleteImage(image);
    if (menuSound > 0) DeleteSound(menuSound);
}

void ShowEditorNotice(StageEditor& editor, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // vsnprintf cuts the text to fit the 160-byte buffer and always ends it with a zero.
    std::vsnprintf(editor.notice, sizeof editor.notice, format, args);
    va_end(args);
    editor.noticeFrames = NoticeFrames;
}

void ReadEditorMouse(StageEditor& editor) {
    int x = 0, y = 0;
    GetMousePosition(&x, &y);
    // The window is 800×600; a position outside it marks the mouse as out, and clamping keeps hit
    // tests within the window.
    editor.mouseInWindow = x >= 0 && x < 800 && y >= 0 && y < 600;
    editor.mouseX = std::clamp(x, 0, 799);
    editor.mouseY = std::clamp(y, 0, 599);
    editor.mouseButtons = GetMouseButtons();
    editor.wheel = GetMouseWheelDelta();
}

void RebuildButtonsIfNeeded(StageEditor& editor) {
    if (editor.mode == editor.previousMode && !editor.rebuildRequest) return;
    // The slot list and slot menu use the stage-list buttons; every other mode uses the editing
    // screen's.
    if (editor.mode == EditorModeSlotList || editor.mode == EditorModeSlotMenu) BuildStageListButtons(editor);
    else BuildEditorButtons(editor);
    editor.previousMode = editor.mode;
    editor.rebuildRequest = false;
}

void DrawEditorNotice(StageEditor& editor) {
    if (editor.noticeFrames <= 0) return;
    // Counts down once per draw, so a notice lasts NoticeFrames drawn frames.
    --editor.noticeFrames;
    DrawRect(25, 528, 775, 552, MakeColour(0, 0, 0), 1);
    DrawText(35, 534, editor.notice, MakeColour(255, 128, 128));
}
