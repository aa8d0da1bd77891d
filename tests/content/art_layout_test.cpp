// The drawn art against the layouts the game draws from.
//
// artgen records every sheet it writes, with the regions the game cuts from
// it, in artgen-layout.txt next to the content folder. Each sheet must have
// the size its manifest line promises (the game's source rectangles assume
// it), every region must lie on the sheet and show something, and a sprite
// sheet must be fully transparent outside its regions: a stray pixel there is
// a piece drawn in the wrong place, which the game would cut off or never show.
#include "tools/content_common/image_io.h"
#include "tools/content_common/manifest.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct LayoutRegion {
    int x, y, w, h;
    std::string name;
};

struct LayoutSheet {
    std::string path;
    int width = 0, height = 0;
    std::vector<LayoutRegion> regions;
};

const std::string ContentDir = KAGE_CONTENT_DIR;

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// "sheet PATH W H" starts a sheet, "region X Y W H NAME..." adds to it.
bool ReadLayout(const std::string& file, std::vector<LayoutSheet>* sheets, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = file + ": cannot open (does the build run artgen?)";
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        if (word == "sheet") {
            LayoutSheet s;
            if (fields >> s.path >> s.width >> s.height) {
                sheets->push_back(s);
                continue;
            }
        } else if (word == "region" && !sheets->empty()) {
            LayoutRegion r;
            if (fields >> r.x >> r.y >> r.w >> r.h) {
                std::getline(fields >> std::ws, r.name);
                sheets->back().regions.push_back(r);
                continue;
            }
        }
        *error = file + ":" + std::to_string(lineNo) + ": cannot read '" + line + "'";
        return false;
    }
    return true;
}

std::map<std::string, content::ManifestEntry> ReadAllManifests(std::string* error) {
    std::vector<content::ManifestEntry> entries;
    std::string dir = std::string(KAGE_SOURCE_DIR) + "/tools/manifest";
    for (const auto& f : std::filesystem::directory_iterator(dir))
        if (f.path().extension() == ".txt" && !content::ReadManifest(f.path().string(), &entries, error))
            return {};
    std::map<std::string, content::ManifestEntry> byPath;
    for (const auto& e : entries) byPath[e.path] = e;
    return byPath;
}

// Width and height from a JPEG's frame header (any SOFn marker), or false.
bool JpegSize(const std::string& file, int* width, int* height) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 9 < b.size()) {
        if (b[i] != 0xFF) return false;
        uint8_t marker = b[i + 1];
        size_t length = (b[i + 2] << 8) | b[i + 3];
        bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                           marker != 0xCC;
        if (frameHeader) {
            *height = (b[i + 5] << 8) | b[i + 6];
            *width = (b[i + 7] << 8) | b[i + 8];
            return true;
        }
        i += 2 + length;
    }
    return false;
}

// Width and height from a BMP's info header, or false.
bool BmpSize(const std::string& file, int* width, int* height) {
    std::ifstream in(file, std::ios::binary);
    uint8_t h[26] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[0] != 'B' || h[1] != 'M') return false;
    auto le32 = [&](int at) {
        return static_cast<int32_t>(h[at] | (h[at + 1] << 8) | (h[at + 2] << 16) |
                                    (static_cast<uint32_t>(h[at + 3]) << 24));
    };
    *width = le32(18);
    *height = le32(22) < 0 ? -le32(22) : le32(22);
    return true;
}

// A decoded PNG; null surface when the file cannot be read.
struct Picture {
    cairo_surface_t* surface = nullptr;
    explicit Picture(const std::string& file) {
        surface = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            surface = nullptr;
        }
    }
    ~Picture() {
        if (surface) cairo_surface_destroy(surface);
    }
    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }
    int Alpha(int x, int y) const {
        if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return 255;
        const uint8_t* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
    }
};

bool RegionShowsSomething(const Picture& p, const LayoutRegion& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (p.Alpha(x, y) > 0) return true;
    return false;
}

// Visible pixels that no region covers: their count, and the first one found.
struct StrayPixels {
    int count = 0;
    int firstX = -1, firstY = -1;
};

StrayPixels FindStrayPixels(const Picture& p, const std::vector<LayoutRegion>& regions) {
    int w = p.Width(), h = p.Height();
    std::vector<uint8_t> covered(static_cast<size_t>(w) * h, 0);
    for (const auto& r : regions)
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, h); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, w); ++x) covered[y * w + x] = 1;
    StrayPixels stray;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!covered[y * w + x] && p.Alpha(x, y) > 0 && stray.count++ == 0) {
                stray.firstX = x;
                stray.firstY = y;
            }
    return stray;
}

class ArtLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        if (!ReadLayout(ContentDir + "/../artgen-layout.txt", &Sheets(), &error)) LayoutError() = error;
        Manifest() = ReadAllManifests(&error);
        if (Manifest().empty()) LayoutError() += error;
    }
    static std::vector<LayoutSheet>& Sheets() {
        static std::vector<LayoutSheet> sheets;
        return sheets;
    }
    static std::map<std::string, content::ManifestEntry>& Manifest() {
        static std::map<std::string, content::ManifestEntry> manifest;
        return manifest;
    }
    static std::string& LayoutError() {
        static std::string error;
        return error;
    }
    void SetUp() override { ASSERT_EQ(LayoutError(), ""); }
};

