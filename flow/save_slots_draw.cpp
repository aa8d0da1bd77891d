// Drawing the save screen: the slot panels, a slot's menu, the delete
// confirmation and the fades (which also move the screen on when they end).
#include "flow/save_slots.h"

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"

namespace {

// The fades move fade by 10 per frame, so from 0 it passes FadeDone when it reaches 260, on the
// 26th frame.
constexpr int FadeStep = 10;
constexpr int FadeDone = 250;
constexpr int SlotPitch = 160;     // vertical distance between two slot panels

// These names are indexed by the record's mission area; DrawSlotContents shows no name for a value
// of 8 or more.
const char* const AreaNames[8] = {
    " 船尾甲板", " 船尾・一般区画 ", " 連絡橋～管制区画", " 通気口～制御区画",
    " 貨物区画", " 研究区画", " 動力区画", " 船首区画",
};
const char* const SlotMenuTexts[3] = {"開始", "消去", "戻る"};
const char* const DeleteChoiceTexts[2] = {"は　い", "いいえ"};

uint32_t Blue() { return MakeColour(9, 176, 254); }
uint32_t White() { return MakeColour(255, 255, 255); }

// The alpha is clamped to 0..255, so callers may pass raw fade values.
void DrawBlack(int alpha) {
    SetBlendMode(BlendAlpha, alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    SetBlendMode(BlendOpaque, 0);
}

// Drawing the same text a second time with additive blending brightens it; this marks the
// highlighted entry.
void DrawTextAgainAdditive(int x, int y, const char* text, uint32_t colour) {
    SetBlendMode(BlendAdd, 144);
    DrawText(x, y, text, colour);
    SetBlendMode(BlendOpaque, 0);
}

// The translucent yellow bar behind the chosen entry of a small menu; now
// and then it is drawn twice, so it flickers.
void DrawChoiceBar(int top, int bottom) {
    SetBlendMode(BlendAlpha, 96);
    DrawRect(465, top, 608, bottom, MakeColour(255, 255, 0), 1);
    if (Random(5) == 0) DrawRect(465, top, 608, bottom, MakeColour(255, 255, 0), 1);
    SetBlendMode(BlendOpaque, 0);
}

// Portrait column of the start menu sheet: first heroine in her two
// costumes, then the second heroine in hers.
int PortraitColumn(const SlotSummary& s) {
    // Portraits are 120 wide. For example, the second heroine in costume 1 starts at 240 + 120 =
    // 360.
    return (s.heroine ? 240 : 0) + (s.record[SaveCostume] ? 120 : 0);
}

void DrawSlotContents(const SlotSummary& s, int y0, int menuSheet) {
    DrawImageRegion(152, y0 + 20, PortraitColumn(s), 404, 120, 108, menuSheet, 1, 0);
    // The year is rebuilt from its two big-endian bytes, the way WriteSaveData stores it.
    DrawTextFormatted(282, y0 + 40, White(), "%d/%d/%d  %d:%2d", s.date[0] * 256 + s.date[1], s.date[2],
                      s.date[3], s.date[4], s.date[5]);
    DrawText(282, y0 + 65, "位置　　：", Blue());
    uint8_t area = s.record[SaveMissionArea];
    if (area < 8) DrawText(342, y0 + 65, AreaNames[area], White());
    DrawText(282, y0 + 90, "難易度　：", Blue());
    DrawText(282, y0 + 90, s.difficulty == 0 ? " 　　　　　ノーマル" : " 　　　　　ハード", White());
    DrawText(482, y0 + 40, "発覚回数　　：", Blue());
    DrawText(482, y0 + 65, "戦闘不能回数：", Blue());
    DrawText(482, y0 + 90, "標的破壊数　：", Blue());
    DrawTextFormatted(577, y0 + 40, White(), "%d", s.timesDetected);
    DrawTextFormatted(577, y0 + 65, White(), "%d", s.timesIncapacitated);
    DrawTextFormatted(577, y0 + 90, White(), "%d", s.targets);
}

}  // namespace

// Layers are drawn back to front, with the fade last so that it covers everything, the open menu
// included.
void SaveSlots::Draw() {
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    DrawImage(0, 0, backdrop, 1);
    DrawImageRegion(230, 20, 185, 200, 327, 54, frameSheet, 1, 0);
    DrawImageRegion(325, 34, 210, 136, 141, 31, menuSheet, 1, 0);
    for (int i = 0; i < SaveSlotCount; ++i) DrawImageRegion(150, 108 + SlotPitch * i, 0, 0, 512, 122, menuSheet, 1, 0);
    for (int i = 0; i < SaveSlotCount; ++i) DrawSlot(i);
    if (phase == SaveSlotMenu) DrawSlotMenu();
    if (phase == SaveConfirmDelete) DrawDeleteConfirmation();
    DrawFade();
}

void SaveSlots::DrawSlot(int i) {
    // Each slot's tabs sit 10 pixels above its panel, which starts at 108 + 160 * i.
    int y0 = 98 + SlotPitch * i;
    bool highlighted = i == MenuCursor;
    // The highlighted slot takes its tabs from row 77 of the frame sheet. Its additive glow is
    // redrawn a random number of times each frame, so it flickers.
    int v = highlighted ? 77 : 0;
    DrawImageRegion(132, y0, 0, v, 100, 43, frameSheet, 1, 0);
    DrawImageRegion(232, y0, 175, v, 90, 43, frameSheet, 1, 0);
    if (highlighted) {
        int flickers = Random(4) + 1;
        SetBlendMode(BlendAdd, 96);
        for (int n = 0; n < flickers; ++n) {
            DrawImageRegion(132, y0, 245, 157, 100, 38, frameSheet, 1, 0);
            DrawImageRegion(232, y0, 420, 157, 90, 38, frameSheet, 1, 0);
        }
        SetBlendMode(BlendOpaque, 0);
    }
    DrawTextFormatted(217, 109 + SlotPitch * i, Blue(), "Data - %d", i + 1);
    if (highlighted) {
        SetBlendMode(BlendAdd, 144);
        DrawTextFormatted(217, 109 + SlotPitch * i, Blue(), "Data - %d", i + 1);
        SetBlendMode(BlendOpaque, 0);
    }
    if (SlotInUse(slots[i])) {
        DrawSlotContents(slots[i], y0, menuSheet);
    } else {
        DrawText(357, y0 + 65, "--- No Data ---", Blue());
    }
}

void SaveSlots::DrawSlotMenu() {
    int s = MenuCursor;
    // The box follows the highlighted slot at the panels' 160-pixel pitch, with entries 23 pixels
    // apart. For slot 1, row 2, the bar spans 368 to 386.
    int top = 160 * s;
    DrawImageRegion(450, 140 + top, 6, 130, 178, 110, menuSheet, 1, 0);
    DrawChoiceBar(162 + top + 23 * MenuRow, 180 + top + 23 * MenuRow);
    for (int j = 0; j < 3; ++j) DrawText(523, 165 + top + 23 * j, SlotMenuTexts[j], Blue());
    // For an empty slot, the delete entry is drawn again in grey over the blue one.
    if (!SlotInUse(slots[s])) DrawText(523, 165 + top + 23 * SlotMenuDelete, SlotMenuTexts[SlotMenuDelete], MakeColour(96, 96, 96));
    // The range check keeps MenuRow from indexing past the three texts.
    if (MenuRow >= 0 && MenuRow < 3) DrawTextAgainAdditive(523, 165 + top + 23 * MenuRow, SlotMenuTexts[MenuRow], Blue());
}

void SaveSlots::DrawDeleteConfirmation() {
    int top = 160 * MenuCursor;
    DrawImageRegion(450, 140 + top, 6, 130, 178, 110, menuSheet, 1, 0);
    // The bar starts 23 pixels lower than in the slot menu because the first line holds the
    // warning text.
    DrawChoiceBar(185 + top + 23 * MenuRow, 203 + top + 23 * MenuRow);
    DrawText(480, 165 + top, "データを消去します", MakeColour(255, 96, 96));
    for (int k = 0; k < 2; ++k) DrawText(515, 188 + top + 23 * k, DeleteChoiceTexts[k], Blue());
    if (MenuRow >= 0 && MenuRow < 2) DrawTextAgainAdditive(515, 188 + top + 23 * MenuRow, DeleteChoiceTexts[MenuRow], Blue());
}

void SaveSlots::DrawFade() {
    switch (phase) {
    case SaveFadeIn:
        DrawBlack(255 - fade);
        fade += FadeStep;
        // The last alpha drawn is 5; fade then reaches 260 and the slot choice begins.
        if (fade > FadeDone) phase = SaveChooseSlot;
        break;
    case SaveFadeToTitle:
    case SaveFadeToStart:
        DrawBlack(fade);
        fade += FadeStep;
        if (fade <= FadeDone) break;
        // By now the screen is fully black. The title resets the cursor, and the start phase
        // leaves the loading picture on a black frame.
        if (phase == SaveFadeToTitle) {
            MenuCursor = 0;
            SwitchScene(SceneTitle);
        } else {
            phase = SaveStart;
            DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
            DrawImage(520, 420, LoadingPicture, 1);
        }
        break;
    default:
        break;
    }
}
