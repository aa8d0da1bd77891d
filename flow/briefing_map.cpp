// The ship map of the briefing: the two map halves, the junctions she has
// reached, the rooms she knows, the direction arrows of the mission map and
// the objective marker.
#include "flow/briefing.h"
#include "flow/briefing_pages.h"
#include "flow/ship_map.h"
#include "flow/title.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/save_record.h"

namespace {

// A rectangle on an image sheet: source x and y, then width and height.
struct Region {
    int x, y, w, h;
};

// Junction icons on the status panel sheet, by icon kind.
constexpr Region NodeIcons[8] = {
    {0, 128, 7, 7},    {0, 137, 7, 59},  {9, 137, 7, 89},    {18, 137, 20, 7},
    {18, 146, 7, 20},  {18, 168, 58, 29}, {18, 199, 234, 44}, {78, 137, 7, 44},
};
// Room markers on the same sheet, by marker kind; the lit variant of each
// lies 128 pixels further right.
constexpr Region RoomMarkers[8] = {
    {0, 0, 40, 25},  {40, 0, 60, 25},  {0, 25, 80, 25}, {0, 50, 40, 50},
    {40, 50, 43, 35}, {83, 25, 25, 60}, {40, 85, 60, 43}, {0, 100, 30, 20},
};
// DrawRoomMarker adds this to the source x when lit is set.
constexpr int LitMarkerShift = 128;

// arrowFrame cycles 0..17; DrawArrow takes frames 0..11 from the direction's row and 12..17 from
// the row below it.
constexpr int ArrowFrames = 18;
// pulseCounter cycles 0..39, so the ring count climbs 0..19 and then falls back 20..1.
constexpr int PulseFrames = 40;

// Direction arrows on the arrow sheet: a row per direction, frames 12..17
// on the row 20 pixels below.
enum ArrowRow { ArrowUp = 0, ArrowDown = 40, ArrowLeft = 80, ArrowRight = 120 };

void DrawNodeIcon(int node) {
    const ShipNode& n = ShipNodes[node];
    // The mask keeps any icon value within the eight NodeIcons entries.
    const Region& r = NodeIcons[n.icon & 7];
    DrawImageRegion(ScrollX + n.x, n.y, r.x, r.y, r.w, r.h, SceneImage[ImgStatusPanel], 1, 0);
}

void DrawVisitedNodes() {
    SetBlendMode(BlendAdd, 196);
    for (int node = 0; node < ShipNodeCount; ++node)
        if (SavedProgress[SaveNodesVisitedFirst + node]) DrawNodeIcon(node);
    // Where she stands shines, visited or not.
    SetBlendMode(BlendAdd, 255);
    // Drawing the same icon twice under additive blending adds its colour twice, so the junction
    // where she stands outshines the visited ones drawn at 196.
    DrawNodeIcon(CurrentShipNode());
    DrawNodeIcon(CurrentShipNode());
    SetBlendMode(BlendOpaque, 0);
}

void DrawRoomMarker(int room, bool lit) {
    const ShipRoom& s = ShipRooms[room];
    const Region& r = RoomMarkers[s.markerKind & 7];
    DrawImageRegion(ScrollX + s.markerX, s.markerY, r.x + (lit ? LitMarkerShift : 0), r.y, r.w, r.h,
                    SceneImage[ImgStatusPanel], 1, 0);
}

void DrawKnownRooms(const Briefing& b) {
    for (int room = 0; room < ShipRoomCount; ++room) {
        uint8_t state = SavedProgress[SaveRoomStatesFirst + room];
        if (state == RoomHidden) continue;
        // Cleared rooms get a red tint; brightness is reset after each marker so the tint never
        // carries over to the next room.
        if (state == RoomAllTargetsDestroyed) SetDrawBrightness(255, 128, 128);
        DrawRoomMarker(room, false);
        SetDrawBrightness(255, 255, 255);
    }
    int chosen = ShipRoomIndex(AreaNo, RoomNo);
    // The room she is in is drawn again with its lit cell once the mission map has a destination
    // picked.
    if (b.destinationChosen && chosen >= 0) DrawRoomMarker(chosen, true);
}

void DrawArrow(int x, int y, ArrowRow row, int frame) {
    // Frame 14, for example, gives sourceX 40 and sourceY row + 20.
    int sourceX = frame < 12 ? 20 * frame : 20 * (frame - 12);
    int sourceY = row + (frame < 12 ? 0 : 20);
    DrawImageRegion(x, y, sourceX, sourceY, 20, 20, SceneImage[ImgCursor], 1, 0);
}

}  // namespace

