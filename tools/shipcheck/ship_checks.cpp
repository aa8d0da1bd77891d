/*
 * Checks that a loaded ship's rooms, map and stage tables agree, and records each breach with its
 * room and cell. Checker runs in three stages: room-level checks on every built room of both
 * heroines, then two passes over the map ways and the tables, then map-wide checks per heroine.
 * Those map-wide checks rest on Explore, a breadth-first walk over (room, arrival door) pairs that
 * leads through door exit bytes to map nodes and from their ways into further rooms.
 * KeysBeforeShutters repeats Explore until the key items she holds stop growing. Checks that need
 * a complete route are moved to the skipped list while any of her rooms are unbuilt.
 */
#include "tools/shipcheck/ship_checks.h"

#include <cstdio>
#include <deque>
#include <set>

#include "flow/ship_map.h"
#include "tools/shipcheck/map_ways.h"
#include "tools/shipcheck/room_moves.h"
#include "world/block_kinds.h"

namespace shipcheck {

namespace {

// The exact number of target cells TargetsAddUp expects across all of each heroine's built rooms.
constexpr int TargetTotal[Heroines] = {152, 80};
constexpr int StartRoom[Heroines] = {FirstHeroineStartRoom, SecondHeroineStartRoom};
// Key-item byte 61 is bit 0 of a Campaign's items, byte 62 bit 1, and so on.
constexpr int FirstKeyItemByte = 61;
constexpr int RoomScenesFirst = 7, RoomScenesLast = 16;   // the cut-scenes a room's trigger may start
// Shares the number space of arrival doors; Entries and WaysLandOnDoors treat a door-table byte of
// 0 as no arrival door.
constexpr int ArriveAtStart = 0;                           // an entry at the start cell, not a door

// One-based "area-node", with no heroine prefix.
std::string NodeName(int area, int node) { return std::to_string(area + 1) + "-" + std::to_string(node + 1); }
// Matches the codes in a node's adjacentRooms: the room at area index 1, room index 4 gives 205,
// and CodeName(205) gives "2-5".
int RoomCode(int roomIndex) { return (RoomArea(roomIndex) + 1) * 100 + RoomInArea(roomIndex) + 1; }
std::string CodeName(int code) { return std::to_string(code / 100) + "-" + std::to_string(code % 100); }

class Checker {
public:
    explicit Checker(const Ship& ship) : ship_(ship) {}

    // Breaches appear in the order the checks run: room by room for each heroine, then ways and
    // tables, then each heroine's map checks.
    Report Run() {
        for (int h = 0; h < Heroines; ++h)
            for (int i = 0; i < ShipRoomCount; ++i) {
                if (!Built(ship_, h, i)) continue;
                DoorsLeadToNodes(h, i);
                StandsOnGround(h, i);
                EnemiesFit(h, i);
                TriggersHaveStory(h, i);
                ExitsReachable(h, i);
            }
        WaysLandOnDoors();
        TablesNameStory();
        for (int h = 0; h < Heroines; ++h) {
            MapReachesEveryRoom(h);
            TargetsAddUp(h);
            KeysBeforeShutters(h);
        }
        return report_;
    }

private:
    // A col of -1 marks a breach with no cell, and Breach::Text then leaves the cell out.
    void Add(const std::string& room, int col, int row, const std::string& what) {
        report_.breaches.push_back({room, col, row, what});
    }
    const RoomCells& Cells(int h, int i) const { return ship_.rooms[h][i].cells; }
    // Rooms of hers still on the unbuilt list: the first heroine has all 61,
    // the second the rooms of her route (her m_ files and her listed rooms).
    int Unbuilt(int h) const {
        int n = 0;
        // Names starting with "m_" count for the second heroine; all other names count for the
        // first.
        for (const std::string& name : ship_.unbuilt) n += (name.rfind("m_", 0) == 0) == (h == 1);
        return n;
    }
    const char* Who(int h) const { return h ? "the second heroine" : "the first heroine"; }

