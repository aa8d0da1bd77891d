// The save record: the 512 bytes of campaign progress a save slot holds. The
// game keeps two copies (SavedProgress, the committed state, and LiveProgress,
// the room attempt in play); every byte the game's own code reads or writes is
// named here. Multi-byte numbers are big-endian. Bytes not named here carry
// nothing for the game's code, but story scripts may change any byte by its
// number.
//
// This header depends on nothing else of the game, so every subsystem can
// include it.
#pragma once

#include <cstdint>

constexpr int ProgressBytes = 512;

// --- Single fields -------------------------------------------------------------

constexpr int SaveValidMark = 0;          // 1 when written by WriteSaveData; 1..3 = a used slot
constexpr int SaveStoryCleared = 1;       // 1 once the ending has been reached
constexpr int SaveHitPoints = 3;          // PlayerHP, 0..100
constexpr int SaveMissionArea = 6;        // map node where the heroine stands: area 0..7
constexpr int SaveMissionRoom = 7;        //   and node index within that area
constexpr int SaveAreaNo = 8;             // room last chosen: area
constexpr int SaveRoomNo = 9;             //   and room
constexpr int SaveHeroine = 10;           // 0 first heroine, 1 second
constexpr int SaveCostume = 11;           // 0 or 1
constexpr int SaveDifficulty = 12;        // 0 normal, 1 hard
constexpr int SaveTimesDetected = 490;    // 2 bytes, big-endian
constexpr int SaveTimesIncapacitated = 492;  // 2 bytes, big-endian
constexpr int SaveAmmoType = 496;         // selected ammunition type
constexpr int SaveEquippedGadget = 497;   // gadget worn
constexpr int SaveObjectiveArea = 498;    // room the briefing marks as the objective: area
constexpr int SaveObjectiveRoom = 499;    //   and room within that area (set by story scripts)
constexpr int SaveYear = 500;             // date of the save: year, 2 bytes big-endian
constexpr int SaveMonth = 502;            // 1..12
constexpr int SaveDay = 503;
constexpr int SaveHour = 504;
constexpr int SaveMinute = 505;
constexpr int SaveSecond = 506;

// --- Inventories: one count byte per entry, 255 = not owned -----------------------

constexpr int SaveAmmoFirst = 13;         // ammunition types 0..13 at 13..26
constexpr int SavedAmmoTypes = 14;
constexpr int SaveMaterialsFirst = 27;    // materials 0..6 at 27..33
constexpr int SavedMaterialTypes = 7;
constexpr int SaveGadgetsFirst = 34;      // gadgets 0..12 at 34..46
constexpr int SavedGadgetTypes = 13;

// --- Story items ------------------------------------------------------------------

// One count per story pickup (block kinds 181..189 add 1 to byte 61 + kind -
// 181); the story shutters 66..74 open on the matching byte. Bytes 61..68 are
// the eight key items; a new game of the second heroine starts with 67 = 1.
constexpr int SaveStoryItemsFirst = 61;
constexpr int StoryItemCount = 9;
constexpr int FirstStoryPickupKind = 181;
constexpr int SecondHeroineKeyItem = 6;   // story item 6 (byte 67, pickup kind 187)
constexpr int LateKeyItem = 7;            // story item 7 (byte 68, pickup kind 188)
constexpr int StoryEventSkipItem = 3;     // story item 3 (byte 64) lets event 54 pass unseen

inline int StoryItemOffset(int item) { return SaveStoryItemsFirst + item; }
inline int StoryPickupOffset(int kind) { return StoryItemOffset(kind - FirstStoryPickupKind); }

// --- Per room and per map node -----------------------------------------------------

// The ship's rooms and map nodes, numbered area by area in the order of the
// briefing's room and node tables: area a's first room and node.
constexpr int ShipRoomCount = 61;
constexpr int ShipNodeCount = 54;
inline constexpr int FirstRoomOfArea[8] = {0, 5, 16, 25, 32, 38, 45, 53};
inline constexpr int FirstNodeOfArea[8] = {0, 5, 13, 20, 30, 36, 42, 47};

constexpr int SaveRoomStatesFirst = 71;    // 71..131: map state per room
constexpr int SaveNodesVisitedFirst = 230; // 230..283: 1 once the heroine has arrived at the node
constexpr int SaveBestTargetsFirst = 300;  // 300..360: most targets destroyed per room

// Map state of a room.
constexpr uint8_t RoomHidden = 0;
constexpr uint8_t RoomKnown = 1;
constexpr uint8_t RoomAllTargetsDestroyed = 3;

// Record offsets of a room's map state and best targets, and of a node's
// visited byte. The area is taken modulo 8; a room or node number past its
// area's count reaches into the next area's bytes, as stored records expect.
// An offset that would fall outside the record is -1.
inline int InRecordOr(int offset) { return offset >= 0 && offset < ProgressBytes ? offset : -1; }
inline int RoomStateOffset(int area, int room) {
    return InRecordOr(SaveRoomStatesFirst + FirstRoomOfArea[area & 7] + room);
}
inline int BestTargetsOffset(int area, int room) {
    return InRecordOr(SaveBestTargetsFirst + FirstRoomOfArea[area & 7] + room);
}
inline int NodeVisitedOffset(int area, int node) {
    return InRecordOr(SaveNodesVisitedFirst + FirstNodeOfArea[area & 7] + node);
}

// --- Story flags ---------------------------------------------------------------------

// Event n (event table number) sets byte 140 + n once triggered; cut-scene n
// (cinema table number) sets byte 370 + n once started from a room. Numbers
// come from table bytes, so a flag past the record's end is -1 and is never
// written.
constexpr int SaveEventFlagsFirst = 140;
constexpr int SaveCutsceneFlagsFirst = 370;

inline int EventFlagOffset(int event) { return event < 0 ? -1 : InRecordOr(SaveEventFlagsFirst + event); }
inline int CutsceneFlagOffset(int cutscene) {
    return cutscene < 0 ? -1 : InRecordOr(SaveCutsceneFlagsFirst + cutscene);
}

// --- Byte access -----------------------------------------------------------------------

// A record byte, 0 for an offset of -1.
inline uint8_t RecordByte(const uint8_t* record, int offset) { return offset < 0 ? 0 : record[offset]; }
// Sets a record byte; an offset of -1 changes nothing.
inline void SetRecordByte(uint8_t* record, int offset, uint8_t value) {
    if (offset >= 0) record[offset] = value;
}

// The big-endian 16-bit numbers (counters, year).
inline uint16_t GetBigEndian16(const uint8_t* record, int offset) {
    return static_cast<uint16_t>(record[offset] * 256 + record[offset + 1]);
}
inline void PutBigEndian16(uint8_t* record, int offset, uint16_t value) {
    record[offset] = static_cast<uint8_t>(value >> 8);
    record[offset + 1] = static_cast<uint8_t>(value & 0xFF);
}