int CurrentShipNode() {
    // Falls back to node 0 when the mission room is not a junction, so callers can index ShipNodes
    // without checking.
    int node = ShipNodeIndex(MissionArea, MissionRoom);
    return node >= 0 ? node : 0;
}

void DrawShipMap(const Briefing& b) {
    DrawImage(0, 0, SceneImage[ImgBriefingBack], 1);
    DrawImage(ScrollX, ScrollY, SceneImage[ImgBriefing1], 1);
    // The second map half sits 800 pixels to the right of the first, and both move with the
    // scroll.
    DrawImage(ScrollX + 800, ScrollY, SceneImage[ImgBriefing2], 1);
    DrawVisitedNodes();
    DrawKnownRooms(b);
    DrawImageRegion(451, 400, 24, 0, 24, 33, SceneImage[ImgResult], 1, 0);
}

void DrawDirectionArrows(Briefing& b) {
    const ShipNode& n = ShipNodes[CurrentShipNode()];
    const Region& icon = NodeIcons[n.icon & 7];
    int left = ScrollX + n.x, top = n.y;
    // Arrows are 20 pixels square, so subtracting 10 centres them on the icon, and 22 leaves a
    // 2-pixel gap beside it.
    int centreX = left + icon.w / 2, centreY = top + icon.h / 2;
    if (ExitAllowsSideways(n.exitKind)) {
        DrawArrow(left - 22, centreY - 10, ArrowLeft, b.arrowFrame);
        DrawArrow(left + icon.w + 2, centreY - 10, ArrowRight, b.arrowFrame);
    }
    if (ExitAllowsUpDown(n.exitKind)) {
        DrawArrow(centreX - 10, top - 22, ArrowUp, b.arrowFrame);
        DrawArrow(centreX - 10, top + icon.h + 2, ArrowDown, b.arrowFrame);
    }
    // The arrow frame advances once per call, so the animation only runs while this is called
    // every frame.
    b.arrowFrame = (b.arrowFrame + 1) % ArrowFrames;
}

void DrawRoomNamePlate() {
    const int frames = SceneImage[ImgMenuFrames];
    DrawImageRegion(48, 28, 0, 0, 266, 38, frames, 1, 0);
    DrawImageRegion(48, 28, 0, 77, 266, 43, frames, 1, 0);
    BriefingGlow(49, 27);
    int room = ShipRoomIndex(AreaNo, RoomNo);
    // The name is drawn only when the current room appears in ShipRooms.
    if (room >= 0) DrawText(110, 39, ShipRooms[room].name, MakeColour(251, 170, 182));
}

void DrawObjectiveMarker(Briefing& b) {
    if (!b.objectiveShown) return;
    int x = b.markerX + ScrollX, y = b.markerY + ScrollY;
    const int frames = SceneImage[ImgMenuFrames];
    DrawImageRegion(x + 10, y + 10, 412, 381, 96, 37, frames, 1, 0);
    int p = b.pulseCounter;
    // With p = 25, for example, rings = 40 - 25 = 15 faint copies, each adding to the glow.
    int rings = p < PulseFrames / 2 ? p : PulseFrames - p;
    SetBlendMode(BlendAdd, 48);
    for (int i = 0; i < rings; ++i) DrawImageRegion(x, y, 219, 123, 27, 27, frames, 1, 0);
    SetBlendMode(BlendOpaque, 0);
    // Like the arrows, the pulse advances once per call.
    b.pulseCounter = (p + 1) % PulseFrames;
}
