/*
 * Writes Cairo ARGB32 surfaces to PNG, JPEG or BMP, picked by the path's extension. SaveImage
 * flushes the surface and creates any missing folders, then hands off. Cairo writes PNG itself,
 * libjpeg takes JPEG one row at a time, and BMP is built whole in memory and written in one go.
 * Both opaque writers read each row through RowToRgb, which drops the alpha byte. Every failure
 * prints the path to stderr and returns false.
 */
#include "tools/content_common/image_io.h"

#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace content {
namespace {

// The suffix match is exact and case-sensitive, so ".PNG" falls to the unknown-extension branch.
bool EndsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Cairo keeps premultiplied alpha; the opaque formats want straight colour on
// black, which is exactly the premultiplied value.
void RowToRgb(const uint32_t* row, int width, uint8_t* out) {
    for (int x = 0; x < width; ++x) {
        // A Cairo ARGB32 pixel is one native-endian word with alpha in the top byte, so these
        // shifts give red, green and blue on any byte order.
        uint32_t p = row[x];
        out[3 * x + 0] = (p >> 16) & 0xFF;
        out[3 * x + 1] = (p >> 8) & 0xFF;
        out[3 * x + 2] = p & 0xFF;
    }
}

bool SaveJpeg(cairo_surface_t* surface, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);

    // The standard libjpeg error manager ends the process on a fatal error instead of returning,
    // so only fopen and fclose failures reach a false result.
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(3 * width);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are stepped by Cairo's stride, not 4 * width, because Cairo may pad each row.
        auto* src = reinterpret_cast<const uint32_t*>(data + stride * cinfo.next_scanline);
        RowToRgb(src, width, row.data());
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(f) == 0;
}

void PutLe16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
}
void PutLe32(std::vector<uint8_t>& v, uint32_t x) {
    PutLe16(v, x & 0xFFFF);
    PutLe16(v, x >> 16);
}

// 24-bit uncompressed BMP, bottom-up rows padded to four bytes.
bool SaveBmp(cairo_surface_t* surface, const std::string& path) {
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    // Each BMP row is rounded up to a multiple of four bytes: width 5 gives 15 bytes, and (15 + 3)
    // & ~3 is 16.
    uint32_t rowBytes = (3 * width + 3) & ~3u;
    uint32_t pixelBytes = rowBytes * height;

    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header that follow.
    PutLe32(out, 54 + pixelBytes);
    PutLe32(out, 0);
    PutLe32(out, 54);
    PutLe32(out, 40);
    PutLe32(out, width);
    // A positive height marks the rows as bottom-up, which is why the loop below starts at height
    // - 1.
    PutLe32(out, height);
    PutLe16(out, 1);
    PutLe16(out, 24);
    PutLe32(out, 0);
    PutLe32(out, pixelBytes);
    // 2835 pixels per metre is about 72 dpi.
    PutLe32(out, 2835);
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    std::vector<uint8_t> rgb(3 * width);
    for (int y = height - 1; y >= 0; --y) {
        RowToRgb(reinterpret_cast<const uint32_t*>(data + stride * y), width, rgb.data());
        for (int x = 0; x < width; ++x) {  // BMP stores blue, green, red
            out.push_back(rgb[3 * x + 2]);
            out.push_back(rgb[3 * x + 1]);
            out.push_back(rgb[3 * x + 0]);
        }
        for (uint32_t pad = 3 * width; pad < rowBytes; ++pad) out.push_back(0);
    }
    // The file is opened only after the whole image is built.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return (std::fclose(f) == 0) && ok;
}

}  // namespace

bool MakeParentFolders(const std::string& path) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent and needs no folder; folders that already exist are not
    // an error.
    if (parent.empty()) return true;
    std::filesystem::create_directories(parent, ec);
    return !ec;
}

bool SaveImage(cairo_surface_t* surface, const std::string& path) {
    // Pending drawing is flushed because the writers read the pixel memory directly.
    cairo_surface_flush(surface);
    if (!MakeParentFolders(path)) {
        std::fprintf(stderr, "cannot create the folder for %s\n", path.c_str());
        return false;
    }
    bool ok;
    if (EndsWith(path, ".png")) {
        ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    } else if (EndsWith(path, ".jpg")) {
        ok = SaveJpeg(surface, path);
    } else if (EndsWith(path, ".bmp")) {
        ok = SaveBmp(surface, path);
    } else {
        std::fprintf(stderr, "%s: unknown image extension\n", path.c_str());
        return false;
    }
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace content