    // Door number -> the node (area, node) it leads to, from the room's exit bytes.
    bool DoorNode(int h, int i, int number, int* area, int* node) const {
        // Door n's exit is the two bytes at RoomDoorExitsOffset + 2(n-1): area, then node, both
        // one-based, so door 3 reads offsets +4 and +5. The result is true when ShipNodeIndex
        // finds the pair.
        const std::vector<uint8_t>& image = ship_.rooms[h][i].image;
        *area = image[RoomDoorExitsOffset + 2 * (number - 1)] - 1;
        *node = image[RoomDoorExitsOffset + 2 * (number - 1) + 1] - 1;
        return ShipNodeIndex(*area, *node) >= 0;
    }

    // The node a door leads to must name this room among its adjacent rooms, or else one of the
    // node's ways must lead back into it.
    void DoorsLeadToNodes(int h, int i) {
        const RoomCells& room = Cells(h, i);
        for (const DoorCell& d : room.doors) {
            int area, node;
            if (!DoorNode(h, i, d.number, &area, &node)) {
                Add(room.name, d.col, d.row, "door " + std::to_string(d.number) + " leads to no node of the map");
                continue;
            }
            const ShipNode& n = ShipNodes[ShipNodeIndex(area, node)];
            std::string rooms;
            bool listed = false;
            // Zero codes are empty slots; the joined names serve only the message.
            for (int16_t code : n.adjacentRooms) {
                if (!code) continue;
                listed = listed || code == RoomCode(i);
                rooms += (rooms.empty() ? "" : ", ") + CodeName(code);
            }
            // A junction that lists one room beside it still leads back into
            // the room she came from along one of its ways.
            for (const MapWay& w : WaysFromNode(area, node)) listed = listed || ShipRoomIndex(w.area, w.room) == i;
            if (!listed)
                Add(room.name, d.col, d.row, "door " + std::to_string(d.number) + " leads to node " + NodeName(area, node) +
                                                 ", which lies beside " + rooms + ", not this room");
        }
    }

    // A door is checked one row below its own cell, which is where ExitsReachable and Explore
    // place her when she arrives there; the start cell is checked as it is.
    void StandsOnGround(int h, int i) {
        const RoomCells& room = Cells(h, i);
        if (room.hasStart && !HasGround(room, room.startCol, room.startRow))
            Add(room.name, room.startCol, room.startRow, "the start cell has no ground under it");
        for (const DoorCell& d : room.doors)
            if (!HasGround(room, d.col, d.row + 1))
                Add(room.name, d.col, d.row, "door " + std::to_string(d.number) + " has no ground under it");
    }

    // Cells at or above EnemyCellFirst place an enemy whose setup record index is the value minus
    // EnemyCellFirst.
    void EnemiesFit(int h, int i) {
        const RoomCells& room = Cells(h, i);
        const std::vector<uint8_t>& image = ship_.rooms[h][i].image;
        // Most a field may hold: kind, spare, weapon, facing, two parameters,
        // calm behaviours before and after an alert, attack, alert behaviour.
        static const int Most[EnemySetupFields] = {18, 255, 3, 1, 255, 255, 6, 6, 2, 3};
        int placed = 0;
        for (int r = 0; r < MapRows; ++r)
            for (int c = 0; c < MapColumns; ++c) {
                int v = room.value[c][r];
                if (v < EnemyCellFirst) continue;
                // Fires once, at the first cell past EnemySetupCount in row-by-row order; further
                // cells are not reported again.
                if (++placed == EnemySetupCount + 1) Add(room.name, c, r, "a 21st enemy: a room holds at most 20");
                int k = v - EnemyCellFirst;
                if (k >= EnemySetupCount) {
                    Add(room.name, c, r, "enemy record " + std::to_string(k + 1) + " does not exist (20 at most)");
                    continue;
                }
                // Record k is EnemySetupFields consecutive bytes starting at RoomEnemySetupOffset
                // + EnemySetupFields * k.
                const uint8_t* f = &image[RoomEnemySetupOffset + EnemySetupFields * k];
                if (f[0] < 1) Add(room.name, c, r, "enemy record " + std::to_string(k + 1) + " has no kind");
                // Each byte is compared with its limit, so a weapon of 4 reports "field 2 is 4, at
                // most 3"; limits of 255 can never fail on a byte.
                for (int field = 0; field < EnemySetupFields; ++field)
                    if (f[field] > Most[field])
                        Add(room.name, c, r, "enemy record " + std::to_string(k + 1) + " field " + std::to_string(field) +
                                                 " is " + std::to_string(f[field]) + ", at most " + std::to_string(Most[field]));
            }
    }

