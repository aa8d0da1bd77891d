// The mission map: from the junction where she stands, the directions its
// exit kind allows pick one of the rooms next to it; confirm sets off for
// that room through the door the junction's table names.
//
// Exit kinds: 0 left and right; 1 up and down; 2 and 4 all four directions
// over a two-by-two choice (4 keeps to the left column going up); 5 left
// and right on three rows stepped by up and down.
#include "flow/briefing_pages.h"
#include "flow/ship_map.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"
#include "world/stage_tables.h"

namespace {

enum Direction { GoLeft, GoRight, GoUp, GoDown };

// Junctions whose room in one direction is fixed rather than read from
// their destination bytes.
struct FixedRoom {
    int nodeArea, node;
    Direction direction;
    int area, room;
};
constexpr FixedRoom FixedRooms[] = {
    {0, 3, GoLeft, 0, 3},   // "1-4 船尾甲板 居住区入り口広場"
    {1, 6, GoLeft, 1, 9},   // "2-10 船橋４階 管理室"
    {4, 5, GoLeft, 0, 4},   // "1-A 船尾 隠し倉庫"
    {3, 9, GoLeft, 3, 1},   // "4-2 巨大通気口-2"
    {6, 3, GoLeft, 6, 6},   // "7-7 エンジンルーム"
    {2, 5, GoUp, 2, 3},     // "3-4 空調管理室-1"
};

// Where a press would lead: the cursor's new column and row and the room.
struct Step {
    int col, row;
    int destination;         // the destination byte chosen, or -1 for a fixed room
    int area, room;
};

const FixedRoom* FixedRoomFor(Direction direction) {
    for (const FixedRoom& f : FixedRooms)
        if (f.nodeArea == MissionArea && f.node == MissionRoom && f.direction == direction) return &f;
    return nullptr;
}

bool Allows(int exitKind, Direction direction) {
    return direction == GoLeft || direction == GoRight ? ExitAllowsSideways(exitKind) : ExitAllowsUpDown(exitKind);
}

// The column, row and destination byte a press chooses, by the junction's exit kind.
Step PlanStep(const ShipNode& n, Direction direction) {
    const uint8_t* d = n.destinations;
    const int kind = n.exitKind;
    Step s{MenuColumn, MenuRow, -1, 0, 0};
    switch (direction) {
    case GoLeft:
        s.col = 0;
        if (kind == 5) s.destination = d[s.row == 0 ? 0 : s.row == 1 ? 2 : 4];
        else s.destination = d[s.row == 0 ? 0 : 2];
        break;
    case GoRight:
        s.col = kind == 5 ? 0 : 1;
        if (kind == 5) s.destination = d[s.row == 0 ? 0 : s.row == 1 ? 2 : 5];
        else s.destination = d[s.row == 0 ? 1 : 3];
        break;
    case GoUp:
        if (kind == 4) s.col = 0;
        s.row = kind == 5 ? (s.row > 0 ? s.row - 1 : 0) : 0;
        s.destination = s.row == 1 ? d[2] : d[s.col == 0 ? 0 : 1];
        break;
    case GoDown:
        s.row = kind == 5 ? (s.row < 2 ? s.row + 1 : 2) : 1;
        s.destination = s.row == 2 ? d[4] : d[s.col == 0 ? 2 : 3];
        break;
    }
    return s;
}

// Resolves the step's room: a fixed room, or the room its destination byte
// names (counted within the junction's area, or a code reaching into another
// area). False when the byte names no room: that way is closed.
bool ResolveRoom(Direction direction, Step* s) {
    if (const FixedRoom* f = FixedRoomFor(direction)) {
        s->area = f->area;
        s->room = f->room;
        return true;
    }
    return DestinationRoom(MissionArea, s->destination, &s->area, &s->room);
}

void Move(Briefing& b, Direction direction) {
    const ShipNode& n = ShipNodes[CurrentShipNode()];
    if (!Allows(n.exitKind, direction)) {
        PlaySoundEffect(SoundCursorMove);
        return;
    }
    Step s = PlanStep(n, direction);
    if (!ResolveRoom(direction, &s)) {
        PlaySoundEffect(SoundCursorCancel);   // no room lies that way
        return;
    }
    PlaySoundEffect(SoundCursorMove);
    MenuColumn = s.col;
    MenuRow = s.row;
    AreaNo = static_cast<uint8_t>(s.area);
    RoomNo = static_cast<uint8_t>(s.room);
    b.destinationChosen = 1;
}

// The junction's five arrival doors: row 0 left and right, row 1 left and
// right, row 2.
int ArrivalDoorIndex() {
    if (MenuRow >= 2) return 4;
    return 2 * MenuRow + (MenuColumn ? 1 : 0);
}

void SetOff() {
    PlaySoundEffect(SoundCursorConfirm);
    EditorTestPlay = 0;
    ArrivalDoor = DoorTable[MissionArea][MissionRoom][ArrivalDoorIndex()];
    MenuColumn = MenuRow = 0;
    StopMusic();
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    DrawImage(520, 420, LoadingPicture, 1);
    SwitchScene(SceneStageLoading);
}

void BackToTopMenu(Briefing& b) {
    MenuCursor = 0;
    SceneSubState = BriefingTopMenu;
    b.destinationChosen = 0;
}

}  // namespace

bool ExitAllowsSideways(int exitKind) {
    return exitKind == 0 || exitKind == 2 || exitKind == 4 || exitKind == 5;
}

bool ExitAllowsUpDown(int exitKind) {
    return exitKind == 1 || exitKind == 2 || exitKind == 4 || exitKind == 5;
}

void EnterMissionMap() {
    // The name plate shows the first room of the junction until she picks one.
    RoomNo = static_cast<uint8_t>(ShipNodes[CurrentShipNode()].destinations[0] - 1);
}

void MissionMapInput(Briefing& b, uint32_t pad) {
    bool left = pad & PadLeft, right = pad & PadRight, up = pad & PadUp, down = pad & PadDown;
    bool confirm = ActionFlags[1], cancel = ActionFlags[2];
    if (!left && !right && !up && !down && !confirm && !cancel) {
        ReleaseMenuKeys();
        return;
    }
    if (!LatchPress()) return;
    if (left) Move(b, GoLeft);
    else if (right) Move(b, GoRight);
    else if (up) Move(b, GoUp);
    else if (down) Move(b, GoDown);
    else if (cancel) BackToTopMenu(b);
    else if (b.destinationChosen) SetOff();
}
