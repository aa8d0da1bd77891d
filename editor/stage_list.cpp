// Scene 49: the stage list. Fifteen slots with their stage names; a click on
// one offers "プレイ", "編集" and "新規作成".
#include "editor/stage_list.h"

#include <cstring>

#include "editor/editor_buttons.h"
#include "editor/editor_frame.h"
#include "editor/editor_state.h"
#include "editor/stage_editor.h"
#include "editor/stage_file.h"
#include "editor/test_play.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"

namespace {

// These ids are the same 0 to 2 used by the first three slot buttons; SlotMenuInput reads
// hoveredId only while the slot menu is open.
enum SlotMenuButton { SlotMenuEdit = 0, SlotMenuNew = 1, SlotMenuPlay = 2 };

// Setting SceneInitDone makes later frames skip this step; rebuildRequest makes
// RebuildButtonsIfNeeded rebuild the buttons from the names just read.
void FirstFrame(StageEditor& editor) {
    SceneInitDone = 1;
    LoadSceneImages();
    ReadStageNames(editor);
    editor.mode = EditorModeSlotList;
    editor.rebuildRequest = true;
}

void DrawHeader(StageEditor& editor) {
    DrawImageRegion(10, 10, 0, 25, 350, 41, editor.panelSheet, 1, 0);
    DrawTextFormatted(90, 24, MakeColour(9, 176, 254), "朧月神社 地下訓練場 (Edit Mode)");
    DrawTextFormatted(380, 12, MakeColour(255, 255, 255), "※このモードはマウスとキーボードで操作を行います。");
    DrawTextFormatted(380, 32, MakeColour(255, 96, 96), "※また、ネタバレが含まれています。");
}

// "新規作成": an empty stage of one screen, dark, in the first area's look.
// The enemy set-ups and ammunition counts stay as the editor holds them.
void StartNewStage(StageEditor& editor) {
    // RoomImage and the map are cleared, but EditorEnemySlots and ammoCounts are not, so they
    // carry over into the new stage.
    std::memset(RoomImage, 0, sizeof RoomImage);
    std::memset(MapGrid, 0, sizeof MapGrid);
    std::memset(editor.stageName, 0, sizeof editor.stageName);
    EditorStageWidth = EditorStageHeight = 1;
    editor.darkness = 1;
    editor.atmosphere = 0;
    editor.reinforcementKind = 0;
    editor.mode = EditorModeMap;
    SwitchScene(SceneEditor);
}

void Click() {
    PlaySoundEffect(SoundCursorConfirm);
    // The latch blocks further clicks until SlotListInput or SlotMenuInput sees both buttons up
    // and the wheel still.
    MouseLatch = 1;
}

void SlotListInput(StageEditor& editor) {
    bool left = editor.mouseButtons & 1, right = editor.mouseButtons & 2;
    if (left && !MouseLatch && editor.hoveredId != NoButtonHovered) {
        Click();
        editor.mode = EditorModeSlotMenu;
        // hoveredId is the slot button's index 0 to 14, so stageNumber is 1-based; the third
        // button gives slot 3.
        editor.stageNumber = editor.hoveredId + 1;
    } else if ((right && !MouseLatch) || ActionFlags[2]) {
        PlaySoundEffect(SoundCursorCancel);
        SwitchScene(SceneTitle);
    } else if (!left && !right && editor.wheel == 0) {
        MouseLatch = 0;
    }
}

void SlotMenuInput(StageEditor& editor) {
    bool left = editor.mouseButtons & 1, right = editor.mouseButtons & 2;
    if (left && !MouseLatch) {
        switch (editor.hoveredId) {
        case SlotMenuEdit:
            Click();
            // The result is ignored: when the load fails, the mode stays the slot menu.
            LoadStage(editor, editor.stageNumber);
            break;
        case SlotMenuNew:
            Click();
            StartNewStage(editor);
            break;
        case SlotMenuPlay:
            Click();
            PlayStageFromList(editor);
            break;
        default: break;
        }
    } else if (right && !MouseLatch) {
        // Right click closes the slot menu without leaving the scene.
        PlaySound(editor.menuSound, PlayOnce, 1);
        MouseLatch = 1;
        editor.mode = EditorModeSlotList;
    } else if (!left && !right && editor.wheel == 0) {
        MouseLatch = 0;
    }
}

}  // namespace

void BuildStageListButtons(StageEditor& editor) {
    editor.buttons.clear();
    // In the slot menu the slot buttons are still built, but `listing` false is passed for them.
    bool listing = editor.mode == EditorModeSlotList;
    for (int id = 0; id < StageSlotCount; ++id) {
        const char* label = editor.slotPresent[id] ? editor.slotNames[id] : "No Data";
        // Slots are 35 pixels apart from y 60, so slot index 14 sits at y 550.
        AddButton(editor, id, label, 100, 35 * id + 60, 400, 30, 3, listing);
    }
    if (listing) return;
    AddButton(editor, SlotMenuPlay, "プレイ", 600, 40, 250, 25, 1);
    AddButton(editor, SlotMenuEdit, "編集", 600, 70, 250, 25, 1);
    AddButton(editor, SlotMenuNew, "新規作成", 600, 100, 250, 25, 1);
}

// The list flag is raised only once the stage is loaded: a slot that fails
// to load must not send a later test play from the editor back to the list.
bool PlayStageFromList(StageEditor& editor) {
    // stageNumber is the slot chosen in SlotListInput.
    if (LoadStage(editor, editor.stageNumber) != 0) return false;
    PlayFromStageList = 1;
    StartTestPlay(editor);
    return true;
}

void StageEditor::StageList(uint32_t) {
    StageEditor& editor = *this;
    ReadEditorMouse(editor);
    if (SceneInitDone == 0) FirstFrame(editor);
    // The hover is cleared every frame, so the input handlers see only what HoverAndDrawButtons
    // found this frame.
    editor.hoveredId = NoButtonHovered;
    RebuildButtonsIfNeeded(editor);
    ClearScreen();
    HoverAndDrawButtons(editor);
    DrawHeader(editor);
    DrawEditorNotice(editor);
    DrawImage(editor.mouseX, editor.mouseY, editor.pointerImage, 1);
    // The scene is drawn every frame, but input is taken only while the pointer is inside the
    // window.
    if (!editor.mouseInWindow) return;
    if (editor.mode == EditorModeSlotList) SlotListInput(editor);
    else SlotMenuInput(editor);
}