    // Trigger 15 and 17 belong to the first heroine's rooms, 16 and 18 to the second's.
    void TriggersHaveStory(int h, int i) {
        // The event and cut-scene tables are indexed by area and room only, so both heroines'
        // copies of a room read the same entry and tell them apart by slot.
        const RoomCells& room = Cells(h, i);
        int a = RoomArea(i), r = RoomInArea(i);
        for (int row = 0; row < MapRows; ++row)
            for (int col = 0; col < MapColumns; ++col) {
                int v = room.value[col][row];
                // The code treats the two event triggers and then the two cut-scene triggers as
                // one contiguous run of values; the offset from the first of each pair is the
                // table slot.
                if (v < BlockKindEventTrigger1 || v > BlockKindCutsceneTrigger2) continue;
                bool event = v <= BlockKindEventTrigger2;
                int slot = event ? v - BlockKindEventTrigger1 : v - BlockKindCutsceneTrigger1;
                int number = event ? ship_.event[a][r][slot] : ship_.cinema[a][r][slot];
                // This direction applies to triggers of either slot, whichever heroine the room
                // belongs to.
                if (!number)
                    Add(room.name, col, row, std::string(event ? "event" : "cut-scene") + " trigger " + std::to_string(v) +
                                                 " starts nothing: the room's table entry is 0");
            }
        for (int slot = 0; slot < 2; ++slot) {
            // The reverse check looks only at the room owner's own slot: a table entry in her slot
            // needs its trigger somewhere in her room.
            if (slot != h) continue;
            bool hasEvent = false, hasScene = false;
            for (int row = 0; row < MapRows; ++row)
                for (int col = 0; col < MapColumns; ++col) {
                    hasEvent |= room.value[col][row] == BlockKindEventTrigger1 + slot;
                    hasScene |= room.value[col][row] == BlockKindCutsceneTrigger1 + slot;
                }
            if (ship_.event[a][r][slot] && !hasEvent)
                Add(room.name, -1, -1, "event " + std::to_string(ship_.event[a][r][slot]) + " has no trigger " +
                                           std::to_string(BlockKindEventTrigger1 + slot) + " in the room");
            if (ship_.cinema[a][r][slot] && !hasScene)
                Add(room.name, -1, -1, "cut-scene " + std::to_string(ship_.cinema[a][r][slot]) + " has no trigger " +
                                           std::to_string(BlockKindCutsceneTrigger1 + slot) + " in the room");
        }
    }

    // The doors she comes in at: the arrival doors the map's ways name for
    // this room, and the start cell.
    std::set<int> Entries(int h, int i) const {
        std::set<int> entries;
        if (Cells(h, i).hasStart) entries.insert(ArriveAtStart);
        for (int a = 0; a < AreaCount; ++a)
            for (int n = 0; n < DoorTableEntries[a]; ++n)
                for (const MapWay& w : WaysFromNode(a, n))
                    if (ShipRoomIndex(w.area, w.room) == i && ship_.door[a][n][w.doorIndex])
                        entries.insert(ship_.door[a][n][w.doorIndex]);
        return entries;
    }

    const DoorCell* FindDoor(const RoomCells& room, int number) const {
        const DoorCell* found = nullptr;
        for (const DoorCell& d : room.doors)
            if (d.number == number) found = &d;   // the last in scan order, as the loader places her
        return found;
    }

