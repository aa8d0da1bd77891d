// Frame-sized drawing workloads, each timed twice in the same run: through
// our compositor and through SDL2's own software blitter doing the closest
// equivalent. One benchmark iteration is what one play frame asks of that
// kind of drawing (a dozen sprites, hundreds of tiles, ...).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench {

// Pictures made in code: 0xAARRGGBB, straight alpha, row after row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

const Picture& SpritePicture();       // 120 x 108: clear surround, opaque figure, soft outline
const Picture& TilePicture();         // 40 x 40: opaque with clear holes (a grating)
const Picture& EffectPicture();       // 64 x 64 glow: alpha fades from the centre
const Picture& LightPicture();        // 128 x 128 light cone, stretched over 384 x 384
const Picture& BackgroundPicture();   // 800 x 600, opaque
const Picture& LayerPicture();        // 800 x 600 parallax layer: clear sky, opaque shapes, soft edges
const Picture& SmallBackgroundPicture();   // 400 x 300, opaque, stretched over the screen

// Where the many small pictures of a frame go: spread over the screen, fully
// on it, always the same from run to run.
struct Placement {
    int x;
    int y;
    double angle;
};
std::vector<Placement> Placements(int count, int width, int height, unsigned seed);

constexpr int SpritesPerFrame = 12;
constexpr int TilesPerFrame = 300;
constexpr int EffectsPerFrame = 40;
constexpr int LightsPerFrame = 4;
constexpr int RotatedPerFrame = 10;

using WorkloadFn = void (*)(benchmark::State&);

// The workloads. Each exists on both sides under the same name: `ours` draws
// through the compositor, `sdl` does the closest thing SDL2's software
// blitter offers.
#define KAGE_DECLARE_WORKLOADS                                                   \
    void VeilOpaque(benchmark::State&);          /* full-screen fills */       \
    void VeilAlpha(benchmark::State&);                                         \
    void VeilAdd(benchmark::State&);                                           \
    void VeilSubtract(benchmark::State&);                                      \
    void LayerOpaque(benchmark::State&);         /* full-screen pictures */    \
    void LayerAlpha(benchmark::State&);                                        \
    void Tiles(benchmark::State&);               /* 300 tiles 40 x 40 */       \
    void TilesBright(benchmark::State&);                                       \
    void Sprites(benchmark::State&);             /* 12 sprites 120 x 108 */    \
    void SpritesMirrored(benchmark::State&);                                   \
    void SpritesBright(benchmark::State&);                                     \
    void SpritesTranslucent(benchmark::State&);                                \
    void EffectsAdd(benchmark::State&);          /* 40 effects 64 x 64 */      \
    void StretchedBackground(benchmark::State&);                               \
    void StretchedLightsAdd(benchmark::State&);                                \
    void RotatedEffectsAdd(benchmark::State&);

namespace ours {
KAGE_DECLARE_WORKLOADS
}
namespace sdl {
KAGE_DECLARE_WORKLOADS
}

}  // namespace bench
