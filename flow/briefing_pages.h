// The briefing's parts, one file each: the ship map, the status panel, the
// two menus, the mission map, equipment change, bullet making and the item
// list. Only the briefing's own files include this header.
#pragma once

#include <cstdint>

#include "flow/briefing.h"

// --- Ship map (briefing_map.cpp) ----------------------------------------------

// Backdrop, the two map halves at the scroll, the visited junctions, the known
// rooms (red once every target is destroyed), the chosen room lit.
void DrawShipMap(const Briefing& b);
// Mission map only, under the frame overlay: the arrows of the directions
// the junction allows, animated through their 18 frames.
void DrawDirectionArrows(Briefing& b);
// Mission map only, over the frame overlay: the chosen room's name plate and,
// for the first heroine, the objective marker with its pulsing ring.
void DrawRoomNamePlate();
void DrawObjectiveMarker(Briefing& b);
// The junction the heroine stands at, as an index of ShipNodes.
int CurrentShipNode();

// --- Status panel (briefing_status.cpp) ------------------------------------------

// Portrait, hit points, detections, incapacitations and targets.
void DrawStatusPanel();

// --- Top menu and equipment menu (briefing_menus.cpp) ------------------------------

void DrawTopMenu();
void DrawEquipmentMenu();
// The frames of a menu page flashing on even counts while it opens or closes.
void DrawMenuFlash(int subScreen, int flashCounter);
void TopMenuInput(Briefing& b, uint32_t pad);
void EquipmentMenuInput(Briefing& b, uint32_t pad);
// Opens or closes a page through its closing phase: the next page opens once
// the current one has flashed or faded out.
void ClosePageTo(Briefing& b, int nextSubScreen);

// --- Mission map (mission_map.cpp) ---------------------------------------------------

// Directions pick the room, confirm sets off for it, cancel returns to the top menu.
void MissionMapInput(Briefing& b, uint32_t pad);
// Entering the mission map from the top menu.
void EnterMissionMap();
// Which directions a junction's exit kind lets her take.
bool ExitAllowsSideways(int exitKind);
bool ExitAllowsUpDown(int exitKind);

// --- Equipment change, bullet making, item list ---------------------------------------

// The page's panels only (the opening and closing fades draw them at alpha).
void DrawEquipmentPanels();
void DrawBulletMakingPanels();
void DrawItemListPanel();
// The page's lists and cursor (answering the keys).
void DrawEquipmentLists(const Briefing& b);
void DrawBulletMakingLists(const Briefing& b);
void DrawItemList();
void EquipmentChangeInput(Briefing& b, uint32_t pad);
void BulletMakingInput(Briefing& b, uint32_t pad);
void ItemListInput(Briefing& b, uint32_t pad);
// Forgets the rounds planned in bullet making.
void ClearBulletPlan(Briefing& b);

// --- Shared drawing (briefing_draw.cpp) --------------------------------------------------

// A count in digit images of the text sheet: one digit at unitsX, two digits
// at tensX and unitsX (shown up to 99).
void DrawCountDigits(int tensX, int unitsX, int y, int count);
// The translucent yellow cursor bar of the lists.
void DrawCursorBar(int x1, int y1, int x2, int y2);
// A list's mark beside the chosen entry.
void DrawChosenMark(int x, int y);
