// The SSE2 and AVX2 row blenders against the scalar reference: random draws
// of every kind (random images, positions, regions, modes, parameters,
// brightness) on a random back buffer must give the same pixels bit for bit,
// and the row blenders must agree on every alpha and channel value. Each fast
// path is checked on its own; one this CPU cannot run is skipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/compositor.h"
#include "platform/platform.h"

namespace {

using namespace platform_internal;

constexpr int ScreenPixels = ScreenWidth * ScreenHeight;

class FastPathTest : public ::testing::TestWithParam<RowPath> {
protected:
    void SetUp() override {
        if (!RowPathAvailable(GetParam())) GTEST_SKIP() << "this CPU has no " << RowPathName(GetParam());
        ReleaseAllImages();
        ResetDrawState();
        rng_.seed(20240611);
        MakeImages();
    }
    void TearDown() override {
        ReleaseAllImages();
        ResetDrawState();
        UseReferenceBlitters(false);
    }

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }

    // Draws over `start` with the row path under test, then again with the
    // reference blitters (whose picture stays in the back buffer). Returns the
    // first pixel where the two differ, or "" when they agree everywhere.
    std::string FirstPixelApart(const std::vector<uint32_t>& start, const std::function<void()>& draw) {
        std::vector<uint32_t> fast(ScreenPixels);
        std::copy(start.begin(), start.end(), BackBuffer());
        UseRowPath(GetParam());
        draw();
        std::copy(BackBuffer(), BackBuffer() + ScreenPixels, fast.begin());
        std::copy(start.begin(), start.end(), BackBuffer());
        UseReferenceBlitters(true);
        draw();
        const uint32_t* reference = BackBufferPixels();
        for (int i = 0; i < ScreenPixels; ++i) {
            if (fast[i] == reference[i]) continue;
            std::ostringstream apart;
            apart << "pixel " << i % ScreenWidth << "," << i / ScreenWidth << " fast 0x" << std::hex << fast[i]
                  << " reference 0x" << reference[i];
            return apart.str();
        }
        return "";
    }

    // Parameters and channel values near the edges of the rounding are the
    // interesting ones, so they come up often.
    int ByteValue() {
        static const int edges[] = {0, 1, 2, 127, 128, 129, 254, 255};
        return Chance(40) ? edges[Uniform(0, 7)] : Uniform(0, 255);
    }

    void AddImage(int width, int height, const std::function<uint32_t(int, int)>& pixel) {
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = pixel(x, y);
        images_.push_back(RegisterImage(width, height, pixels.data()));
        sizes_.push_back({width, height});
    }

    void MakeImages() {
        auto colour = [this] { return static_cast<uint32_t>(Uniform(0, 0xFFFFFF)); };
        auto alpha = [](uint32_t a) { return a << 24; };
        AddImage(1, 1, [&](int, int) { return alpha(ByteValue()) | colour(); });
        AddImage(7, 3, [&](int, int) { return alpha(ByteValue()) | colour(); });
        // A tile: opaque with transparent holes.
        AddImage(40, 40, [&](int x, int y) { return alpha((x / 5 + y / 7) % 3 ? 255 : 0) | colour(); });
        // A sprite: transparent surround, opaque body, soft edges.
        AddImage(120, 108, [&](int x, int y) {
            const int d = (x - 60) * (x - 60) + (y - 54) * (y - 54);
            const uint32_t a = d < 1600 ? 255 : d < 2500 ? static_cast<uint32_t>(Uniform(1, 254)) : 0;
            return alpha(a) | colour();
        });
        AddImage(64, 64, [&](int, int) { return alpha(Uniform(0, 255)) | colour(); });
        AddImage(805, 13, [&](int, int) { return alpha(255) | colour(); });   // wider than the screen, opaque
        AddImage(33, 17, [&](int, int) { return colour(); });                 // alpha 0 throughout
    }

    void RandomDrawState(std::ostringstream& what) {
        const int mode = Uniform(0, 3);
        const int param = ByteValue();
        int bright[3] = {255, 255, 255};
        if (Chance(60))
            for (int& b : bright) b = ByteValue();
        SetBlendMode(mode, param);
        SetDrawBrightness(bright[0], bright[1], bright[2]);
        what << "mode " << mode << " param " << param << " brightness " << bright[0] << "," << bright[1] << ","
             << bright[2] << ": ";
    }

