/*
 * Loads the label font, then runs each interface sheet drawer in turn and reports whether every
 * one of them wrote its sheets.
 */
#include "tools/artgen/art.h"
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/text.h"

#include <cstdio>

namespace art {

// Logo, title, menus, briefing, status panels, pause rings, editor panels,
// message windows and the story pictures.
bool DrawInterfaceArt(const ArtContext& ctx) {
    // Without the font nothing is drawn and the whole group fails at once.
    if (!ui::LoadLabelFont(ctx.fontPath)) {
        std::fprintf(stderr, "artgen: interface art needs the label font\n");
        return false;
    }
    bool ok = true;
    // Putting ok after && means a failed drawer never skips the ones after it; the result is false
    // if any one failed.
    ok = ui::DrawLogoSheet(ctx) && ok;
    ok = ui::DrawTitleSheets(ctx) && ok;
    ok = ui::DrawMenuFrameSheet(ctx) && ok;
    ok = ui::DrawBriefingMapSheets(ctx) && ok;
    ok = ui::DrawBriefingPanelSheets(ctx) && ok;
    ok = ui::DrawStatusSheets(ctx) && ok;
    ok = ui::DrawPauseRingSheet(ctx) && ok;
    ok = ui::DrawResultSheet(ctx) && ok;
    ok = ui::DrawMenuScreenSheets(ctx) && ok;
    ok = ui::DrawOptionSheets(ctx) && ok;
    ok = ui::DrawEditorSheets(ctx) && ok;
    ok = ui::DrawMessageWindowSheets(ctx) && ok;
    ok = ui::DrawStoryScenerySheets(ctx) && ok;
    ok = ui::DrawAircraftSheets(ctx) && ok;
    ok = ui::DrawStaffRollSheets(ctx) && ok;
    return ok;
}

}  // namespace art
