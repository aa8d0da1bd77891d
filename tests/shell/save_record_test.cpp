// Where the save record keeps each room's and node's bytes, and that numbers
// read from damaged files or tables never reach past the record.
#include <gtest/gtest.h>

#include "flow/ship_map.h"
#include "shell/save_record.h"
#include "world/stage_tables.h"

namespace {

// Stored slots put room 8-B's bytes last: map state at 131, best targets at
// 360; the last node (area 8, node 7) at 283.
TEST(SaveRecord, RoomsAndNodesLieInShipMapOrder) {
    for (int area = 0; area < AreaCount; ++area) {
        for (int room = 0; room < RoomsPerArea[area]; ++room) {
            EXPECT_EQ(RoomStateOffset(area, room), SaveRoomStatesFirst + ShipRoomIndex(area, room));
            EXPECT_EQ(BestTargetsOffset(area, room), SaveBestTargetsFirst + ShipRoomIndex(area, room));
        }
        for (int node = 0; node < DoorTableEntries[area]; ++node)
            EXPECT_EQ(NodeVisitedOffset(area, node), SaveNodesVisitedFirst + ShipNodeIndex(area, node));
    }
    EXPECT_EQ(RoomStateOffset(7, 7), 131);
    EXPECT_EQ(BestTargetsOffset(7, 7), 360);
    EXPECT_EQ(NodeVisitedOffset(7, 6), 283);
}

TEST(SaveRecord, NumbersPastTheRecordGiveNoOffset) {
    struct Case {
        const char* what;
        int offset, expected;
    } cases[] = {
        {"best targets of a damaged room number", BestTargetsOffset(7, 255), -1},
        {"best targets of the last room byte", BestTargetsOffset(7, 158), 511},
        {"map state of a damaged room number stays inside", RoomStateOffset(7, 255), 379},
        {"area taken modulo 8", RoomStateOffset(9, 0), RoomStateOffset(1, 0)},
        {"last cut-scene flag", CutsceneFlagOffset(141), 511},
        {"cut-scene past the record", CutsceneFlagOffset(142), -1},
        {"negative cut-scene", CutsceneFlagOffset(-1), -1},
        {"highest event number", EventFlagOffset(255), 395},
    };
    for (const Case& c : cases) EXPECT_EQ(c.offset, c.expected) << c.what;

    uint8_t record[ProgressBytes] = {};
    SetRecordByte(record, -1, 9);
    EXPECT_EQ(RecordByte(record, -1), 0);
    PutBigEndian16(record, SaveYear, 2026);
    EXPECT_EQ(record[SaveYear], 7);
    EXPECT_EQ(record[SaveYear + 1], 234);
    EXPECT_EQ(GetBigEndian16(record, SaveYear), 2026);
}

}  // namespace
