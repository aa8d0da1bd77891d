// Checks of the character sheets that the shared layout test cannot see:
// where the figures stand in their cells, whether the goggles overlay sits
// on the heroine's head in both costumes, and whether the overlapping face
// cells of the heroine portraits keep out of each other.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface Load(const std::string& path) {
    std::string file = std::string(KAGE_CONTENT_DIR) + "/" + path;
    return Surface(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
}

int Alpha(cairo_surface_t* s, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    return p >> 24;
}

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool Empty() const { return x1 < 0; }
};

// Bounding box of the pixels at least this opaque inside the rectangle.
Box Opaque(cairo_surface_t* s, int x, int y, int w, int h, int minAlpha) {
    Box b;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (Alpha(s, xx, yy) >= minAlpha) {
                b.x0 = std::min(b.x0, xx - x);
                b.y0 = std::min(b.y0, yy - y);
                b.x1 = std::max(b.x1, xx - x);
                b.y1 = std::max(b.y1, yy - y);
            }
    return b;
}

bool Readable(cairo_surface_t* s) { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }

// The game draws a heroine cell at her y - 54 and stands her 38 below her y,
// so her soles belong on row 92 of a cell; some rows are drawn a few pixels
// lower or higher, and their soles move the other way. Soldiers stand on row
// 92 as well (drawn at y - 74, resting 18 below y).
TEST(CharacterArt, SolesRestOnTheRowTheGameExpects) {
    struct Case {
        const char* sheet;
        int x, y;
        int sole;
    } cases[] = {
        {"gsx/ayune1.png", 0, 0, 92},         // standing
        {"patch/kozue1.png", 0, 0, 92},
        {"gsx/ayune1.png", 0, 108, 89},       // running rows are drawn 3 lower
        {"patch/o_kozue1.png", 480, 216, 89},
        {"gsx/ayune2.png", 0, 0, 92},         // sneaking, raised 0..4 by column
        {"gsx/ayune2.png", 480, 0, 96},
        {"gsx/m_ayune2.png", 360, 108, 95},
        {"gsx/ayune2.png", 0, 540, 92},       // aiming
        {"gsx/ayune3.png", 240, 864, 92},     // the box, bobbing by column
        {"gsx/ayune3.png", 0, 864, 94},
        {"gsx/enemy_01.png", 0, 0, 92},       // soldier standing
        {"gsx/enemy_01.png", 120, 108, 92},   // walking, drawn 0..2 lower
        {"gsx/enemy_03.png", 360, 108, 90},
        {"gsx/enemy_02.png", 0, 324, 92},     // firing a carried weapon
    };
    for (const Case& c : cases) {
        Surface s = Load(c.sheet);
        ASSERT_TRUE(Readable(s.get())) << c.sheet;
        Box b = Opaque(s.get(), c.x, c.y, 120, 108, 128);
        ASSERT_FALSE(b.Empty()) << c.sheet << " cell " << c.x << "," << c.y;
        // the last solid row of the soles is the line or the row above it
        EXPECT_GE(b.y1, c.sole - 1) << c.sheet << " cell " << c.x << "," << c.y;
        EXPECT_LE(b.y1, c.sole) << c.sheet << " cell " << c.x << "," << c.y;
    }
}

// One goggles sheet serves both costumes of a heroine: in every cell the
// goggles must lie on the figure of either costume.
TEST(CharacterArt, GogglesSitOnTheHeroineInBothCostumes) {
    struct Set {
        const char* goggles;
        const char* costumes[2];
    } sets[] = {
        {"gsx/g_ayune1.png", {"gsx/ayune1.png", "patch/m_ayune1.png"}},
        {"gsx/g_ayune2.png", {"gsx/ayune2.png", "gsx/m_ayune2.png"}},
        {"gsx/g_ayune3.png", {"gsx/ayune3.png", "gsx/m_ayune3.png"}},
        {"gsx/g_kozue1.png", {"patch/kozue1.png", "patch/o_kozue1.png"}},
        {"gsx/g_kozue2.png", {"gsx/kozue2.png", "gsx/o_kozue2.png"}},
        {"gsx/g_kozue3.png", {"gsx/kozue3.png", "gsx/o_kozue3.png"}},
    };
    for (const Set& set : sets) {
        Surface g = Load(set.goggles);
        ASSERT_TRUE(Readable(g.get())) << set.goggles;
        Surface figures[2] = {Load(set.costumes[0]), Load(set.costumes[1])};
        for (int k = 0; k < 2; ++k) ASSERT_TRUE(Readable(figures[k].get())) << set.costumes[k];
        int cells = 0;
        for (int y = 0; y + 108 <= cairo_image_surface_get_height(g.get()); y += 108)
            for (int x = 0; x + 120 <= 960; x += 120) {
                Box gb = Opaque(g.get(), x, y, 120, 108, 128);
                if (gb.Empty()) continue;
                ++cells;
                for (int k = 0; k < 2; ++k) {
                    const char* costume = set.costumes[k];
                    Box fb = Opaque(figures[k].get(), x, y, 120, 108, 128);
                    ASSERT_FALSE(fb.Empty()) << costume << " has no figure under the goggles at " << x << "," << y;
                    // the goggles stand out of the head by a few pixels at most
                    EXPECT_GE(gb.x0, fb.x0 - 5) << costume << " cell " << x << "," << y;
                    EXPECT_LE(gb.x1, fb.x1 + 5) << costume << " cell " << x << "," << y;
                    EXPECT_GE(gb.y0, fb.y0 - 3) << costume << " cell " << x << "," << y;
                    EXPECT_LE(gb.y1, fb.y0 + 40) << costume << " cell " << x << "," << y << ": goggles below the head";
                }
            }
        EXPECT_GT(cells, 10) << set.goggles;
    }
}

// The heroine portraits' face cells overlap their neighbours (a face is cut
// 288 wide at x 0 and 270 wide from x 270; the fourth face from x 280 beside
// the body; the character select cuts 290 wide). The shared strips must stay
// empty, or a face would show a sliver of the next one.
TEST(CharacterArt, PortraitFaceCellsKeepOutOfEachOther) {
    struct Strip {
        int x, y, w, h;
    } strips[] = {
        {270, 0, 20, 255},   // first and second face, and the character select
        {280, 255, 10, 345}, // the fourth face and the select beside the body
        {540, 270, 10, 255}, // fourth and fifth face
    };
    for (const char* path : {"evx/ayune.png", "evx/kozue.png"}) {
        Surface s = Load(path);
        ASSERT_TRUE(Readable(s.get())) << path;
        for (const Strip& st : strips) {
            Box b = Opaque(s.get(), st.x, st.y, st.w, st.h, 1);
            EXPECT_TRUE(b.Empty()) << path << ": pixels in the shared strip at " << st.x << "," << st.y;
        }
    }
}

}  // namespace
