// The same workloads through SDL2's software blitter, the yardstick for our
// compositor. Each uses the closest thing SDL2 offers:
//   - opaque pictures are kept in the screen's own format (SDL_BlitSurface
//     then copies rows), pictures with alpha as ARGB8888 with
//     SDL_BLENDMODE_BLEND or SDL_BLENDMODE_ADD;
//   - the blend parameter is SDL_SetSurfaceAlphaMod, the brightness
//     SDL_SetSurfaceColorMod;
//   - SDL cannot mirror a blit, so mirrored sprites come from a copy of the
//     sheet flipped in advance (what an SDL game would keep);
//   - translucent full-screen fills go through a software renderer over the
//     screen surface (SDL_RenderFillRect); SDL2 has no subtractive mode, so
//     the subtractive veil is timed as SDL_BLENDMODE_MOD, its nearest
//     darkening fill;
//   - stretching is SDL_BlitScaled, rotation SDL_RenderCopyEx on the
//     software renderer.
#include <SDL.h>

#include <cstring>

#include "bench/workloads.h"

namespace bench {
namespace {

// Created once, on the first call: an 800 × 600 32-bit RGB888 surface, the target of every blit,
// fill and renderer draw here.
SDL_Surface* Screen() {
    static SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888);
    return screen;
}

SDL_Renderer* Renderer() {
    // The software renderer draws straight into Screen(), so its fills and rotated copies land in
    // the same pixels as the blits.
    static SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(Screen());
    return renderer;
}

// Copies the picture into a temporary ARGB8888 surface, then keeps it with BLEND or converts it to
// `format` with blending off, freeing the temporary.
SDL_Surface* ToSurface(const Picture& p, Uint32 format, bool mirrored = false) {
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < p.height; ++y) {
        // Rows are addressed through pitch, which may exceed width × 4.
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < p.width; ++x)
            row[x] = p.pixels[static_cast<size_t>(y) * p.width + (mirrored ? p.width - 1 - x : x)];
    }
    if (format == SDL_PIXELFORMAT_ARGB8888) {
        SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
        return argb;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(argb, format, 0);
    SDL_FreeSurface(argb);
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    return converted;
}

// The effect is also held as a texture, since SDL_RenderCopyEx draws textures, not surfaces.
struct SdlPictures {
    SDL_Surface *sprite, *spriteMirrored, *tile, *effect, *light, *background, *layer, *smallBackground;
    SDL_Texture* effectTexture;
};

const SdlPictures& Pictures() {
    // Built once by an immediately called lambda on the first call; the texture needs the
    // renderer, and through it the screen, to exist first.
    static const SdlPictures pictures = [] {
        SdlPictures p;
        p.sprite = ToSurface(SpritePicture(), SDL_PIXELFORMAT_ARGB8888);
        p.spriteMirrored = ToSurface(SpritePicture(), SDL_PIXELFORMAT_ARGB8888, true);
        p.tile = ToSurface(TilePicture(), SDL_PIXELFORMAT_ARGB8888);
        p.effect = ToSurface(EffectPicture(), SDL_PIXELFORMAT_ARGB8888);
        p.light = ToSurface(LightPicture(), SDL_PIXELFORMAT_ARGB8888);
        p.background = ToSurface(BackgroundPicture(), SDL_PIXELFORMAT_RGB888);
        p.layer = ToSurface(LayerPicture(), SDL_PIXELFORMAT_ARGB8888);
        p.smallBackground = ToSurface(SmallBackgroundPicture(), SDL_PIXELFORMAT_RGB888);
        p.effectTexture = SDL_CreateTextureFromSurface(Renderer(), p.effect);
        return p;
    }();
    return pictures;
}

void Blit(SDL_Surface* source, int x, int y) {
    // SDL_BlitSurface uses only x and y of the destination rectangle and writes the clipped
    // rectangle back, so a fresh one is made per blit.
    SDL_Rect at = {x, y, source->w, source->h};
    SDL_BlitSurface(source, nullptr, Screen(), &at);
}

template <typename DrawFn>
void RunFrames(benchmark::State& state, int64_t pixelsPerFrame, DrawFn draw) {
    Pictures();
    SDL_FillRect(Screen(), nullptr, 0);
    for (auto _ : state) {
        draw();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * pixelsPerFrame);
}

constexpr int64_t ScreenPixels = 800 * 600;

void Veil(benchmark::State& state, SDL_BlendMode mode, Uint8 alpha) {
    RunFrames(state, ScreenPixels, [=] {
        // Blend mode and colour are set each frame; the fill covers the whole renderer target,
        // with alpha carrying the blend parameter.
        SDL_SetRenderDrawBlendMode(Renderer(), mode);
        SDL_SetRenderDrawColor(Renderer(), 80, 80, 80, alpha);
        SDL_RenderFillRect(Renderer(), nullptr);
        // Flushing draws the batched fill now, inside the timed frame, rather than at some later
        // render call.
        SDL_RenderFlush(Renderer());
    });
}

