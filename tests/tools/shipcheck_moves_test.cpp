// The ship checker's movement search against the real heroine: each small
// room is played by the real heroine with the best input a player would use
// to reach the marked cell, and the search must agree on whether she gets
// there. The cases sit on both sides of each reach the search assumes: the
// jump's height and width, the ledge catch, the ladder, the pipe she goes
// hand over hand along, the jump pads' launches, and the zone of a story
// trigger.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/game_state.h"
#include "tests/player/heroine_test_room.h"
#include "tools/shipcheck/room_moves.h"

namespace {

using heroine_test::Grab;
using heroine_test::Jump;
using heroine_test::RoomPlan;

struct Press {
    int frames;
    uint32_t pad;
};

struct Case {
    const char* what;
    std::vector<std::string> map;   // 20 x 15; 'S' her start, '*' the cell she makes for
    std::vector<Press> input;
    bool reachable;
};

// Walk right to the wall, jump with the key held, catch the top, pull up, walk on.
const std::vector<Press> ClimbRight = {{40, PadRight}, {14, Jump | PadRight}, {25, Grab | PadRight},
                                       {5, 0},         {1, PadUp},            {50, 0},
                                       {30, PadRight}};
// A running jump to the right, held for its full height.
const std::vector<Press> LeapRight = {{20, PadRight}, {14, Jump | PadRight}, {60, PadRight}};
// The same, taking off at the last cell before a strip of spikes.
const std::vector<Press> SpikeLeap = {{26, PadRight}, {14, Jump | PadRight}, {40, PadRight}};
// A running jump that catches the pipe overhead, hand over hand to its far
// end, and the jump key to let go.
const std::vector<Press> HandOverHand = {{12, PadRight}, {14, Jump | Grab | PadRight}, {400, Grab | PadRight},
                                         {2, Jump},      {60, PadRight}};
// Onto the jump pad, riding the launch with the grab key held for the wall's
// ledge, climbing it and walking on.
const std::vector<Press> PadLaunch = {{10, PadRight}, {150, PadRight | Grab}, {1, PadUp}, {60, PadUp}, {80, PadRight}};

std::vector<std::string> Room(std::vector<std::string> top) {
    while (top.size() < 14) top.insert(top.begin(), "....................");
    top.push_back("####################");
    return top;
}

// The same room with its own floor row (spikes set into the deck).
std::vector<std::string> Floor(std::vector<std::string> room, const std::string& floor) {
    room.back() = floor;
    return room;
}

// A jump pad in the deck before a wall `high` cells tall, the mark on its top.
std::vector<std::string> PadBeforeWall(char pad, int high) {
    std::vector<std::string> room = Room({"...S................"});
    room.back()[5] = pad;
    for (int r = 14 - high; r < 14; ++r) room[r].replace(6, 14, 14, '#');
    room[13 - high][12] = '*';
    return room;
}

const Case Cases[] = {
    {"a two-high block is jumped onto", Room({"..........*.........", "........##########", "...S....##########"}),
     LeapRight, true},
    {"a three-high block is jumped onto",
     Room({"..........*.........", "........##########", "........##########", "...S....##########"}), LeapRight,
     true},
    {"a five-high wall is climbed by its ledge",
     Room({"..........*.........", "........##########", "........##########", "........##########",
           "........##########", "...S....##########"}),
     ClimbRight, true},
    {"a six-high wall is out of reach",
     Room({"..........*.........", "........##########", "........##########", "........##########",
           "........##########", "........##########", "...S....##########"}),
     ClimbRight, false},
    {"two cells of spikes are jumped", Floor(Room({"...S.......*........"}), "#######^^###########"), SpikeLeap, true},
    {"three cells of spikes are too wide", Floor(Room({"...S.......*........"}), "#######^^^##########"), SpikeLeap,
     false},
    {"a ladder climbs to a high platform",
     Room({"..........*.........", ".........H###.......", ".........H..........", ".........H..........",
           ".........H..........", "...S.....H.........."}),
     {{60, PadRight}, {200, PadUp}, {12, PadRight}}, true},
    {"a pipe five rows over her carries her over a spike bed",
     Floor(Room({".....===========....", "....................", "....................", "....................",
                 "....................", "...S.............*.."}),
           "######^^^^^^^^######"),
     HandOverHand, true},
    {"a pipe six rows over her is out of reach",
     Floor(Room({".....===========....", "....................", "....................", "....................",
                 "....................", "....................", "...S.............*.."}),
           "######^^^^^^^^######"),
     HandOverHand, false},
    {"the low jump pad reaches a seven-high ledge", PadBeforeWall('p', 7), PadLaunch, true},
    {"the low jump pad falls short of an eight-high ledge", PadBeforeWall('p', 8), PadLaunch, false},
    {"the middle jump pad reaches a ten-high ledge", PadBeforeWall('P', 10), PadLaunch, true},
    {"the middle jump pad falls short of an eleven-high ledge", PadBeforeWall('P', 11), PadLaunch, false},
};

bool ModelReaches(const std::vector<uint8_t>& image, const Case& c) {
    shipcheck::RoomCells cells;
    shipcheck::ReadRoomCells("case", image.data(), &cells);
    int startCol = -1, startRow = -1, col = -1, row = -1;
    for (int r = 0; r < static_cast<int>(c.map.size()); ++r)
        for (int k = 0; k < static_cast<int>(c.map[r].size()); ++k) {
            if (c.map[r][k] == 'S') startCol = k, startRow = r;
            if (c.map[r][k] == '*') col = k, row = r;
        }
    shipcheck::RoomReach reach = shipcheck::ReachFrom(cells, startCol, startRow, shipcheck::AllShuttersOpen);
    return reach.Reached(shipcheck::Standing, col, row);
}

bool HeroineReaches(const std::vector<uint8_t>& image, const Case& c) {
    if (!heroine_test::PlayRoomImage(image)) return false;
    for (const Press& p : c.input) harness::RunFrames(p.frames, p.pad);
    harness::RunFrames(30);
    int col = -1, row = -1;
    for (int r = 0; r < static_cast<int>(c.map.size()); ++r)
        if (c.map[r].find('*') != std::string::npos) col = static_cast<int>(c.map[r].find('*')), row = r;
    // Standing on the marked cell's row (her reference point is 38 above the
    // floor under it), as far right as the mark or further.
    bool standsThere = PlayerY == (row + 1) * 40 - 38 && PlayerX / 40 >= col;
    return PlayerHP > 0 && standsThere;
}

using ShipMoves = heroine_test::HeroineRoomTest;

TEST_F(ShipMoves, TheSearchAgreesWithTheHeroineOnEachSideOfHerReach) {
    for (const Case& c : Cases) {
        RoomPlan plan;
        plan.map = c.map;
        plan.legend = {{'H', 65}, {'^', 21}, {'=', 86}, {'p', 83}, {'P', 84}};
        std::vector<uint8_t> image = heroine_test::RoomImageOf(plan);
        EXPECT_EQ(HeroineReaches(image, c), c.reachable) << c.what << ": the heroine (at " << PlayerX << ", " << PlayerY << ")";
        EXPECT_EQ(ModelReaches(image, c), c.reachable) << c.what << ": the search";
    }
}

// A story trigger's zone reaches down below its cell: walking along the deck
// under it starts the room's event when it hangs three rows over her, not
// four. The checker counts a key item an event hands out only where she
// starts that event.
TEST_F(ShipMoves, TheSearchAgreesWithTheHeroineOnWhereAStoryTriggerStarts) {
    struct TriggerCase {
        int rowsOver;
        bool starts;
    } cases[] = {{3, true}, {4, false}};
    for (const TriggerCase& c : cases) {
        RoomPlan plan;
        plan.map = Room({"...S................"});
        plan.map[13 - c.rowsOver][10] = 'e';
        plan.legend = {{'e', 15}};
        std::vector<uint8_t> image = heroine_test::RoomImageOf(plan);
        ASSERT_TRUE(heroine_test::PlayRoomImage(image));
        AreaNo = 0;   // the crew square's first trigger starts its event
        RoomNo = 3;
        harness::RunFrames(120, PadRight);
        EXPECT_EQ(ActiveEventScript != nullptr, c.starts) << c.rowsOver << " rows over her: the heroine";

        shipcheck::RoomCells cells;
        shipcheck::ReadRoomCells("case", image.data(), &cells);
        shipcheck::RoomReach reach = shipcheck::ReachFrom(cells, 3, 13, shipcheck::AllShuttersOpen);
        EXPECT_EQ(reach.StandsInTrigger(10, 13 - c.rowsOver), c.starts) << c.rowsOver << " rows over her: the search";
    }
}

}  // namespace
