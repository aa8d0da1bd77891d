// The quick PNG path: the image data inflated in one go with libdeflate, the
// row filters undone a pixel at a time with SSE2, the rows turned into the
// compositor's 0xAARRGGBB words.
#include "platform/png_fast.h"

#include <libdeflate.h>

#include <emmintrin.h>

#include <cstring>
#include <memory>
#include <vector>

namespace platform_internal {
namespace {

// Limits on a picture's sides and area; with both sides at MaxSide the area would be 2^28 pixels,
// so for large square pictures the 2^26-pixel cap is the one that refuses them.
constexpr uint32_t MaxSide = 16384;
constexpr uint64_t MaxPixels = uint64_t{1} << 26;
constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Chunk lengths and the header's sizes are stored most significant byte first.
uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

bool ChunkIs(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

struct Header {
    uint32_t width = 0, height = 0;
    int bytesPerPixel = 0;   // 3 RGB, 4 RGBA
};

// Walks the chunks: the header first, the image data gathered into one
// stream, a colour key (tRNS) or anything odd refused. Chunk checksums are
// not read: the archive checked every byte.
bool ReadChunks(const uint8_t* data, size_t size, Header* header, std::vector<uint8_t>* stream) {
    // The first chunk must be a complete 13-byte header chunk, so anything shorter than the
    // signature plus 25 bytes is refused before the loop.
    if (size < 8 + 25 || std::memcmp(data, Signature, 8) != 0) return false;
    size_t at = 8;
    bool sawHeader = false;
    // Each chunk is a 4-byte length, a 4-byte type, the body and a 4-byte checksum, hence the 12
    // bytes beyond the body; a file that runs out before IEND falls through to false.
    while (at + 12 <= size) {
        const uint32_t length = BigEndian32(data + at);
        const uint8_t* type = data + at + 4;
        const uint8_t* body = data + at + 8;
        // Written as a subtraction because at + 12 <= size already holds, so it cannot wrap the
        // way at + 12 + length could.
        if (length > size - at - 12) return false;
        if (!sawHeader) {
            if (!ChunkIs(type, "IHDR") || length != 13) return false;
            header->width = BigEndian32(body);
            header->height = BigEndian32(body + 4);
            const uint8_t depth = body[8], colour = body[9];
            if (depth != 8 || (colour != 2 && colour != 6)) return false;
            if (body[10] != 0 || body[11] != 0 || body[12] != 0) return false;   // deflate, filters 0..4, not interlaced
            if (header->width == 0 || header->height == 0 || header->width > MaxSide || header->height > MaxSide ||
                uint64_t(header->width) * header->height > MaxPixels)
                return false;
            header->bytesPerPixel = colour == 6 ? 4 : 3;
            sawHeader = true;
        } else if (ChunkIs(type, "IDAT")) {
            stream->insert(stream->end(), body, body + length);
        } else if (ChunkIs(type, "IEND")) {
            // Success needs at least one image data chunk before the end chunk.
            return !stream->empty();
        } else if (ChunkIs(type, "tRNS")) {
            return false;
        }
        at += 12 + size_t(length);
    }
    return false;
}

// One pixel of 3 or 4 bytes into the low lanes of a vector, and back.
template <int Bpp>
__m128i LoadPixel(const uint8_t* p) {
    // Zeroing v first leaves the fourth byte of a 3-byte pixel at zero, and the byte-wise adds
    // below keep it there; StorePixel writes back only Bpp bytes.
    uint32_t v = 0;
    std::memcpy(&v, p, Bpp);
    return _mm_cvtsi32_si128(int(v));
}

template <int Bpp>
void StorePixel(uint8_t* p, __m128i v) {
    const uint32_t word = uint32_t(_mm_cvtsi128_si32(v));
    std::memcpy(p, &word, Bpp);
}

template <int Bpp>
void UndoSub(uint8_t* row, size_t bytes) {
    // The pixel left of the first one counts as zero; each decoded pixel becomes the next one's
    // left, and the adds wrap modulo 256 per byte.
    __m128i left = _mm_setzero_si128();
    for (size_t i = 0; i < bytes; i += Bpp) {
        left = _mm_add_epi8(LoadPixel<Bpp>(row + i), left);
        StorePixel<Bpp>(row + i, left);
    }
}

void UndoUp(uint8_t* row, const uint8_t* above, size_t bytes) {
    size_t i = 0;
    // Up needs no previous pixel, so whole 16-byte blocks are added at once and the tail byte by
    // byte.
    for (; i + 16 <= bytes; i += 16) {
        const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), sum);
    }
    for (; i < bytes; ++i) row[i] = uint8_t(row[i] + above[i]);
}

// The floor of (left + above) / 2 per byte: the rounded-up average less the
// carry of the lowest bit.
template <int Bpp>
void UndoAverage(uint8_t* row, const uint8_t* above, size_t bytes) {
    // _mm_avg_epu8 rounds up: for left 3 and above 4 it gives 4, and the low bit of 3 ^ 4 is 1, so
    // 3 is stored, the floor of 3.5.
    const __m128i one = _mm_set1_epi8(1);
    __m128i left = _mm_setzero_si128();
    for (size_t i = 0; i < bytes; i += Bpp) {
        const __m128i up = LoadPixel<Bpp>(above + i);
        const __m128i floorAverage =
            _mm_sub_epi8(_mm_avg_epu8(left, up), _mm_and_si128(_mm_xor_si128(left, up), one));
        left = _mm_add_epi8(LoadPixel<Bpp>(row + i), floorAverage);
        StorePixel<Bpp>(row + i, left);
    }
}

__m128i Absolute16(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }

__m128i Choose(__m128i mask, __m128i ifSet, __m128i ifClear) {
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
}

// Paeth: of left (a), above (b) and above-left (c), the one nearest to
// a + b - c, preferring a, then b, in 16-bit lanes.
template <int Bpp>
void UndoPaeth(uint8_t* row, const uint8_t* above, size_t bytes) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero, c = zero;
    for (size_t i = 0; i < bytes; i += Bpp) {
        // Widened to 16 bits so that differences such as a - c can go negative without wrapping.
        const __m128i b = _mm_unpacklo_epi8(LoadPixel<Bpp>(above + i), zero);
        const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
        // With p = a + b - c, |b - c| is |p - a|, |a - c| is |p - b| and |a + b - 2c| is |p - c|,
        // so no p is formed.
        const __m128i pa = Absolute16(bc), pb = Absolute16(ac), pc = Absolute16(_mm_add_epi16(bc, ac));
        const __m128i least = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
        // On a tie a wins over b and b over c.
        const __m128i nearest = Choose(_mm_cmpeq_epi16(pa, least), a, Choose(_mm_cmpeq_epi16(pb, least), b, c));
        // The chosen predictor is at most 255 per lane, so packing it back to bytes loses nothing.
        const __m128i value = _mm_add_epi8(LoadPixel<Bpp>(row + i), _mm_packus_epi16(nearest, nearest));
        StorePixel<Bpp>(row + i, value);
        // The decoded pixel becomes the next left and this above pixel the next above-left.
        a = _mm_unpacklo_epi8(value, zero);
        c = b;
    }
}