    // One random draw call, described in `what`.
    std::function<void()> RandomDraw(std::ostringstream& what) {
        const int which = Uniform(0, static_cast<int>(images_.size()) - 1);
        const int image = images_[which];
        const int w = sizes_[which].first, h = sizes_[which].second;
        const int x = Uniform(-150, 850), y = Uniform(-150, 650);
        const int transparent = Uniform(0, 1), mirrored = Uniform(0, 1);
        const uint32_t colour = static_cast<uint32_t>(Uniform(0, 0xFFFFFF));
        switch (Uniform(0, 9)) {
            case 0: {
                const int srcX = Uniform(-10, w), srcY = Uniform(-10, h);
                const int rw = Uniform(0, w + 20), rh = Uniform(0, h + 20);
                what << "region " << x << "," << y << " from " << srcX << "," << srcY << " " << rw << "x" << rh
                     << " of image " << which << " transparent " << transparent << " mirrored " << mirrored;
                return [=] { DrawImageRegion(x, y, srcX, srcY, rw, rh, image, transparent, mirrored); };
            }
            case 1:
                what << "image " << which << " at " << x << "," << y << " transparent " << transparent;
                return [=] { DrawImage(x, y, image, transparent); };
            case 2: {
                const int x2 = x + Uniform(-20, 900), y2 = y + Uniform(-20, 700);
                what << "image " << which << " stretched " << x << "," << y << " to " << x2 << "," << y2;
                return [=] { DrawImageStretched(x, y, x2, y2, image, transparent); };
            }
            case 3: {
                const double scale = Uniform(1, 300) / 100.0, angle = Uniform(-700, 700) / 100.0;
                what << "image " << which << " rotated at " << x << "," << y << " scale " << scale << " angle "
                     << angle << " mirrored " << mirrored;
                return [=] { DrawImageRotated(x, y, scale, angle, image, transparent, mirrored); };
            }
            case 4: {
                const int mw = Uniform(1, 60), mh = Uniform(1, 20), pitch = mw + Uniform(0, 3);
                auto mask = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(pitch) * mh);
                for (uint8_t& m : *mask) m = static_cast<uint8_t>(ByteValue());
                what << "mask " << mw << "x" << mh << " at " << x << "," << y;
                return [=] { DrawCoverageMask(x, y, mask->data(), mw, mh, pitch, colour); };
            }
            case 5: {
                const int x2 = x + Uniform(-100, 900), y2 = y + Uniform(-100, 700), filled = Uniform(0, 1);
                what << "rect " << x << "," << y << " to " << x2 << "," << y2 << " filled " << filled;
                return [=] { DrawRect(x, y, x2, y2, colour, filled); };
            }
            case 6: {
                const int x2 = Uniform(-150, 850), y2 = Uniform(-150, 650), thickness = Uniform(1, 6);
                what << "line " << x << "," << y << " to " << x2 << "," << y2 << " thickness " << thickness;
                return [=] { DrawLine(x, y, x2, y2, colour, thickness); };
            }
            case 7: {
                const int radius = Uniform(0, 300), filled = Uniform(0, 1);
                what << "circle at " << x << "," << y << " radius " << radius << " filled " << filled;
                return [=] { DrawCircle(x, y, radius, colour, filled); };
            }
            case 8: {
                // A sheet cell turned about its centre: the sampler reads rows
                // of the whole sheet, so the cell's stride differs from its width.
                const int srcX = Uniform(-5, w), srcY = Uniform(-5, h);
                const int rw = Uniform(1, w + 5), rh = Uniform(1, h + 5);
                const double scale = Uniform(25, 400) / 100.0, angle = Uniform(-700, 700) / 100.0;
                what << "cell " << srcX << "," << srcY << " " << rw << "x" << rh << " of image " << which
                     << " rotated at " << x << "," << y << " scale " << scale << " angle " << angle
                     << " mirrored " << mirrored;
                return [=] {
                    DrawImageRegionRotated(x, y, srcX, srcY, rw, rh, scale, angle, image, transparent, mirrored);
                };
            }
            default:
                what << "pixel " << x << "," << y;
                return [=] { DrawPixel(x, y, colour); };
        }
    }

    std::mt19937 rng_;
    std::vector<int> images_;
    std::vector<std::pair<int, int>> sizes_;
};

TEST_P(FastPathTest, RandomDrawsMatchTheReference) {
    std::vector<uint32_t> start(ScreenPixels);
    for (uint32_t& p : start) p = static_cast<uint32_t>(Uniform(0, 0xFFFFFF));
    for (int round = 0; round < 1500; ++round) {
        std::ostringstream what;
        RandomDrawState(what);
        const std::function<void()> draw = RandomDraw(what);
        const std::string apart = FirstPixelApart(start, draw);
        if (!apart.empty()) FAIL() << what.str() << ": " << apart;
        const uint32_t* reference = BackBufferPixels();
        // Keep the next draw's background varied: carry this result on.
        std::copy(reference, reference + ScreenPixels, start.begin());
    }
}

