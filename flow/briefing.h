// The briefing between rooms: the ship map with the rooms she knows and the
// junction where she stands, the top menu, the mission map that picks the
// next room, equipment change, bullet making, the item list and the status
// panel. It saves to the slot on arrival (when auto-save is on) and sends
// her to the chosen room's arrival door.
#pragma once

#include <cstdint>

// The briefing's pages (SceneSubState while the briefing runs).
enum BriefingSubScreen {
    BriefingTopMenu = 0,
    BriefingMissionMap = 1,
    BriefingEquipmentMenu = 2,
    BriefingEquipmentChange = 3,
    BriefingBulletMaking = 4,
    BriefingItemList = 5,
};

// The phase of the current page (SceneInitDone while the briefing runs).
enum BriefingPhase {
    BriefingSetUp = 0,       // the scene's one-time set-up is still to run
    BriefingOpening = 1,     // the menus flash in, the panels fade in
    BriefingClosing = 2,     // the menus flash out, the panels fade out
    BriefingInteractive = 3, // drawn and answering the keys
};

// Materials used in bullet making (the first four material kinds).
constexpr int BulletMaterialKinds = 4;

class Briefing {
public:
    // Opening the briefing: a leftover character select ends, the heroine's
    // door freeze is lifted, and the loading picture fills the screen until
    // the set-up runs.
    Briefing();

    // The scene-12 frame.
    void Update(uint32_t pad);

    int markerX = 0, markerY = 0;  // map position of the objective room's marker
    uint8_t objectiveShown = 0;    // the objective names a room of the map
    int pulseCounter = 0;          // 0..39: the objective ring's pulse
    int16_t flashCounter = 0;      // frames of a menu's opening or closing flash
    uint8_t nextSubScreen = 0;     // page to open once the current one has closed
    uint8_t equipmentList = 0;     // equipment change: 0 ammunition list, 1 gadget list
    uint8_t destinationChosen = 0; // the mission map has a room picked
    int arrowFrame = 0;            // 0..17: the mission map's direction arrows
    int16_t roundsToMake = 0;      // bullet making: rounds added so far
    int16_t materialCost[BulletMaterialKinds] = {};  // and what they cost
};