template <int Bpp>
bool UndoFilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t bytes) {
    switch (filter) {
    case 0: return true;
    case 1: UndoSub<Bpp>(row, bytes); return true;
    case 2: UndoUp(row, above, bytes); return true;
    case 3: UndoAverage<Bpp>(row, above, bytes); return true;
    case 4: UndoPaeth<Bpp>(row, above, bytes); return true;
    // A filter type above 4 makes the whole decode fail.
    default: return false;
    }
}

template <int Bpp>
bool UndoFilters(uint8_t* raw, uint32_t width, uint32_t height) {
    // Each raw row starts with its filter-type byte, so rows lie rowBytes + 1 apart; for an RGBA
    // picture 100 pixels wide that is 401 bytes.
    const size_t rowBytes = size_t(width) * Bpp, stride = rowBytes + 1;
    // The row above the first row counts as all zeros.
    const std::vector<uint8_t> blank(rowBytes, 0);
    const uint8_t* above = blank.data();
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = raw + size_t(y) * stride;
        if (!UndoFilter<Bpp>(row[0], row + 1, above, rowBytes)) return false;
        // Rows are undone in place top to bottom, so the row above is already decoded when used.
        above = row + 1;
    }
    return true;
}

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

bool RgbaToArgb(uint32_t* pixels, size_t count) {
    // Alphas starts with every bit set and is ANDed with each pixel, so its top byte stays 255
    // only while every alpha is 255; with no pixels at all the result is true.
    const __m128i greenAlpha = _mm_set1_epi32(int(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    __m128i alphas = _mm_set1_epi32(-1);
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        // Bytes R G B A read as the words 0xAABBGGRR (a little-endian machine).
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        // Green and alpha stay where they are; red and blue trade places. Bytes 0A 14 1E 28 read
        // as 0x281E140A and come out as 0x280A141E.
        const __m128i red = _mm_and_si128(p, low), blue = _mm_and_si128(_mm_srli_epi32(p, 16), low);
        const __m128i argb = _mm_or_si128(_mm_and_si128(p, greenAlpha), _mm_or_si128(_mm_slli_epi32(red, 16), blue));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), argb);
        alphas = _mm_and_si128(alphas, p);
    }
    alignas(16) uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), alphas);
    uint32_t all = lanes[0] & lanes[1] & lanes[2] & lanes[3];
    for (; i < count; ++i) {
        const uint32_t p = pixels[i];
        pixels[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        all &= p;
    }
    return (all >> 24) == 255u;
}

