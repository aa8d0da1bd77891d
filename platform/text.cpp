// Text: Shift-JIS (code page 932) conversions and drawing with the bundled
// Japanese font. Glyphs are rendered once per code point, size and weight into
// 8-bit coverage masks and drawn through the compositor, so blending and
// brightness apply to text like to any image.
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/services.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <iconv.h>

#include <climits>
#include <cstdlib>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// glibc knows the game's code page as "CP932"; its plain "SHIFT_JIS" lacks
// characters the game uses (～, ①, ...).
constexpr const char* GameCodePage = "CP932";
// Sizes are in points; weights from BoldFromWeight up select the bold style, and anything below
// draws regular.
constexpr int DefaultFontSize = 12;
constexpr int DefaultFontWeight = 2;
constexpr int BoldFromWeight = 6;
// When the glyph cache reaches this many entries it is emptied whole instead of evicting single
// glyphs.
constexpr size_t GlyphCacheLimit = 16384;

std::string g_fontPath;
int g_fontSize = DefaultFontSize;
int g_fontWeight = DefaultFontWeight;
// Opened on first use by CurrentFont; a failed open is stored as null, so it is not retried until
// CloseFont.
std::map<std::pair<int, bool>, TTF_Font*> g_fonts;   // (size, bold)

// A glyph's mask is cropped to the box that holds ink; `left` and `top` place that box.
struct Glyph {
    int advance = 0;
    int left = 0, top = 0;        // mask position relative to the pen and the line top
    int width = 0, height = 0;
    std::vector<uint8_t> mask;    // width x height coverage, 0..255
};
// Keyed by GlyphKey, so one code point has separate entries per size and weight.
std::unordered_map<uint64_t, Glyph> g_glyphs;

// Runs one whole conversion through iconv. `lenient` puts `replacement` in
// place of each byte that does not convert instead of failing.
bool Convert(const char* to, const char* from, const char* in, size_t inBytes, bool lenient,
             const char* replacement, size_t replacementBytes, std::string* out) {
    // Opened once per direction and kept for the whole run.
    struct Converters {
        // A failed iconv_open is stored too, as iconv_t(-1), so later calls fail at once without
        // reopening.
        std::map<std::pair<std::string, std::string>, iconv_t> open;
        ~Converters() {
            for (auto& entry : open)
                if (entry.second != iconv_t(-1)) iconv_close(entry.second);
        }
    };
    static Converters converters;
    auto key = std::make_pair(std::string(to), std::string(from));
    auto it = converters.open.find(key);
    if (it == converters.open.end()) it = converters.open.emplace(key, iconv_open(to, from)).first;
    iconv_t cd = it->second;
    if (cd == iconv_t(-1)) return false;
    // Descriptors are reused across calls, so their shift state is reset before each new
    // conversion.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);

    out->clear();
    char* src = const_cast<char*>(in);
    size_t srcLeft = inBytes;
    char chunk[1024];
    while (srcLeft > 0) {
        char* dst = chunk;
        size_t dstLeft = sizeof chunk;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out->append(chunk, size_t(dst - chunk));
        if (r != size_t(-1)) continue;
        // E2BIG only means the 1 KB chunk filled up; it has already been appended, so the loop
        // goes on with a fresh chunk.
        if (errno == E2BIG) continue;
        if (!lenient) return false;
        // EILSEQ or a cut-off character at the end: replace one byte and go on.
        out->append(replacement, replacementBytes);
        ++src;
        --srcLeft;
        // After skipping a byte the state is reset, so the next byte is read as the start of a new
        // character.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* dst = chunk;
    size_t dstLeft = sizeof chunk;
    // A final call with no input flushes any closing sequence the target encoding still owes.
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out->append(chunk, size_t(dst - chunk));
    return true;
}

// Returns the byte count without the terminator, or -1 when it does not fit; 5 converted bytes
// need outBytes of at least 6, so outBytes 5 gives -1 and an empty string.
int CopyOut(const std::string& converted, char* out, int outBytes) {
    if (!out || outBytes <= 0 || converted.size() + 1 > size_t(outBytes)) {
        if (out && outBytes > 0) out[0] = 0;
        return -1;
    }
    std::memcpy(out, converted.data(), converted.size());
    out[converted.size()] = 0;
    return int(converted.size());
}

// Null until OpenFont has succeeded; after that, one font per (size, bold) pair.
TTF_Font* CurrentFont() {
    if (g_fontPath.empty()) return nullptr;
    const bool bold = g_fontWeight >= BoldFromWeight;
    auto key = std::make_pair(g_fontSize, bold);
    auto it = g_fonts.find(key);
    if (it != g_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(g_fontPath.c_str(), g_fontSize);
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    g_fonts[key] = font;
    return font;
}

// Bits 0–31 hold the code point, 32–47 the size and bit 48 bold; 'A' (0x41) at size 12 bold gives
// 0x1000C00000041.
uint64_t GlyphKey(uint32_t codepoint) {
    const bool bold = g_fontWeight >= BoldFromWeight;
    return uint64_t(codepoint) | uint64_t(g_fontSize) << 32 | uint64_t(bold) << 48;
}

// Renders one glyph and keeps only the rows and columns that hold ink.
Glyph RenderGlyph(TTF_Font* font, uint32_t codepoint) {
    Glyph g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // Without metrics the advance falls back to half the font size.
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
        g.advance = advance;
    else
        g.advance = g_fontSize / 2;
    // ASCII and ideographic spaces keep their advance but get no mask.
    if (codepoint == ' ' || codepoint == 0x3000) return g;

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return g;

    const int w = surface->w, h = surface->h;
    auto alphaAt = [surface](int x, int y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint32_t pixel;
        std::memcpy(&pixel, row + x * 4, 4);
        return uint8_t(pixel >> 24);
    };
    // x1 stays -1 when no pixel has ink, which leaves the glyph with an empty mask.
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alphaAt(x, y)) {
                if (x < x0) x0 = x;
                if (x > x1) x1 = x;
                if (y < y0) y0 = y;
                if (y > y1) y1 = y;
            }
    if (x1 >= 0) {
        // A negative left bearing is added to the first ink column, so the mask can start left of
        // the pen.
        g.left = (minX < 0 ? minX : 0) + x0;
        g.top = y0;
        g.width = x1 - x0 + 1;
        g.height = y1 - y0 + 1;
        g.mask.resize(size_t(g.width) * size_t(g.height));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.mask[size_t(y) * size_t(g.width) + size_t(x)] = alphaAt(x0 + x, y0 + y);
    }
    SDL_FreeSurface(surface);
    return g;
}

const Glyph* GlyphFor(uint32_t codepoint) {
    TTF_Font* font = CurrentFont();
    if (!font) return nullptr;
    const uint64_t key = GlyphKey(codepoint);
    auto it = g_glyphs.find(key);
    if (it != g_glyphs.end()) return &it->second;
    // Clearing drops every cached glyph, so a pointer returned earlier is only good until the next
    // call.
    if (g_glyphs.size() >= GlyphCacheLimit) g_glyphs.clear();
    return &g_glyphs.emplace(key, RenderGlyph(font, codepoint)).first->second;
}

// A null string gives no code points.
std::vector<uint32_t> SjisCodepoints(const char* sjis) {
    if (!sjis) return {};
    return platform_internal::DecodeSjis(sjis, std::strlen(sjis));
}

}  // namespace

