// The ship checker on the built ship, and on copies of it with one fault
// planted each: every breach must name the room and, where there is one, the
// cell at fault.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/shipcheck/ship_checks.h"
#include "world/block_kinds.h"

namespace {

using shipcheck::Ship;

// Loads the ship from the content folder, with the room lists unbuilt.txt and one_way.txt from the
// source tree. The message after << is built only when the check fails, so errors.front() is read
// only when errors holds at least one entry.
Ship BuiltShip() {
    Ship ship;
    std::vector<std::string> errors;
    std::string rooms = std::string(KAGE_SOURCE_DIR) + "/content/rooms/";
    shipcheck::LoadShip(KAGE_CONTENT_DIR, rooms + "unbuilt.txt", rooms + "one_way.txt", &ship, &errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return ship;
}

// Joins the text of every breach, one per line. The result serves both as a failure message and as
// the text the planted-fault test searches.
std::string AllBreaches(const shipcheck::Report& report) {
    std::string text;
    for (const shipcheck::Breach& b : report.breaches) text += b.Text() + "\n";
    return text;
}

// The first heroine's room as the ship holds it, changed and put back.
void EditRoom(Ship* ship, int room, const std::function<void(std::vector<uint8_t>&)>& edit) {
    // Takes a copy of room `room` of campaign 0, so the edit touches only the copy. The change
    // reaches the ship only through SetRoom.
    std::vector<uint8_t> image = ship->rooms[0][room].image;
    edit(image);
    shipcheck::SetRoom(ship, 0, room, image);
}

// The source cell's byte is written to the target first and the source is zeroed after. If both
// cells are the same, that cell ends empty.
void MoveCell(std::vector<uint8_t>& image, int fromCol, int fromRow, int toCol, int toRow) {
    image[RoomCellOffset(toCol, toRow)] = image[RoomCellOffset(fromCol, fromRow)];
    image[RoomCellOffset(fromCol, fromRow)] = 0;
}

TEST(ShipCheck, TheBuiltShipHoldsTogether) {
    // The unaltered ship must raise no breach, and no check may be skipped.
    shipcheck::Report report = shipcheck::CheckShip(BuiltShip());
    EXPECT_TRUE(report.breaches.empty()) << AllBreaches(report);
    EXPECT_TRUE(report.skipped.empty()) << "every room of both campaigns is built, so no check waits";
}

TEST(ShipCheck, EachPlantedFaultIsNamedWithItsRoomAndCell) {
    struct Case {
        const char* what;
        std::function<void(Ship*)> plant;
        const char* breach;
    };
    // Each case plants one fault in a fresh copy of the ship. `breach` must appear word for word
    // somewhere in the report's text.
    const Case cases[] = {
        {"a door to a node the room does not lie beside",
         [](Ship* s) { EditRoom(s, 1, [](std::vector<uint8_t>& im) { im[RoomDoorExitsOffset + 3] = 3; }); },
         "1-2 cell (38, 11): door 2 leads to node 1-3, which lies beside 1-3, 1-4, not this room"},
        {"a map way into a door the room lacks", [](Ship* s) { s->door[0][0][1] = 5; },
         "1-2: node 1-1 (right) sends her in at door 5, which the room does not have"},
        {"a start cell in mid-air",
         [](Ship* s) { EditRoom(s, 0, [](std::vector<uint8_t>& im) { MoveCell(im, 5, 12, 5, 9); }); },
         "1-1 cell (5, 9): the start cell has no ground under it"},
        {"a door in mid-air",
         [](Ship* s) { EditRoom(s, 4, [](std::vector<uint8_t>& im) { MoveCell(im, 18, 11, 18, 8); }); },
         "1-5 cell (18, 8): door 2 has no ground under it"},
        {"an enemy of no kind the game has",
         [](Ship* s) { EditRoom(s, 0, [](std::vector<uint8_t>& im) { im[RoomEnemySetupOffset] = 19; }); },
         "1-1 cell (10, 12): enemy record 1 field 0 is 19, at most 18"},
        {"an enemy cell with no record",
         [](Ship* s) { EditRoom(s, 0, [](std::vector<uint8_t>& im) { im[RoomCellOffset(12, 12)] = 230; }); },
         "1-1 cell (12, 12): enemy record 30 does not exist"},
        {"an event with no script", [](Ship* s) { s->event[0][3][0] = 99; }, "1-4: event 99 has no script evx/99.txt"},
        {"a trigger with no event", [](Ship* s) { s->event[0][3][0] = 0; },
         "1-4 cell (6, 10): event trigger 15 starts nothing"},
        {"a cut-scene that is no room scene", [](Ship* s) { s->cinema[0][1][0] = 3; },
         "1-2: cut-scene 3 is not a room scene"},
        {"a wall across the room",
         [](Ship* s) {
             EditRoom(s, 1, [](std::vector<uint8_t>& im) {
                 // Fills column 20, rows 0 to 12, with kind 25, a wall through every row that cuts
                 // room 1-2 in two.
                 for (int r = 0; r < 13; ++r) im[RoomCellOffset(20, r)] = 25;
             });
         },
         "1-2 cell (38, 11): door 2 cannot be reached from door 1"},
        {"the key behind the shutter it opens",
         [](Ship* s) {
             s->unbuilt.clear();
             // Moves cell (29, 7) of room 1-4 to (36, 12), past the shutter at (34, 11) that the
             // expected breach names.
             EditRoom(s, 3, [](std::vector<uint8_t>& im) { MoveCell(im, 29, 7, 36, 12); });
             // Without the hidden store's far door the ship has no way round
             // to the crew square's far side before its shutter opens.
             EditRoom(s, 4, [](std::vector<uint8_t>& im) {
                 // Loops over the first MapColumns × MapRows bytes of the image, one byte per
                 // cell.
                 for (int cell = 0; cell < MapColumns * MapRows; ++cell)
                     if (im[cell] == 2) im[cell] = 0;
             });
         },
         "1-4 cell (34, 11): story shutter 66 needs key item 61, which she cannot collect before reaching it"},
        {"a target short of the total",
         [](Ship* s) {
             EditRoom(s, 0, [](std::vector<uint8_t>& im) {
                 // Only the first target found is cleared, because the loop breaks there. The
                 // first heroine's total drops by exactly one, from 152 to 151.
                 for (int cell = 0; cell < MapColumns * MapRows; ++cell)
                     if (im[cell] == BlockKindTarget) {
                         im[cell] = 0;
                         break;
                     }
             });
         },
         "ship: the first heroine's rooms hold 151 targets, not 152"},
        {"a room she can enter with no file",
         [](Ship* s) { s->unbuilt.erase("2-1"); s->rooms[0][5].present = false; },
         "2-1: the first heroine can enter it from the map, but it has no room file"},
    };
    for (const Case& c : cases) {
        // Each case starts from a newly loaded ship, so no earlier fault carries into the next
        // case. The substring search lets other breaches caused by the same fault appear beside
        // the expected one.
        Ship ship = BuiltShip();
        c.plant(&ship);
        std::string breaches = AllBreaches(shipcheck::CheckShip(ship));
        EXPECT_NE(breaches.find(c.breach), std::string::npos) << c.what << ":\n" << breaches;
    }
}

}  // namespace