bool DecodeSimplePng(const uint8_t* data, size_t size, int* width, int* height, PixelRows* pixels,
                     bool* opaque) {
    Header header;
    std::vector<uint8_t> stream;
    // Width and height are written only on success.
    if (!data || !ReadChunks(data, size, &header, &stream)) return false;
    const size_t rowBytes = size_t(header.width) * size_t(header.bytesPerPixel);
    const size_t rawBytes = (rowBytes + 1) * header.height;
    std::vector<uint8_t, UnclearedAllocator<uint8_t>> raw(rawBytes);

    // One decompressor per thread, made on its first call and reused by every later call on that
    // thread.
    static thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater(
        libdeflate_alloc_decompressor());
    if (!inflater) return false;
    // The stream must fill the rows exactly (its own Adler-32 is checked too).
    if (libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), raw.data(), rawBytes, nullptr) !=
        LIBDEFLATE_SUCCESS)
        return false;
    const bool unfiltered = header.bytesPerPixel == 4 ? UndoFilters<4>(raw.data(), header.width, header.height)
                                                      : UndoFilters<3>(raw.data(), header.width, header.height);
    if (!unfiltered) return false;

    const size_t w = header.width;
    pixels->resize(w * header.height);
    uint32_t* out = pixels->data();
    for (uint32_t y = 0; y < header.height; ++y) {
        // Skipping the filter byte leaves the row's pixel bytes.
        const uint8_t* row = raw.data() + size_t(y) * (rowBytes + 1) + 1;
        uint32_t* to = out + size_t(y) * w;
        if (header.bytesPerPixel == 4) {
            // RGBA rows are copied as they are and turned to 0xAARRGGBB by RgbaToArgb over the
            // whole picture below; RGB rows are built as 0xAARRGGBB directly, with alpha 255.
            std::memcpy(to, row, rowBytes);
        } else {
            for (size_t x = 0; x < w; ++x, row += 3)
                to[x] = 0xFF000000u | uint32_t(row[0]) << 16 | uint32_t(row[1]) << 8 | row[2];
        }
    }
    *opaque = header.bytesPerPixel == 3 || RgbaToArgb(out, pixels->size());
    *width = int(header.width);
    *height = int(header.height);
    return true;
}

}  // namespace platform_internal