    // From each way in, every other door must be reachable with every shutter open, so only the
    // room's shape is tested here and keys are left to KeysBeforeShutters.
    void ExitsReachable(int h, int i) {
        const RoomCells& room = Cells(h, i);
        for (int entry : Entries(h, i)) {
            const DoorCell* in = entry == ArriveAtStart ? nullptr : FindDoor(room, entry);
            // An arrival door that the room lacks is reported by WaysLandOnDoors.
            if (entry != ArriveAtStart && !in) continue;   // the map check names it
            int col = in ? in->col : room.startCol, row = in ? in->row + 1 : room.startRow;
            RoomReach reach = ReachFrom(room, col, row, AllShuttersOpen);
            std::string from = in ? "door " + std::to_string(entry) : std::string("the start cell");
            for (const DoorCell& d : room.doors) {
                if (in && d.number == in->number) continue;
                // One-way entries read like "1-3 start 2" or "m_3-5 1 4": the room, the door she
                // came in at (or "start"), then the door left unreached.
                std::string fromKey = in ? std::to_string(entry) : "start";
                if (ship_.oneWay.count(room.name + " " + fromKey + " " + std::to_string(d.number))) continue;
                if (!reach.ReachesDoor(room, d))
                    Add(room.name, d.col, d.row, "door " + std::to_string(d.number) + " cannot be reached from " +
                                                     from + " (" + std::to_string(col) + ", " + std::to_string(row) + ")");
            }
        }
    }

    // For each way out of each node, the door-table byte at the way's doorIndex must name a door
    // that exists in every built copy of the target room.
    void WaysLandOnDoors() {
        for (int a = 0; a < AreaCount; ++a)
            for (int n = 0; n < DoorTableEntries[a]; ++n)
                for (const MapWay& w : WaysFromNode(a, n)) {
                    int i = ShipRoomIndex(w.area, w.room);
                    int door = ship_.door[a][n][w.doorIndex];
                    for (int h = 0; h < Heroines; ++h) {
                        if (!Built(ship_, h, i)) continue;
                        const RoomCells& room = Cells(h, i);
                        if (!door)
                            Add(room.name, -1, -1, "node " + NodeName(a, n) + " (" + w.keys + ") sends her in with no arrival door");
                        else if (!FindDoor(room, door))
                            Add(room.name, -1, -1, "node " + NodeName(a, n) + " (" + w.keys + ") sends her in at door " +
                                                       std::to_string(door) + ", which the room does not have");
                    }
                }
    }

    // Slot 0 is reported under the first heroine's room name and slot 1 under the "m_" name,
    // whether or not that room is built.
    void TablesNameStory() {
        for (int a = 0; a < AreaCount; ++a)
            for (int r = 0; r < RoomsPerArea[a]; ++r)
                for (int slot = 0; slot < 2; ++slot) {
                    std::string room = RoomName(slot, a, r);
                    int e = ship_.event[a][r][slot], c = ship_.cinema[a][r][slot];
                    // scriptKeyItems holds exactly the scripts LoadShip could read, so a number
                    // absent from it has no script.
                    if (e && !ship_.scriptKeyItems.count(e))
                        Add(room, -1, -1, "event " + std::to_string(e) + " has no script evx/" + std::to_string(e) + ".txt");
                    if (c && (c < RoomScenesFirst || c > RoomScenesLast))
                        Add(room, -1, -1, "cut-scene " + std::to_string(c) + " is not a room scene (7..16)");
                }
    }

    // --- Across the map -------------------------------------------------------------

    struct Campaign {
        std::set<int> rooms;          // rooms she enters
        std::set<int> missing;        // rooms she can enter that have no file
        unsigned items = 0;           // key items held (bit k: byte 61 + k)
        std::vector<Breach> closed;   // story shutters met without their key
    };