namespace platform_internal {

// Resets size and weight, then opens the file once at the default size only to check that it
// loads; real fonts are opened later, per size, by CurrentFont.
bool OpenFont(const char* path) {
    CloseFont();
    g_fontSize = DefaultFontSize;
    g_fontWeight = DefaultFontWeight;
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    TTF_Font* probe = TTF_OpenFont(path, DefaultFontSize);
    if (!probe) {
        std::fprintf(stderr, "font %s: %s (text will not be drawn)\n", path, TTF_GetError());
        return false;
    }
    TTF_CloseFont(probe);
    // Kept absolute: fonts of new sizes are opened later, wherever the working folder is then.
    char resolved[PATH_MAX];
    // When realpath fails, the path is kept as given.
    g_fontPath = realpath(path, resolved) ? resolved : path;
    return true;
}

void CloseFont() {
    for (auto& entry : g_fonts)
        if (entry.second) TTF_CloseFont(entry.second);
    g_fonts.clear();
    // The glyph cache is cleared too, because its keys do not include the font file.
    g_glyphs.clear();
    g_fontPath.clear();
    if (TTF_WasInit()) TTF_Quit();
}

// Each byte that does not convert becomes '?', written as a four-byte little-endian unit; if the
// converter cannot be opened the result is empty.
std::vector<uint32_t> DecodeSjis(const char* sjis, size_t length) {
    std::string utf32;
    const char replacement[4] = {'?', 0, 0, 0};
    Convert("UTF-32LE", GameCodePage, sjis, length, true, replacement, 4, &utf32);
    std::vector<uint32_t> codepoints(utf32.size() / 4);
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(utf32.data()) + 4 * i;
        codepoints[i] = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    return codepoints;
}

// The lead byte sets how many continuation bytes follow; E3 81 82 gives extra 2 and cp 3, then
// 0xC1, then 0x3042. A byte that fails becomes '?' and decoding restarts at the next byte.
std::vector<uint32_t> DecodeUtf8(const char* utf8, size_t length) {
    std::vector<uint32_t> out;
    const uint8_t* s = reinterpret_cast<const uint8_t*>(utf8);
    size_t i = 0;
    while (i < length) {
        const uint8_t b = s[i];
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1Fu) : extra == 2 ? (b & 0x0Fu) : (b & 0x07u);
        // Fails when the sequence would run past `length`.
        bool ok = extra >= 0 && length - i > size_t(extra);
        for (int k = 1; ok && k <= extra; ++k) {
            const uint8_t next = s[i + size_t(k)];
            ok = (next & 0xC0) == 0x80;
            cp = cp << 6 | (next & 0x3Fu);
        }
        if (!ok) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// Leads 0x81–0x9F and 0xE0–0xFC start two-byte characters; 0x82 gives 2, while ASCII and
// half-width katakana (0xA1–0xDF) give 1.
int SjisCharBytes(uint8_t lead) {
    return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
}

int FontLineHeight() {
    TTF_Font* font = CurrentFont();
    // Without a font the size stands in as the line height.
    return font ? TTF_FontHeight(font) : g_fontSize;
}

// Returns the width of the widest line. If no font is open, GlyphFor fails and the result is 0.
int DrawCodepoints(int x, int y, const uint32_t* codepoints, size_t count, uint32_t colour) {
    int penX = x, penY = y, widest = 0;
    const int lineHeight = FontLineHeight();
    for (size_t i = 0; i < count; ++i) {
        if (codepoints[i] == '\n') {
            if (penX - x > widest) widest = penX - x;
            penX = x;
            penY += lineHeight;
            continue;
        }
        // Matches the skip in MeasureCodepoints, so measured and drawn widths agree.
        if (codepoints[i] < 0x20) continue;   // other control bytes take no room
        const Glyph* g = GlyphFor(codepoints[i]);
        if (!g) return 0;
        if (!g->mask.empty())
            DrawCoverageMask(penX + g->left, penY + g->top, g->mask.data(), g->width, g->height,
                             g->width, colour);
        penX += g->advance;
    }
    return penX - x > widest ? penX - x : widest;
}

// Uses the same advances and line breaks as DrawCodepoints, without drawing.
int MeasureCodepoints(const uint32_t* codepoints, size_t count) {
    int width = 0, widest = 0;
    for (size_t i = 0; i < count; ++i) {
        if (codepoints[i] == '\n') {
            if (width > widest) widest = width;
            width = 0;
            continue;
        }
        if (codepoints[i] < 0x20) continue;
        const Glyph* g = GlyphFor(codepoints[i]);
        if (!g) return 0;
        width += g->advance;
    }
    return width > widest ? width : widest;
}

}  // namespace platform_internal

void DrawText(int x, int y, const char* sjisText, uint32_t colour) {
    std::vector<uint32_t> cps = SjisCodepoints(sjisText);
    platform_internal::DrawCodepoints(x, y, cps.data(), cps.size(), colour);
}

// printf-style; Shift-JIS bytes in the format and in %s arguments pass through.
void DrawTextFormatted(int x, int y, uint32_t colour, const char* sjisFormat, ...) {
    // Formats into a 1 KB stack buffer first. When the result is longer (1500 chars gives n =
    // 1500), it formats again into a 1501-byte heap buffer using the va_copy, since the first pass
    // used up `args`.
    if (!sjisFormat) return;
    char small[1024];
    va_list args;
    va_start(args, sjisFormat);
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(small, sizeof small, sjisFormat, args);
    va_end(args);
    if (n >= 0 && size_t(n) < sizeof small) {
        va_end(again);
        DrawText(x, y, small, colour);
        return;
    }
    if (n >= 0) {
        std::vector<char> large(size_t(n) + 1);
        std::vsnprintf(large.data(), large.size(), sjisFormat, again);
        DrawText(x, y, large.data(), colour);
    }
    va_end(again);
}

// Clamped to 1..256, so the size always fits its 16 bits in GlyphKey.
void SetFontSize(int size) {
    if (size < 1) size = 1;
    if (size > 256) size = 256;
    g_fontSize = size;
}

// Not clamped; the weight is only ever compared with BoldFromWeight.
void SetFontThickness(int weight) { g_fontWeight = weight; }

int GetTextWidth(const char* sjisText) {
    std::vector<uint32_t> cps = SjisCodepoints(sjisText);
    return platform_internal::MeasureCodepoints(cps.data(), cps.size());
}

// Strict: any byte that does not convert fails the whole call and leaves an empty string in `out`.
int SjisToUtf8(const char* sjis, char* out, int outBytes) {
    std::string converted;
    if (!sjis || !Convert("UTF-8", GameCodePage, sjis, std::strlen(sjis), false, "", 0, &converted)) {
        if (out && outBytes > 0) out[0] = 0;
        return -1;
    }
    return CopyOut(converted, out, outBytes);
}

// Strict like SjisToUtf8: a character with no code-page form fails the call.
int Utf8ToSjis(const char* utf8, char* out, int outBytes) {
    std::string converted;
    if (!utf8 || !Convert(GameCodePage, "UTF-8", utf8, std::strlen(utf8), false, "", 0, &converted)) {
        if (out && outBytes > 0) out[0] = 0;
        return -1;
    }
    return CopyOut(converted, out, outBytes);
}
