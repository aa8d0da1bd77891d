// The stage settings' value plates beside their buttons, with the stage's
// size, atmosphere, darkness and starting rounds written on them.
#include "editor/editor_palettes.h"
#include "editor/editor_state.h"
#include "editor/stage_settings.h"
#include "platform/platform.h"
#include "player/weapons.h"

namespace {

// A plate from the panel sheet; the hovered one glows and gets its hover piece on top.
struct Plate {
    int width, sourceY;             // the plate as it always stands
    int hoverWidth, hoverSourceY;   // the glow and the hover piece drawn over it
};
constexpr Plate ValuePlate{269, 118, 269, 168};
constexpr Plate AmmoPlate{250, 216, 269, 266};
constexpr Plate SecondEpisodeAmmoPlate{170, 216, 170, 266};

void DrawPlate(const StageEditor& editor, const Plate& p, int x, int y, bool hovered) {
    DrawImageRegion(x, y, 0, p.sourceY, p.width, 36, editor.panelSheet, 1, 0);
    if (!hovered) return;
    SetBlendMode(BlendAdd, 168);
    DrawImageRegion(x, y, 0, p.sourceY, p.hoverWidth, 36, editor.panelSheet, 1, 0);
    SetBlendMode(BlendOpaque, 0);
    DrawImageRegion(x, y, 0, p.hoverSourceY, p.hoverWidth, 36, editor.panelSheet, 1, 0);
}

void DrawPlates(const StageEditor& editor, int ammoTypes) {
    for (int i = 0; i < 4; ++i)
        DrawPlate(editor, ValuePlate, 237, 30 * i + 25, editor.hoveredId == SettingsWidthId + i);
    for (int type = 0; type < ammoTypes; ++type) {
        bool hovered = editor.hoveredId == SettingsAmmoIdBase + type;
        int y = 35 * (type % FirstEpisodeAmmoTypes) + 250;
        if (type < FirstEpisodeAmmoTypes) DrawPlate(editor, AmmoPlate, 207, y, hovered);
        else DrawPlate(editor, SecondEpisodeAmmoPlate, 607, y, hovered);
    }
}

void DrawValues(const StageEditor& editor, int ammoTypes) {
    uint32_t white = MakeColour(255, 255, 255);
    DrawTextFormatted(330, 36, white, "%d", EditorStageWidth);
    DrawTextFormatted(330, 66, white, "%d", EditorStageHeight);
    DrawTextFormatted(330, 96, white, "ステージ %d", editor.atmosphere + 1);
    DrawTextFormatted(330, 126, white, "%s", editor.darkness ? "暗闇ON" : "暗闇OFF");
    for (int type = 0; type < ammoTypes; ++type) {
        int x = type < FirstEpisodeAmmoTypes ? 280 : 680;
        DrawTextFormatted(x, 35 * (type % FirstEpisodeAmmoTypes) + 261, white, "%2d 発", editor.ammoCounts[type]);
    }
}

}  // namespace

void DrawStageSettings(const StageEditor& editor) {
    int ammoTypes = SecondEpisodeUnlocked() ? AmmoTypeCount : FirstEpisodeAmmoTypes;
    DrawPlates(editor, ammoTypes);
    DrawValues(editor, ammoTypes);
}
