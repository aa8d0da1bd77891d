// The workloads drawn through our compositor, exactly as the game calls it.
#include "bench/workloads.h"
#include "platform/compositor.h"
#include "platform/platform.h"

namespace bench {
namespace {

// Handles returned by RegisterImage, one per bench picture; the draw calls below take these
// handles in place of the pictures.
struct OurImages {
    int sprite, tile, effect, light, background, layer, smallBackground;
};

// Hands the picture's size and pixel pointer to the compositor and returns the image handle it
// gives back.
int Register(const Picture& p) { return platform_internal::RegisterImage(p.width, p.height, p.pixels.data()); }

const OurImages& Images() {
    // A function-local static, so the seven pictures are registered once, on the first call, and
    // every later call returns the same handles.
    static const OurImages images = {Register(SpritePicture()),     Register(TilePicture()),
                                     Register(EffectPicture()),     Register(LightPicture()),
                                     Register(BackgroundPicture()), Register(LayerPicture()),
                                     Register(SmallBackgroundPicture())};
    return images;
}

// Runs one frame's worth of `draw` per iteration, from a cleared screen and
// the start drawing state; counts the screen pixels each frame touches.
template <typename DrawFn>
void RunFrames(benchmark::State& state, int64_t pixelsPerFrame, DrawFn draw) {
    // Registers the pictures before timing starts, so that cost never lands in the first measured
    // frame.
    Images();
    // Resetting here and again after the loop keeps the blend mode and brightness set by one
    // workload from reaching the next; the screen is cleared once only, so each frame draws over
    // the last.
    platform_internal::ResetDrawState();
    ClearScreen();
    for (auto _ : state) {
        draw();
        // Keeps the compiler from treating the frame's writes to the screen as dead stores.
        benchmark::ClobberMemory();
    }
    platform_internal::ResetDrawState();
    // Items are screen pixels, so the reported rate reads as pixels per second; a sprite counts
    // 120 × 108 = 12960.
    state.SetItemsProcessed(state.iterations() * pixelsPerFrame);
}

constexpr int64_t ScreenPixels = 800 * 600;

void Veil(benchmark::State& state, int mode, int param) {
    RunFrames(state, ScreenPixels, [=] {
        SetBlendMode(mode, param);
        DrawRect(0, 0, 800, 600, MakeColour(80, 80, 80), 1);
    });
}

void SpriteFrame(benchmark::State& state, int mirrored, int brightness, int mode, int param) {
    // Seed 1 matches the SDL side's SpriteFrame, so both draw at the same places; x lies in 0..680
    // and y in 0..492, so every sprite is wholly on screen and the pixel count is exact.
    const std::vector<Placement> at = Placements(SpritesPerFrame, 120, 108, 1);
    RunFrames(state, SpritesPerFrame * 120 * 108, [&] {
        // Blend mode and brightness are set inside the frame, so each timed frame includes those
        // state changes.
        SetBlendMode(mode, param);
        SetDrawBrightness(brightness, brightness, brightness);
        for (const Placement& p : at) DrawImageRegion(p.x, p.y, 0, 0, 120, 108, Images().sprite, 1, mirrored);
    });
}

void TileFrame(benchmark::State& state, int red, int green, int blue) {
    RunFrames(state, TilesPerFrame * 40 * 40, [=] {
        SetDrawBrightness(red, green, blue);
        // Twenty 40-pixel tiles per 800-pixel row: tile 23 goes to x = 3 × 40 = 120, y = 1 × 40 =
        // 40.
        for (int i = 0; i < TilesPerFrame; ++i)
            DrawImageRegion(i % 20 * 40, i / 20 * 40, 0, 0, 40, 40, Images().tile, 1, 0);
    });
}

}  // namespace

namespace ours {

void VeilOpaque(benchmark::State& state) { Veil(state, BlendOpaque, 0); }
void VeilAlpha(benchmark::State& state) { Veil(state, BlendAlpha, 128); }
void VeilAdd(benchmark::State& state) { Veil(state, BlendAdd, 64); }
void VeilSubtract(benchmark::State& state) { Veil(state, BlendSubtract, 128); }

void LayerOpaque(benchmark::State& state) {
    RunFrames(state, ScreenPixels, [] { DrawImage(0, 0, Images().background, 0); });
}

void LayerAlpha(benchmark::State& state) {
    RunFrames(state, ScreenPixels, [] { DrawImage(0, 0, Images().layer, 1); });
}

void Tiles(benchmark::State& state) { TileFrame(state, 255, 255, 255); }
void TilesBright(benchmark::State& state) { TileFrame(state, 32, 255, 32); }   // night-vision goggles

void Sprites(benchmark::State& state) { SpriteFrame(state, 0, 255, BlendOpaque, 0); }
void SpritesMirrored(benchmark::State& state) { SpriteFrame(state, 1, 255, BlendOpaque, 0); }
void SpritesBright(benchmark::State& state) { SpriteFrame(state, 0, 64, BlendOpaque, 0); }
void SpritesTranslucent(benchmark::State& state) { SpriteFrame(state, 0, 255, BlendAlpha, 96); }

void EffectsAdd(benchmark::State& state) {
    const std::vector<Placement> at = Placements(EffectsPerFrame, 64, 64, 2);
    RunFrames(state, EffectsPerFrame * 64 * 64, [&] {
        SetBlendMode(BlendAdd, 128);
        for (const Placement& p : at) DrawImage(p.x, p.y, Images().effect, 1);
    });
}

void StretchedBackground(benchmark::State& state) {
    // The 400 × 300 picture is stretched to 800 × 600, so the count is the 480000 destination
    // pixels, four times the source's 120000.
    RunFrames(state, ScreenPixels, [] { DrawImageStretched(0, 0, 800, 600, Images().smallBackground, 0); });
}

void StretchedLightsAdd(benchmark::State& state) {
    // Placed as 384 × 384 boxes so the 128 × 128 light, stretched three times each way, stays on
    // screen; each light counts 147456 pixels.
    const std::vector<Placement> at = Placements(LightsPerFrame, 384, 384, 3);
    RunFrames(state, LightsPerFrame * 384 * 384, [&] {
        SetBlendMode(BlendAdd, 100);
        for (const Placement& p : at) DrawImageStretched(p.x, p.y, p.x + 384, p.y + 384, Images().light, 1);
    });
}

void RotatedEffectsAdd(benchmark::State& state) {
    // A 92-pixel box holds the 64 × 64 effect at any angle (its diagonal is about 90.5), centred
    // at p.x + 46; the count is the picture's 4096 pixels, not its rotated bounds.
    const std::vector<Placement> at = Placements(RotatedPerFrame, 92, 92, 4);
    RunFrames(state, RotatedPerFrame * 64 * 64, [&] {
        SetBlendMode(BlendAdd, 128);
        for (const Placement& p : at) DrawImageRotated(p.x + 46, p.y + 46, 1.0, p.angle, Images().effect, 1, 0);
    });
}

}  // namespace ours
}  // namespace bench
