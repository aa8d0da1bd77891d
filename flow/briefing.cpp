#include "flow/briefing.h"

#include "flow/save_data.h"
#include "flow/ship_map.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "world/room_loader.h"
#include "world/stage_tables.h"

namespace {

constexpr int ShowFrames = 90;

// True when the room's file is among the game's data.
bool RoomExists(int area, int room) {
    uint8_t keepArea = AreaNo, keepRoom = RoomNo;
    AreaNo = static_cast<uint8_t>(area);
    RoomNo = static_cast<uint8_t>(room);
    bool exists = FileSize(RoomFileName().c_str()) > 0;
    AreaNo = keepArea;
    RoomNo = keepRoom;
    return exists;
}

}  // namespace

// Stand-in until the briefing screen exists: it saves to the slot when
// auto-save is on, names the room on the far side of the junction the heroine
// reached (one she did not just leave, when there is one) and sends her there
// through the door the junction's table gives.
void Briefing::Update(uint32_t) {
    if (frames_ == 0) {
        StopMusic();
        WriteSaveData(SaveSlotPath(SaveSlot), AutoSave);
        ChooseNextRoom();
    }
    ++frames_;
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    int index = ShipRoomIndex(nextArea_, nextRoom_);
    if (index >= 0) DrawText(300, 280, ShipRooms[index].name, MakeColour(9, 176, 254));
    if (frames_ < ShowFrames && !ActionFlags[1]) return;
    AreaNo = static_cast<uint8_t>(nextArea_);
    RoomNo = static_cast<uint8_t>(nextRoom_);
    ArrivalDoor = static_cast<int16_t>(arrivalDoor_);
    SwitchScene(SceneStageLoading);
}

void Briefing::ChooseNextRoom() {
    nextArea_ = AreaNo;
    nextRoom_ = RoomNo;
    arrivalDoor_ = 0;
    int node = ShipNodeIndex(MissionArea, MissionRoom);
    if (node < 0) return;
    bool found = false;
    for (int pass = 0; pass < 2 && !found; ++pass) {
        for (int d = 0; d < 6 && !found; ++d) {
            int area, room;
            if (!DestinationRoom(MissionArea, ShipNodes[node].destinations[d], &area, &room)) continue;
            if (!RoomExists(area, room)) continue;
            bool justLeft = area == AreaNo && room == RoomNo;
            if (pass == 0 && justLeft) continue;   // somewhere new first
            nextArea_ = area;
            nextRoom_ = room;
            arrivalDoor_ = d < 5 ? DoorTable[MissionArea][MissionRoom][d] : 0;
            found = true;
        }
    }
}
