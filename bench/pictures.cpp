// The benchmark's pictures, drawn in code so that the benchmark needs no data
// files. Their alpha is shaped like the game's art: large clear areas, large
// opaque areas and thin soft edges between them.
#include <algorithm>
#include <cmath>
#include <random>

#include "bench/workloads.h"

namespace bench {
namespace {

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// Alpha of a soft-edged disc: opaque inside, clear outside, a ramp of `edge`
// pixels in between.
uint32_t DiscAlpha(double distance, double radius, double edge) {
    if (distance <= radius - edge) return 255;
    if (distance >= radius) return 0;
    return static_cast<uint32_t>(255.0 * (radius - distance) / edge);
}

template <typename PixelFn>
Picture Make(int width, int height, PixelFn pixel) {
    Picture p;
    p.width = width;
    p.height = height;
    p.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.pixels[static_cast<size_t>(y) * width + x] = pixel(x, y);
    return p;
}

}  // namespace

const Picture& SpritePicture() {
    static const Picture picture = Make(120, 108, [](int x, int y) {
        // A figure: a head over a body, in a clear frame.
        const double head = std::hypot(x - 60.0, y - 24.0);
        const double body = std::hypot((x - 60.0) * 1.8, y - 70.0);
        const uint32_t a = std::max(DiscAlpha(head, 16, 2), DiscAlpha(body, 60, 3));
        return Argb(a, 40 + x, 30 + y, 90);
    });
    return picture;
}

const Picture& TilePicture() {
    static const Picture picture = Make(40, 40, [](int x, int y) {
        const bool hole = (x % 10 >= 3 && x % 10 <= 6) && (y % 10 >= 3 && y % 10 <= 6);
        return Argb(hole ? 0 : 255, 90 + x, 90 + y, 100);
    });
    return picture;
}

const Picture& EffectPicture() {
    static const Picture picture = Make(64, 64, [](int x, int y) {
        const double d = std::hypot(x - 31.5, y - 31.5);
        const uint32_t a = d >= 32 ? 0 : static_cast<uint32_t>(255.0 * (1.0 - d / 32));
        return Argb(a, 255, 200, 80);
    });
    return picture;
}

const Picture& LightPicture() {
    static const Picture picture = Make(128, 128, [](int x, int y) {
        const double d = std::hypot(x - 63.5, y - 63.5);
        const uint32_t a = d >= 64 ? 0 : static_cast<uint32_t>(200.0 * (1.0 - d / 64));
        return Argb(a, 255, 255, 220);
    });
    return picture;
}

const Picture& BackgroundPicture() {
    static const Picture picture =
        Make(800, 600, [](int x, int y) { return Argb(255, (x * 3) & 255, (y * 5) & 255, (x ^ y) & 255); });
    return picture;
}

const Picture& LayerPicture() {
    static const Picture picture = Make(800, 600, [](int x, int y) {
        // Hulls and masts against a clear sky: bands with soft tops.
        const double top = 300 + 80 * std::sin(x / 60.0) + 40 * std::sin(x / 17.0);
        const double depth = y - top;
        const uint32_t a = depth >= 3 ? 255 : depth <= 0 ? 0 : static_cast<uint32_t>(depth * 85);
        return Argb(a, 20, 30 + (y & 63), 60);
    });
    return picture;
}

const Picture& SmallBackgroundPicture() {
    static const Picture picture =
        Make(400, 300, [](int x, int y) { return Argb(255, (x * 7) & 255, (y * 3) & 255, 128); });
    return picture;
}

std::vector<Placement> Placements(int count, int width, int height, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> xs(0, 800 - width), ys(0, 600 - height);
    std::uniform_real_distribution<double> angles(0.0, 6.283185);
    std::vector<Placement> out;
    for (int i = 0; i < count; ++i) out.push_back({xs(rng), ys(rng), angles(rng)});
    return out;
}

}  // namespace bench
