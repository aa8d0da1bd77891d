// Test play set-up and the way back: the edited stage goes through the room
// image both ways, so what comes back to the editor is exactly what was
// played, whatever play did to the map.
#include "editor/test_play.h"

#include "editor/editor_state.h"
#include "editor/stage_editor.h"
#include "editor/stage_file.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "world/block_kinds.h"
#include "world/room_loader.h"

int TestPlayStageNumber = 1;

namespace {

// The room the stage borrows its look and music from: the atmosphere's area,
// in a room of that area with the area's ordinary look (the fourth area's
// inner rooms for atmosphere 3). A room left over from the story would bring
// its own sheets, sky or music.
constexpr int InnerRoomOfFourthArea = 4;

bool EmptyEnemyCell(int code) {
    int slot = code - EnemyCellFirst;
    return slot >= 0 && slot < EnemySetupCount && EnemySetup[slot][0] == 0;
}

// Every record is written, an empty slot as zeros, so nothing of an earlier
// room's set-up survives into the stage.
void WriteEnemySetup() {
    for (int slot = 0; slot < EnemySetupCount; ++slot)
        for (int field = 0; field < EnemySetupFields; ++field)
            EnemySetup[slot][field] = RoomImage[RoomEnemySetupOffset + EnemySetupFields * slot + field];
}

// The play grid is the room image's cells, less the cells of enemy slots
// left empty: those stay on the editor's map but put nothing in the room.
void WritePlayGrid() {
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column < MapColumns; ++column) {
            int code = RoomImage[RoomCellOffset(column, row)];
            MapGrid[column][row] = static_cast<int16_t>(EmptyEnemyCell(code) ? 0 : code);
        }
}

bool HasStartCell() {
    for (int j = 0; j < RoomCellBytes; ++j)
        if (RoomImage[j] == StartCellFirstHeroine || RoomImage[j] == StartCellSecondHeroine) return true;
    return false;
}

// Without a start cell the first heroine plays, whoever played last.
void ChooseHeroine() {
    if (HasStartCell()) return;   // the room's start cell chooses her
    Heroine = 0;
    LoadHeroineSheets();
}

// The stage's ammunition and nothing of the story's equipment: a type the
// stage gives no rounds is not carried (the tranquilliser is always held,
// if empty); no gadget is owned, worn or put away.
void GiveStageEquipment() {
    for (int type = 0; type < StageAmmoTypes; ++type) {
        int rounds = RoomImage[StageAmmoOffset + type];
        AmmoCounts[type] = static_cast<int16_t>(rounds == 0 && type != 0 ? -1 : rounds);
    }
    GadgetCounts[GadgetNone] = 0;
    for (int gadget = 1; gadget < GadgetSlots; ++gadget) GadgetCounts[gadget] = -1;
    EquippedGadget = StashedGadget = GadgetNone;
    BoxActive = 0;
    AmmoType = 0;
    for (int type = 0; type < AmmoTypeCount; ++type)
        if (AmmoCounts[type] > 0) {
            AmmoType = static_cast<int16_t>(type);
            break;
        }
}

}  // namespace

void StartTestPlay(StageEditor& editor) {
    SwitchScene(SceneStageLoading);
    TestPlayStageNumber = editor.stageNumber;
    EditorTestPlay = 1;
    StartWithCutscene = 0;
    DifficultyHard = 0;
    PlayerHP = PlayerMaxHP = 100;
    TimesDetected = 0;
    PlayerX = PlayerY = ScrollX = ScrollY = 0;

    EncodeStageImage(editor, RoomImage);
    WriteEnemySetup();
    WritePlayGrid();
    AreaNo = editor.atmosphere;
    RoomNo = editor.atmosphere == 3 ? InnerRoomOfFourthArea : 0;
    ChooseHeroine();
    GiveStageEquipment();
}

void RebuildEditorFromRoomImage(StageEditor& editor) {
    DecodeStageImage(editor, RoomImage, RoomImageBytes);
}
