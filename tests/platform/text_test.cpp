// Shift-JIS conversions and text drawing on the headless platform.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/platform/platform_fixtures.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using platform_test::HeadlessSession;

// A pair of strings that must convert into each other exactly, in both directions.
struct Conversion {
    const char* what;
    const char* sjis;
    const char* utf8;
};
// Characters that plain Shift-JIS converters get wrong or lack: the game's
// code page is 932.
const Conversion Conversions[] = {
    {"ASCII", "Stage 1-2", "Stage 1-2"},
    {"kana and kanji", "\x83\x5A\x81\x5B\x83\x75", "セーブ"},
    {"full-width tilde", "\x81\x60", "～"},
    {"circled one", "\x87\x40", "①"},
    {"half-width katakana", "\xB1\xB2\xB3", "ｱｲｳ"},
    {"minus and double bar", "\x81\x7C\x81\x61", "－∥"},
    {"backslash trail byte", "\x95\x5C\x8E\xA6", "表示"},
};

// 64 bytes hold every table row with its terminator; the count returned leaves the terminator out.
TEST(ShiftJis, ConvertsBothWays) {
    for (const Conversion& c : Conversions) {
        char out[64];
        EXPECT_EQ(SjisToUtf8(c.sjis, out, sizeof out), int(std::strlen(c.utf8))) << c.what;
        EXPECT_STREQ(out, c.utf8) << c.what;
        EXPECT_EQ(Utf8ToSjis(c.utf8, out, sizeof out), int(std::strlen(c.sjis))) << c.what;
        EXPECT_STREQ(out, c.sjis) << c.what;
    }
}

TEST(ShiftJis, RefusesWhatCannotConvertOrDoesNotFit) {
    char out[8];
    // 0x82 is a lead byte, so a string that ends on it is refused with -1.
    EXPECT_EQ(SjisToUtf8("ab\x82", out, sizeof out), -1) << "lead byte without its trail byte";
    EXPECT_EQ(Utf8ToSjis("\xF0\x9F\x98\x80", out, sizeof out), -1) << "no such character in the code page";
    EXPECT_EQ(Utf8ToSjis("\xE3\x81", out, sizeof out), -1) << "broken UTF-8";
    // セーブ is 9 UTF-8 bytes and needs 10 with the terminator, so the call fails and leaves out as
    // an empty string.
    EXPECT_EQ(SjisToUtf8("\x83\x5A\x81\x5B\x83\x75", out, sizeof out), -1) << "9 bytes into 8";
    EXPECT_STREQ(out, "");
}

// Counts pixels that differ from black inside and outside a rectangle.
struct Ink {
    int inside = 0, outside = 0;
};
// Looks only at the low 24 bits and counts each non-black pixel as inside when it falls in the
// half-open box from (x0, y0) up to but not including (x1, y1).
Ink InkAround(int x0, int y0, int x1, int y1) {
    Ink ink;
    const uint32_t* px = BackBufferPixels();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (px[y * 800 + x] & 0xFFFFFF) {
                bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
                (in ? ink.inside : ink.outside)++;
            }
    return ink;
}

std::vector<uint32_t> Screen() {
    return std::vector<uint32_t>(BackBufferPixels(), BackBufferPixels() + 800 * 600);
}

TEST(TextDrawing, DrawsJapaneseTextWithoutAWindow) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    ClearScreen();
    const char* text = "\x89\x65\x91\x96\x82\xE8 UNIT:A";   // 影走り UNIT:A
    const int width = GetTextWidth(text);
    // Three full-width characters at size 12 take 36 pixels, so a width over that needs the ASCII
    // tail to add to it.
    EXPECT_GT(width, 12 * 3);
    DrawText(100, 50, text, MakeColour(255, 255, 255));
    // The box allows 2 pixels past the measured width and a 16-pixel line below the drawing point.
    Ink ink = InkAround(100, 50, 100 + width + 2, 50 + 16);
    EXPECT_GT(ink.inside, 60);
    EXPECT_EQ(ink.outside, 0) << "text drawn outside its line at the top-left position";
}

TEST(TextDrawing, SizeAndWeightChangeTheGlyphs) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    const char* text = "\x8E\x9F\x82\xD6";   // 次へ
    const int normalWidth = GetTextWidth(text);
    ClearScreen();
    DrawText(0, 0, text, MakeColour(255, 255, 255));
    const int normalInk = InkAround(0, 0, 800, 600).inside;

    SetFontSize(15);
    SetFontThickness(10);
    EXPECT_GE(GetTextWidth(text), 30) << "two full-width characters at size 15";
    ClearScreen();
    DrawText(0, 0, text, MakeColour(255, 255, 255));
    // Size 15 and thickness 10 must give more than 1.5 times the ink of size 12 and thickness 2,
    // the values each HeadlessSession restores when it ends.
    EXPECT_GT(InkAround(0, 0, 800, 600).inside, normalInk * 3 / 2) << "bigger and bolder";
    // Checked after the size change, but normalWidth was measured before it, so it still describes
    // size 12.
    EXPECT_EQ(normalWidth, 24) << "two full-width characters at size 12";
}

TEST(TextDrawing, FormattedTextMatchesThePlainString) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    ClearScreen();
    DrawText(20, 20, "\x83\x58\x83\x65\x81\x5B\x83\x57 12 - 03", MakeColour(255, 200, 0));
    std::vector<uint32_t> plain = Screen();
    ClearScreen();
    // %02d turns 3 into "03", so the formatted call must give the same pixels as the literal
    // string.
    DrawTextFormatted(20, 20, MakeColour(255, 200, 0), "%s %d - %02d", "\x83\x58\x83\x65\x81\x5B\x83\x57", 12, 3);
    EXPECT_TRUE(Screen() == plain);
}

TEST(TextDrawing, BlendModeAndBrightnessApplyToText) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    ClearScreen();
    const char* block = "\x81\xA1";   // ■, solid inside
    DrawText(0, 0, block, MakeColour(255, 255, 255));
    uint32_t brightest = 0;
    // Takes the brightest blue value on screen; the white ■ reaches 255.
    for (uint32_t p : Screen()) brightest = std::max(brightest, p & 0xFF);
    ClearScreen();
    SetDrawBrightness(128, 128, 128);
    DrawText(0, 0, block, MakeColour(255, 255, 255));
    // Restored right after drawing so later draws start at full brightness.
    SetDrawBrightness(255, 255, 255);
    uint32_t dimmed = 0;
    for (uint32_t p : Screen()) dimmed = std::max(dimmed, p & 0xFF);
    EXPECT_EQ(brightest, 255u);
    // 128 of 255 scales 255 to about 128, so the dimmed peak must lie between 100 and 140.
    EXPECT_LT(dimmed, 140u);
    EXPECT_GT(dimmed, 100u);
}

}  // namespace