// Turned images where samples fall on or next to the image's edges: right
// angles, angles a hair off them, odd sizes, magnified and shrunk, mirrored,
// partly off the screen. The fast sampler skips the inside test on columns
// it deems surely inside; any column misjudged shows up as a pixel apart.
TEST_P(FastPathTest, TurnedImagesNearTheirEdgesMatchTheReference) {
    AddImage(63, 41, [&](int x, int y) {
        return static_cast<uint32_t>(Uniform(1, 255)) << 24 | static_cast<uint32_t>(x * 4 << 16 | y * 6);
    });
    const int glow = images_.back();
    const double quarter = 1.5707963267948966;
    const double angles[] = {0.0, 1e-12, -1e-9, quarter, quarter + 1e-12, 2 * quarter, 3 * quarter - 1e-9, 0.3, 2.5};
    const double scales[] = {1.0, 0.5, 2.75};
    const struct {
        int x, y;
    } centres[] = {{400, 300}, {401, 299}, {5, 590}};
    std::vector<uint32_t> start(ScreenPixels);
    for (uint32_t& p : start) p = static_cast<uint32_t>(Uniform(0, 0xFFFFFF));
    SetBlendMode(BlendAdd, 200);
    for (double angle : angles)
        for (double scale : scales)
            for (const auto& c : centres)
                for (int mirrored : {0, 1}) {
                    const auto draw = [&] { DrawImageRotated(c.x, c.y, scale, angle, glow, 1, mirrored); };
                    const std::string apart = FirstPixelApart(start, draw);
                    ASSERT_EQ(apart, "") << "angle " << angle << " scale " << scale << " at " << c.x << "," << c.y
                                         << " mirrored " << mirrored;
                }
}

TEST_P(FastPathTest, RowsAgreeOnEveryAlphaAndChannelValue) {
    const RowBlenders& blenders = RowBlendersOf(GetParam());
    // Source row: every (alpha, value) pair, with the three channels apart.
    std::vector<uint32_t> source(256 * 256);
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t v = 0; v < 256; ++v) source[a * 256 + v] = a << 24 | v << 16 | (v ^ 0x55) << 8 | (255 - v);
    std::vector<uint32_t> start(source.size()), fast, reference;
    for (uint32_t& p : start) p = static_cast<uint32_t>(Uniform(0, 0xFFFFFF));

    for (BlendOp op : {BlendOp::Lerp, BlendOp::Add, BlendOp::Subtract}) {
        for (bool sourceAlphaUsed : {true, false}) {
            for (int scale : {255, 200, 128, 1}) {
                for (bool bright : {false, true}) {
                    for (int step : {1, -1}) {
                        BlendSetup setup;
                        setup.op = op;
                        setup.sourceAlphaUsed = sourceAlphaUsed;
                        setup.alphaScale = static_cast<uint8_t>(scale);
                        if (bright) {
                            setup.brightR = 77;
                            setup.brightG = 255;
                            setup.brightB = 0;
                        }
                        // 65535 pixels: the tail of the row is not a whole group of four.
                        const int count = static_cast<int>(source.size()) - 1;
                        const uint32_t* src = step > 0 ? source.data() : source.data() + count - 1;
                        fast = start;
                        reference = start;
                        blenders.imageRow(fast.data(), src, count, step, setup);
                        ReferenceRowBlenders.imageRow(reference.data(), src, count, step, setup);
                        ASSERT_EQ(fast, reference) << "op " << static_cast<int>(op) << " alpha used "
                                                   << sourceAlphaUsed << " scale " << scale << " bright "
                                                   << bright << " step " << step;
                    }
                }
            }
        }
    }

    for (BlendOp op : {BlendOp::Lerp, BlendOp::Add, BlendOp::Subtract}) {
        for (int scale = 0; scale < 256; ++scale) {
            BlendSetup setup;
            setup.op = op;
            setup.alphaScale = static_cast<uint8_t>(scale);
            setup.brightR = static_cast<uint8_t>(ByteValue());
            setup.brightG = static_cast<uint8_t>(ByteValue());
            const uint32_t colour = static_cast<uint32_t>(Uniform(0, 0xFFFFFF));
            fast.assign(start.begin(), start.begin() + 259);
            reference = fast;
            blenders.fillRow(fast.data(), 259, colour, setup);
            ReferenceRowBlenders.fillRow(reference.data(), 259, colour, setup);
            ASSERT_EQ(fast, reference) << "fill op " << static_cast<int>(op) << " scale " << scale;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, FastPathTest, ::testing::Values(RowPath::Sse2, RowPath::Avx2),
                         [](const ::testing::TestParamInfo<RowPath>& info) { return RowPathName(info.param); });

// KAGE_BLITTERS picks a set by name; a set the CPU cannot run, or a name
// that is none of them, leaves the fastest set this CPU runs.
TEST(RowPathTest, TheEnvironmentPicksASetTheCpuRuns) {
    const RowPath best = RowPathAvailable(RowPath::Avx2) ? RowPath::Avx2 : RowPath::Sse2;
    const struct {
        const char* asked;
        RowPath expected;
    } cases[] = {
        {"reference", RowPath::Reference},
        {"sse2", RowPath::Sse2},
        {"avx2", best},
        {"AVX2", best},
        {"", best},
        {"mmx", best},
    };
    for (const auto& c : cases) {
        setenv("KAGE_BLITTERS", c.asked, 1);
        EXPECT_EQ(RowPathName(DefaultRowPath()), std::string(RowPathName(c.expected))) << c.asked;
    }
    unsetenv("KAGE_BLITTERS");
    EXPECT_EQ(DefaultRowPath(), best);
}

TEST(Div255Test, RoundsToNearestOverTheWholeRange) {
    for (uint32_t x = 0; x <= 255 * 255; ++x) ASSERT_EQ(Div255(x), (2 * x + 255) / 510) << x;
}

}  // namespace