void SpriteFrame(benchmark::State& state, SDL_Surface* sprite, Uint8 brightness, Uint8 alpha) {
    const std::vector<Placement> at = Placements(SpritesPerFrame, 120, 108, 1);
    // Colour and alpha mods are set once, outside the timed loop, on the shared surface, and set
    // back to 255 afterwards so a later workload on the same sprite is not dimmed or faded.
    SDL_SetSurfaceColorMod(sprite, brightness, brightness, brightness);
    SDL_SetSurfaceAlphaMod(sprite, alpha);
    RunFrames(state, SpritesPerFrame * 120 * 108, [&] {
        for (const Placement& p : at) Blit(sprite, p.x, p.y);
    });
    SDL_SetSurfaceColorMod(sprite, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(sprite, 255);
}

void TileFrame(benchmark::State& state, Uint8 red, Uint8 green, Uint8 blue) {
    SDL_Surface* tile = Pictures().tile;
    SDL_SetSurfaceColorMod(tile, red, green, blue);
    RunFrames(state, TilesPerFrame * 40 * 40, [&] {
        for (int i = 0; i < TilesPerFrame; ++i) Blit(tile, i % 20 * 40, i / 20 * 40);
    });
    SDL_SetSurfaceColorMod(tile, 255, 255, 255);
}

}  // namespace

namespace sdl {

void VeilOpaque(benchmark::State& state) {
    // An opaque veil is a plain fill with the grey mapped into the screen's format; no renderer is
    // involved.
    RunFrames(state, ScreenPixels, [] { SDL_FillRect(Screen(), nullptr, SDL_MapRGB(Screen()->format, 80, 80, 80)); });
}
void VeilAlpha(benchmark::State& state) { Veil(state, SDL_BLENDMODE_BLEND, 128); }
void VeilAdd(benchmark::State& state) { Veil(state, SDL_BLENDMODE_ADD, 64); }
void VeilSubtract(benchmark::State& state) { Veil(state, SDL_BLENDMODE_MOD, 128); }

void LayerOpaque(benchmark::State& state) {
    RunFrames(state, ScreenPixels, [] { Blit(Pictures().background, 0, 0); });
}

void LayerAlpha(benchmark::State& state) {
    RunFrames(state, ScreenPixels, [] { Blit(Pictures().layer, 0, 0); });
}

void Tiles(benchmark::State& state) { TileFrame(state, 255, 255, 255); }
void TilesBright(benchmark::State& state) { TileFrame(state, 32, 255, 32); }

// Mirroring comes from choosing the pre-flipped surface; brightness 64 and alpha 96 map onto the
// colour and alpha mods.
void Sprites(benchmark::State& state) { SpriteFrame(state, Pictures().sprite, 255, 255); }
void SpritesMirrored(benchmark::State& state) { SpriteFrame(state, Pictures().spriteMirrored, 255, 255); }
void SpritesBright(benchmark::State& state) { SpriteFrame(state, Pictures().sprite, 64, 255); }
void SpritesTranslucent(benchmark::State& state) { SpriteFrame(state, Pictures().sprite, 255, 96); }

void EffectsAdd(benchmark::State& state) {
    const std::vector<Placement> at = Placements(EffectsPerFrame, 64, 64, 2);
    SDL_Surface* effect = Pictures().effect;
    // Switched to additive with alpha mod 128 for this run, then returned afterwards to the BLEND
    // and 255 that ToSurface left.
    SDL_SetSurfaceBlendMode(effect, SDL_BLENDMODE_ADD);
    SDL_SetSurfaceAlphaMod(effect, 128);
    RunFrames(state, EffectsPerFrame * 64 * 64, [&] {
        for (const Placement& p : at) Blit(effect, p.x, p.y);
    });
    SDL_SetSurfaceBlendMode(effect, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(effect, 255);
}

void StretchedBackground(benchmark::State& state) {
    RunFrames(state, ScreenPixels, [] {
        SDL_Rect to = {0, 0, 800, 600};
        // The 400 × 300 surface, kept in the screen's format with blending off, is scaled to the
        // whole screen.
        SDL_BlitScaled(Pictures().smallBackground, nullptr, Screen(), &to);
    });
}

void StretchedLightsAdd(benchmark::State& state) {
    const std::vector<Placement> at = Placements(LightsPerFrame, 384, 384, 3);
    SDL_Surface* light = Pictures().light;
    // Additive with alpha mod 100, as our side's SetBlendMode(BlendAdd, 100); the 128 × 128 light
    // is scaled to 384 × 384.
    SDL_SetSurfaceBlendMode(light, SDL_BLENDMODE_ADD);
    SDL_SetSurfaceAlphaMod(light, 100);
    RunFrames(state, LightsPerFrame * 384 * 384, [&] {
        for (const Placement& p : at) {
            SDL_Rect to = {p.x, p.y, 384, 384};
            SDL_BlitScaled(light, nullptr, Screen(), &to);
        }
    });
}

void RotatedEffectsAdd(benchmark::State& state) {
    const std::vector<Placement> at = Placements(RotatedPerFrame, 92, 92, 4);
    SDL_Texture* effect = Pictures().effectTexture;
    SDL_SetTextureBlendMode(effect, SDL_BLENDMODE_ADD);
    SDL_SetTextureAlphaMod(effect, 128);
    RunFrames(state, RotatedPerFrame * 64 * 64, [&] {
        for (const Placement& p : at) {
            // Offset 14 centres the 64 × 64 rectangle at p.x + 46, the centre our side rotates
            // about (14 + 32 = 46); with a null centre the copy turns about that rectangle's
            // middle.
            const SDL_Rect to = {p.x + 14, p.y + 14, 64, 64};
            // Placements gives radians; 57.29578 degrees per radian converts them, since
            // SDL_RenderCopyEx takes degrees.
            SDL_RenderCopyEx(Renderer(), effect, nullptr, &to, p.angle * 57.29578, nullptr, SDL_FLIP_NONE);
        }
        // One flush per frame draws all queued rotated copies within the timed frame.
        SDL_RenderFlush(Renderer());
    });
}

}  // namespace sdl
}  // namespace bench