    // Follows her through the ship: rooms entered at their doors, the doors
    // she gets to inside them (every door when moves is off), the nodes
    // behind them and the ways on from there.
    Campaign Explore(int h, bool moves, unsigned items) const {
        Campaign run;
        run.items = items;
        std::set<std::pair<int, int>> entered;
        std::deque<std::pair<int, int>> queue{{StartRoom[h], ArriveAtStart}};
        std::set<int> nodesSeen;
        while (!queue.empty()) {
            auto [i, entry] = queue.front();
            queue.pop_front();
            if (!entered.insert({i, entry}).second) continue;
            // The room counts as entered even when the two checks below stop here.
            run.rooms.insert(i);
            const RoomCells& room = Cells(h, i);
            std::vector<int> doorsOut;
            if (moves) {
                const DoorCell* in = entry == ArriveAtStart ? nullptr : FindDoor(room, entry);
                // An arrival door the room lacks, or a start arrival in a room with no start cell,
                // leaves nothing to walk from.
                if (entry != ArriveAtStart && !in) continue;
                if (entry == ArriveAtStart && !room.hasStart) continue;
                RoomReach reach = ReachFrom(room, in ? in->col : room.startCol, in ? in->row + 1 : room.startRow,
                                            (items & 0x1ff) | (1u << 9));
                for (const DoorCell& d : room.doors)
                    if (reach.ReachesDoor(room, d)) doorsOut.push_back(d.number);
                // Items grow only in this branch, so the map-only walk keeps the items it was
                // given.
                Collect(h, i, reach, &run);
            } else {
                for (const DoorCell& d : room.doors) doorsOut.push_back(d.number);
            }
            for (int number : doorsOut) {
                int a, n;
                // Doors leading to no node, and nodes already expanded, add nothing.
                if (!DoorNode(h, i, number, &a, &n) || !nodesSeen.insert(ShipNodeIndex(a, n)).second) continue;
                for (const MapWay& w : WaysFromNode(a, n)) {
                    int next = ShipRoomIndex(w.area, w.room);
                    if (!ship_.rooms[h][next].present) {
                        // A fileless room is recorded as missing unless it is on the unbuilt list;
                        // a room with a file that is listed as unbuilt is passed over below.
                        if (!ship_.unbuilt.count(RoomName(h, w.area, w.room))) run.missing.insert(next);
                        continue;
                    }
                    if (!Built(ship_, h, next)) continue;
                    // She arrives at the door the door table names for this way.
                    queue.push_back({next, ship_.door[a][n][w.doorIndex]});
                }
            }
        }
        return run;
    }

    // Key items she picks up, and those her own event trigger hands out.
    void Collect(int h, int i, const RoomReach& reach, Campaign* run) const {
        const RoomCells& room = Cells(h, i);
        for (int r = 0; r < MapRows; ++r)
            for (int c = 0; c < MapColumns; ++c) {
                int v = room.value[c][r];
                if (v >= StoryPickupFirst && v < StoryPickupFirst + 8 && reach.Touches(c, r))
                    run->items |= 1u << (v - StoryPickupFirst);
                if (v == BlockKindEventTrigger1 + h && reach.StandsInTrigger(c, r)) {
                    auto script = ship_.scriptKeyItems.find(ship_.event[RoomArea(i)][RoomInArea(i)][h]);
                    if (script != ship_.scriptKeyItems.end())
                        for (int byte : script->second) run->items |= 1u << (byte - FirstKeyItemByte);
                }
            }
    }