TEST_F(ArtLayout, EverySheetHasItsManifestSizeOnDisk) {
    ASSERT_FALSE(Sheets().empty());
    std::map<std::string, int> written;
    for (const auto& s : Sheets()) {
        SCOPED_TRACE(s.path);
        EXPECT_EQ(++written[s.path], 1) << "written twice: two groups draw the same file";
        auto entry = Manifest().find(s.path);
        ASSERT_NE(entry, Manifest().end()) << "not listed in any manifest";
        EXPECT_EQ(s.width, entry->second.width) << entry->second.source;
        EXPECT_EQ(s.height, entry->second.height) << entry->second.source;

        std::string file = ContentDir + "/" + s.path;
        int w = -1, h = -1;
        if (EndsWith(s.path, ".jpg")) {
            EXPECT_TRUE(JpegSize(file, &w, &h)) << "unreadable JPEG";
        } else if (EndsWith(s.path, ".bmp")) {
            EXPECT_TRUE(BmpSize(file, &w, &h)) << "unreadable BMP";
        } else {
            Picture p(file);
            ASSERT_NE(p.surface, nullptr) << "unreadable PNG";
            w = p.Width();
            h = p.Height();
        }
        EXPECT_EQ(w, s.width);
        EXPECT_EQ(h, s.height);
    }
}

TEST_F(ArtLayout, RegionsLieOnTheirSheetAndShowSomething) {
    for (const auto& s : Sheets()) {
        SCOPED_TRACE(s.path);
        EXPECT_FALSE(s.regions.empty()) << "a sheet without any region the game draws";
        // Opaque formats (JPEG, BMP) show something everywhere; only PNG pieces can be empty.
        bool png = EndsWith(s.path, ".png");
        std::unique_ptr<Picture> p;
        if (png) p = std::make_unique<Picture>(ContentDir + "/" + s.path);
        bool decoded = p && p->surface && p->Width() == s.width && p->Height() == s.height;
        for (const auto& r : s.regions) {
            SCOPED_TRACE("region '" + r.name + "'");
            EXPECT_FALSE(r.name.empty());
            bool inside = r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= s.width &&
                          r.y + r.h <= s.height;
            EXPECT_TRUE(inside) << r.x << "," << r.y << " " << r.w << "x" << r.h;
            if (inside && decoded) {
                EXPECT_TRUE(RegionShowsSomething(*p, r)) << "fully transparent";
            }
        }
    }
}

TEST_F(ArtLayout, SpriteSheetsAreClearOutsideTheirRegions) {
    for (const auto& s : Sheets()) {
        if (!EndsWith(s.path, ".png")) continue;  // opaque formats are whole pictures
        SCOPED_TRACE(s.path);
        Picture p(ContentDir + "/" + s.path);
        if (!p.surface) continue;  // reported by the size test
        StrayPixels stray = FindStrayPixels(p, s.regions);
        EXPECT_EQ(stray.count, 0) << "visible pixels outside every region, first at (" << stray.firstX
                                  << ", " << stray.firstY << ")";
    }
}

// The checks themselves, on small fixtures: a stray pixel is found, a covered
// one is not, and the JPEG and BMP size readers agree with the shared writer.
TEST(ArtLayoutChecks, FindsAPixelOutsideTheRegionsAndReadsOpaqueSizes) {
    std::string dir = std::filesystem::temp_directory_path() / "art_layout_check";
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 20);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_rectangle(cr, 2, 2, 4, 4);    // inside the region below
    cairo_rectangle(cr, 21, 13, 1, 1);  // outside it
    cairo_fill(cr);
    cairo_destroy(cr);
    ASSERT_TRUE(content::SaveImage(s, dir + "/sheet.png"));
    ASSERT_TRUE(content::SaveImage(s, dir + "/sheet.jpg"));
    ASSERT_TRUE(content::SaveImage(s, dir + "/sheet.bmp"));
    cairo_surface_destroy(s);

    Picture p(dir + "/sheet.png");
    ASSERT_NE(p.surface, nullptr);
    StrayPixels stray = FindStrayPixels(p, {{0, 0, 10, 10, "piece"}});
    EXPECT_EQ(stray.count, 1);
    EXPECT_EQ(stray.firstX, 21);
    EXPECT_EQ(stray.firstY, 13);
    EXPECT_EQ(FindStrayPixels(p, {{0, 0, 10, 10, "piece"}, {20, 12, 3, 3, "dot"}}).count, 0);
    EXPECT_FALSE(RegionShowsSomething(p, {10, 0, 10, 10, "empty"}));

    int w = 0, h = 0;
    EXPECT_TRUE(JpegSize(dir + "/sheet.jpg", &w, &h));
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    w = h = 0;
    EXPECT_TRUE(BmpSize(dir + "/sheet.bmp", &w, &h));
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    std::filesystem::remove_all(dir);
}

}  // namespace
