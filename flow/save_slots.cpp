#include "flow/save_slots.h"

#include "flow/save_data.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"

// Stand-in until the save-slot screen exists: every mission starts a new game
// of the first heroine at the first room of the stern.
void SaveSlots::Update(uint32_t) {
    Heroine = 0;
    Costume = 0;
    NewCampaign();
    LoadHeroineSheets();
    AreaNo = RoomNo = MissionArea = MissionRoom = 0;
    ArrivalDoor = 0;
    SaveSlot = 1;
    WriteSaveData(SaveSlotPath(SaveSlot), 0);
    StopMusic();
    SwitchScene(SceneStageLoading);
    EndSaveSlots();
}
