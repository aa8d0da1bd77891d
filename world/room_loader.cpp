/*
 * Turns a room file into a live room. ReadRoomFile reads either the data file named from area,
 * room and heroine or a path given to SetRoomFileOverride, puts it into the zero-padded room
 * image, and unpacks the cell grid and the enemy set-up records. LoadRoom must follow: it places
 * every non-zero cell as a block, light, start cell or enemy, moves the heroine to the arrival
 * door, and reads door exits, room size, lighting and reinforcement kind from the image. Story
 * rules may drop or swap a kind as it is placed.
 */
#include "world/room_loader.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/block_kinds.h"
#include "world/blocks.h"
#include "world/stage_tables.h"

int16_t EnemySetup[EnemySetupCount][EnemySetupFields];

namespace {

std::string RoomOverridePath;

bool CutsceneSeen(int number) { return RecordByte(LiveProgress, CutsceneFlagOffset(number)) != 0; }

// Kinds that are placed only while the story allows it. Returns the kind to
// place, or 0 to place nothing.
int ConditionalKind(int v) {
    // Story pickups 181..186 are tested against the committed progress, while the other rules here
    // read the live copy.
    if (v >= 181 && v <= 186) return SavedProgress[StoryPickupOffset(v)] == 0 ? v : 0;
    if (v == 187) return LiveProgress[StoryItemOffset(SecondHeroineKeyItem)] == 0 ? v : 0;
    if (v == 188) {
        if (CutsceneSeen(CinemaTable[5][0][1])) return 0;
        // Value 188 disappears once cut-scene CinemaTable[5][0][1] has been seen; before that, it
        // becomes 187 when Heroine is 1 and the late key item is held.
        return (Heroine == 1 && LiveProgress[StoryItemOffset(LateKeyItem)] != 0) ? 187 : 188;
    }
    if (v >= 130 && v <= 139) {
        // When Heroine is 0, values 132 and 133 appear only in rooms (2, 7) and (5, 0) by index,
        // each until its cut-scene is seen; 134 and 135 appear until the cut-scene of (5, 5); any
        // other value in 130..139 never appears.
        if (Heroine == 0) {
            if (v == 132 || v == 133) {
                if (AreaNo == 2 && RoomNo == 7 && !CutsceneSeen(CinemaTable[2][7][0])) return v;
                if (AreaNo == 5 && RoomNo == 0 && !CutsceneSeen(CinemaTable[5][0][0])) return v;
                return 0;
            }
            if (v == 134 || v == 135) return CutsceneSeen(CinemaTable[5][5][0]) ? 0 : v;
            return 0;
        }
        // When Heroine is 1, only 134 and 135 can appear.
        if (v == 134 || v == 135) return CutsceneSeen(CinemaTable[5][0][1]) ? 0 : v;
        return 0;
    }
    return v;
}

// An enemy cell: its set-up record goes to the enemy placement. Cell values
// beyond the 20 records place nothing.
void PlaceEnemyCell(int v, int column, int row) {
    int k = v - FirstEnemyCellValue;
    if (k < 0 || k >= EnemySetupCount) return;
    const int16_t* s = EnemySetup[k];
    int kind = s[0];
    // Kinds outside 0..18 place nothing; a placed kind is flagged in RoomEnemyKinds, and field 1
    // of the record is not passed on.
    if (kind < 0 || kind > 18) return;
    RoomEnemyKinds[kind] = true;
    SpawnEnemy(kind, column, row, s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9]);
}

void PlaceStartCell(int v, int c, int r) {
    // The extra 20 pixels put her x inside the cell; her y is the cell's top.
    PlayerX = CellSize * c + 20;
    PlayerY = CellSize * r;
    if (EditorTestPlay) {
        Heroine = v == StartCellFirstHeroine ? 0 : 1;
        LoadHeroineSheets();
    }
}

void PlaceCell(int v, int c, int r) {
    if (v >= EnemyCellFirst) {
        PlaceEnemyCell(v, c, r);
        return;
    }
    // Targets are counted from the cell value itself, whatever the cell's placement then does.
    if (v == BlockKindTarget) TargetsInRoom += 1;
    switch (BlockKindOf(v).placement) {
    case PlaceHeroineStart: PlaceStartCell(v, c, r); break;
    case PlaceAsLight: PlaceLight(v, c, r, 0); break;
    case PlaceAsBlock: PlaceBlock(v, c, r, 0); break;
    case PlaceByStory:
        if (int kind = ConditionalKind(v)) PlaceBlock(kind, c, r, 0);
        break;
    case PlaceNothing: break;
    }
}

// Room sizes outside 1..3 screens would let the camera leave the grid.
uint8_t ClampScreens(uint8_t v) { return v < 1 ? 1 : (v > 3 ? 3 : v); }

