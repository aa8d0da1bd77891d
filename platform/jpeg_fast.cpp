// The JPEG backdrops decoded by libjpeg straight into the compositor's
// 0xAARRGGBB words (libjpeg-turbo writes B, G, R, A bytes with alpha 255),
// without an intermediate RGB surface and a conversion pass.
#include "platform/jpeg_fast.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace platform_internal {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

void EscapeOnError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->escape, 1); }
void StayQuiet(j_common_ptr) {}

constexpr unsigned MaxSide = 16384;

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, int* width, int* height, PixelRows* pixels) {
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = EscapeOnError;
    trap.manager.output_message = StayQuiet;
    if (setjmp(trap.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width == 0 || info.image_height == 0 ||
        info.image_width > MaxSide || info.image_height > MaxSide ||
        (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_GRAYSCALE &&
         info.jpeg_color_space != JCS_RGB)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    const size_t w = info.output_width;
    pixels->resize(w * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels->data() + w * info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
    }
    *width = int(info.output_width);
    *height = int(info.output_height);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace platform_internal
