// The interface group's sheets, one function per file or family of files.
// Each writes its sheets through FinishSheet and returns false on a failed
// write.
#pragma once

#include "tools/artgen/art.h"

namespace art::ui {

bool DrawLogoSheet(const ArtContext& ctx);          // gsx/ef_01.png
bool DrawTitleSheets(const ArtContext& ctx);        // title picture, title lines, goggles
bool DrawMenuFrameSheet(const ArtContext& ctx);     // gsx/briefing11.png
bool DrawBriefingMapSheets(const ArtContext& ctx);  // map halves, markers, arrows
bool DrawBriefingPanelSheets(const ArtContext& ctx);  // backdrop, lines, names, panels
bool DrawStatusSheets(const ArtContext& ctx);       // interface sheet, numbers, ring backdrop
bool DrawPauseRingSheet(const ArtContext& ctx);     // patch/pause_w.png
bool DrawResultSheet(const ArtContext& ctx);        // gsx/result.png
bool DrawMenuScreenSheets(const ArtContext& ctx);   // save slots, select lines, loading, backdrop
bool DrawOptionSheets(const ArtContext& ctx);       // customise and key screens
bool DrawEditorSheets(const ArtContext& ctx);       // editor panels, start markers, pointers
bool DrawMessageWindowSheets(const ArtContext& ctx);  // evx/etc1.png, evx/etc2.png
bool DrawStoryScenerySheets(const ArtContext& ctx);   // shrine, moon, wind, ending sky
bool DrawAircraftSheets(const ArtContext& ctx);       // glider and helicopter
bool DrawStaffRollSheets(const ArtContext& ctx);      // credit pages and pictures

}  // namespace art::ui