// The stand-in room image: a regular file of 1..3000 bytes, read whole.
// Returns its size, or -1 (said on stderr) for anything else.
int ReadOverride(uint8_t* buffer) {
    const char* path = RoomOverridePath.c_str();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(RoomOverridePath, ec)) {
        ReportDataFileProblem(path, std::filesystem::exists(RoomOverridePath, ec) ? "it is not a regular file"
                                                                                  : "missing");
        return -1;
    }
    std::FILE* f = std::fopen(path, "rb");
    if (!f) {
        ReportDataFileProblem(path, "it cannot be opened");
        return -1;
    }
    // One byte more than a room can hold tells an overlong file from a full one.
    uint8_t extra[RoomImageBytes + 1];
    // A count above RoomImageBytes can only come from the extra byte, so it marks a file that is
    // too long.
    size_t size = std::fread(extra, 1, sizeof extra, f);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed || size == 0 || size > RoomImageBytes) {
        ReportDataFileProblem(path, failed ? "it could not be read"
                                           : size == 0 ? "it is empty" : "it is longer than 3000 bytes");
        return -1;
    }
    std::memcpy(buffer, extra, size);
    return static_cast<int>(size);
}

}  // namespace

std::string RoomFileName() {
    int first, second;
    // A RoomNo above 13 packs both numbers and ignores AreaNo: RoomNo 42 names file 4-3.
    if (RoomNo <= 13) {
        first = AreaNo + 1;
        second = RoomNo + 1;
    } else {
        first = RoomNo / 10;
        second = RoomNo % 10 + 1;
    }
    char name[32];
    // When Heroine is 1, the name gets the m_ prefix.
    std::snprintf(name, sizeof name, Heroine == 1 ? "bin/m_%d-%d" : "bin/%d-%d", first, second);
    return name;
}

void SetRoomFileOverride(const std::string& path) { RoomOverridePath = path; }

bool ReadRoomFile() {
    uint8_t buffer[RoomImageBytes];
    int size;
    const std::string name = RoomOverridePath.empty() ? RoomFileName() : RoomOverridePath;
    size = RoomOverridePath.empty() ? ReadWholeDataFile(name.c_str(), buffer, RoomImageBytes) : ReadOverride(buffer);
    if (size < 0) return false;
    // A file that is too short is rejected; a longer valid one shorter than the image leaves the
    // remaining bytes zero from the memset below.
    if (size < RoomMinimumBytes) {
        std::string why = "it holds " + std::to_string(size) + " bytes, a room needs at least " +
                          std::to_string(RoomMinimumBytes);
        ReportDataFileProblem(name.c_str(), why.c_str());
        return false;
    }
    std::memset(RoomImage, 0, sizeof RoomImage);
    std::memcpy(RoomImage, buffer, size);
    // Cells are stored row by row: byte j lands at column j % MapColumns and row j / MapColumns.
    for (int j = 0; j < RoomCellBytes; ++j) MapGrid[j % MapColumns][j / MapColumns] = RoomImage[j];
    for (int k = 0; k < EnemySetupCount; ++k)
        for (int i = 0; i < EnemySetupFields; ++i)
            EnemySetup[k][i] = RoomImage[RoomEnemySetupOffset + EnemySetupFields * k + i];
    return true;
}

void LoadRoom(int) {
    ScrollX = ScrollY = 0;
    PlayerX = PlayerY = 0;
    TargetsInRoom = 0;
    for (auto& present : RoomEnemyKinds) present = false;

    // Cells are walked top to bottom and left to right, so blocks take pool slots in that order
    // and the block pass later visits them in the same order.
    for (int r = 0; r < MapRows; ++r)
        for (int c = 0; c < MapColumns; ++c)
            if (int v = MapGrid[c][r]) PlaceCell(v, c, r);

    for (int k = 0; k < DoorExitCount; ++k) {
        DoorExits[k][0] = RoomImage[RoomDoorExitsOffset + 2 * k];
        DoorExits[k][1] = RoomImage[RoomDoorExitsOffset + 2 * k + 1];
    }

    // Every cell equal to the arrival door's number moves her, so among duplicate doors the last
    // in scan order wins. This position overrides any start cell, and the extra 40 puts her lower
    // in the cell.
    if (!EditorTestPlay && ArrivalDoor != 0) {
        for (int r = 0; r < MapRows; ++r)
            for (int c = 0; c < MapColumns; ++c)
                if (MapGrid[c][r] == ArrivalDoor) {
                    PlayerX = CellSize * c + 20;
                    PlayerY = CellSize * r + 40;
                }
    }

    StageWidthScreens = ClampScreens(RoomImage[RoomWidthOffset]);
    StageHeightScreens = ClampScreens(RoomImage[RoomHeightOffset]);
    RoomLit = RoomImage[RoomLitOffset] != 0;
    ReinforcementKind = RoomImage[RoomReinforcementOffset];
    // Reinforcement kinds above 2 fall back to 0.
    if (ReinforcementKind > 2) ReinforcementKind = 0;
}