    // Uses the map-only walk. Missing room files are always reported, but whole-route reachability
    // is skipped with a note while any of her rooms are unbuilt.
    void MapReachesEveryRoom(int h) {
        Campaign run = Explore(h, false, 0);
        for (int i : run.missing)
            Add(RoomName(h, RoomArea(i), RoomInArea(i)), -1, -1,
                std::string(Who(h)) + " can enter it from the map, but it has no room file");
        if (int unbuilt = Unbuilt(h)) {
            report_.skipped.push_back("every room of " + std::string(Who(h)) + " reachable from her start: " +
                                      std::to_string(unbuilt) + " of her rooms are not built yet");
            return;
        }
        for (int i = 0; i < ShipRoomCount; ++i) {
            // Only the first heroine needs a file at every room index; for the second, a missing
            // file just means the room is not on her route.
            if (h == 0 && !ship_.rooms[h][i].present)
                Add(RoomName(h, RoomArea(i), RoomInArea(i)), -1, -1, "has no room file and is not on the unbuilt list");
            else if (ship_.rooms[h][i].present && !run.rooms.count(i))
                Add(Cells(h, i).name, -1, -1, "not reachable on the map from " + std::string(Who(h)) + "'s start");
        }
    }

    // The count is meaningful only for a finished route, so it is skipped while any of her rooms
    // are unbuilt.
    void TargetsAddUp(int h) {
        if (int unbuilt = Unbuilt(h)) {
            report_.skipped.push_back("targets of " + std::string(Who(h)) + " adding up to " + std::to_string(TargetTotal[h]) +
                                      ": " + std::to_string(unbuilt) + " of her rooms are not built yet");
            return;
        }
        int total = 0;
        for (int i = 0; i < ShipRoomCount; ++i)
            if (Built(ship_, h, i))
                for (int r = 0; r < MapRows; ++r)
                    for (int c = 0; c < MapColumns; ++c) total += Cells(h, i).value[c][r] == BlockKindTarget;
        // The empty room name makes Breach::Text print "ship".
        if (total != TargetTotal[h])
            Add("", -1, -1, std::string(Who(h)) + "'s rooms hold " + std::to_string(total) + " targets, not " +
                                std::to_string(TargetTotal[h]));
    }

    // Plays the campaign forward with the key items she holds until she can
    // collect no more; a story shutter in a room she enters whose key she
    // still lacks then stands before its key on the story's way.
    void KeysBeforeShutters(int h) {
        // Byte 67 is bit 6.
        unsigned items = h == 1 ? 1u << (67 - FirstKeyItemByte) : 0;   // the second heroine starts with the amulet
        Campaign run;
        // Each pass starts from the previous pass's items and only adds bits, so the loop ends
        // once a pass adds none; with eight key bits, that takes at most nine passes.
        for (;;) {
            run = Explore(h, true, items);
            if (run.items == items) break;
            items = run.items;
        }
        bool whole = Unbuilt(h) == 0;
        for (int i : run.rooms) {
            const RoomCells& room = Cells(h, i);
            for (int r = 0; r < MapRows; ++r)
                for (int c = 0; c < MapColumns; ++c) {
                    int v = room.value[c][r];
                    // Shutter StoryShutterFirst + k needs bit k, which is key byte 61 + k; for
                    // example, StoryShutterFirst + 2 needs byte 63.
                    if (v < StoryShutterFirst || v > StoryShutterFirst + 7 || (items & (1u << (v - StoryShutterFirst))))
                        continue;
                    std::string what = "story shutter " + std::to_string(v) + " needs key item " +
                                       std::to_string(FirstKeyItemByte + v - StoryShutterFirst) +
                                       ", which she cannot collect before reaching it";
                    // While rooms are unbuilt, the key may lie in a room not yet built, so the
                    // finding goes to the skipped list instead of the breaches.
                    if (whole) Add(room.name, c, r, what);
                    else report_.skipped.push_back(room.name + ": " + what + " in the rooms built so far");
                }
        }
    }

    const Ship& ship_;
    Report report_;
};

}  // namespace

// {"1-3", 4, 7, "x"} gives "1-3 cell (4, 7): x"; only col decides whether the cell is shown.
std::string Breach::Text() const {
    std::string text = room.empty() ? "ship" : room;
    if (col >= 0) text += " cell (" + std::to_string(col) + ", " + std::to_string(row) + ")";
    return text + ": " + what;
}

// Each call builds a fresh Checker, so the report starts empty.
Report CheckShip(const Ship& ship) { return Checker(ship).Run(); }

}  // namespace shipcheck
