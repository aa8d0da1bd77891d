// placeholders --out DIR MANIFEST...
//
// Writes a simple stand-in for every manifest entry that DIR does not hold
// yet: a labelled, faintly gridded image of the listed size, or a short silent
// WAV stream under the sound's name (the mixer recognises the stream by its
// content, whatever the extension). Files already present are left alone.
#include "tools/content_common/image_io.h"
#include "tools/content_common/manifest.h"

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Used for either side of an image whose manifest width or height is 0 or negative, so a 0x30
// entry becomes a 64x30 image.
constexpr int UnknownSize = 64;

bool WritePlaceholderImage(const content::ManifestEntry& e, const std::string& file) {
    int w = e.width > 0 ? e.width : UnknownSize;
    int h = e.height > 0 ? e.height : UnknownSize;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0.25, 0.3, 0.4, 0.8);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 0.6, 0.7, 0.8, 0.5);
    cairo_set_line_width(cr, 1);
    // Lines are drawn every 40 pixels from 0 and shifted half a pixel so each one-pixel line
    // covers whole pixels. A 100x60 image gets vertical lines at 0, 40 and 80.
    for (int x = 0; x < w; x += 40) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, h);
    }
    for (int y = 0; y < h; y += 40) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, w, y + 0.5);
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, 2, 12);
    // The label is the entry's path; any text wider than the image is cut off at its edge.
    cairo_show_text(cr, e.path.c_str());
    cairo_destroy(cr);
    bool ok = content::SaveImage(s, file);
    cairo_surface_destroy(s);
    return ok;
}

void PutLe(std::vector<uint8_t>& v, uint32_t x, int bytes) {
    for (int i = 0; i < bytes; ++i) v.push_back((x >> (8 * i)) & 0xFF);
}

bool WritePlaceholderSound(const std::string& file) {
    const uint32_t rate = 22050, samples = rate / 10;  // a tenth of a second of silence
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    // The RIFF size counts everything after this field: 4 for WAVE, 24 for the fmt chunk with its
    // header and 8 for the data header, plus the data. Here that is 36 + 4410 = 4446.
    PutLe(out, 36 + samples * 2, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(c);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);       // PCM
    PutLe(out, 1, 2);       // mono
    PutLe(out, rate, 4);
    PutLe(out, rate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    for (char c : std::string("data")) out.push_back(c);
    PutLe(out, samples * 2, 4);
    out.resize(out.size() + samples * 2, 0);
    if (!content::MakeParentFolders(file)) return false;
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // A failed close also counts as a failure, because buffered bytes may only reach the file
    // then.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    std::vector<std::string> manifests;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // --out takes the next argument, and a later --out replaces an earlier one. Anything else,
        // including a trailing --out with nothing after it, is a manifest path.
        if (a == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else {
            manifests.push_back(a);
        }
    }
    if (outDir.empty() || manifests.empty()) {
        std::fprintf(stderr, "usage: placeholders --out DIR MANIFEST...\n");
        return 2;
    }
    std::vector<content::ManifestEntry> entries;
    for (const auto& m : manifests) {
        std::string error;
        // Entries from all manifests append to one list. The first unreadable manifest stops the
        // run before any file is written.
        if (!content::ReadManifest(m, &entries, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    int made = 0;
    for (const auto& e : entries) {
        std::string file = outDir + "/" + e.path;
        // An entry whose file already exists is skipped. So is a repeat of a path that was written
        // earlier in this loop.
        if (std::filesystem::exists(file)) continue;
        bool ok = content::IsImagePath(e.path) ? WritePlaceholderImage(e, file)
                                               : WritePlaceholderSound(file);
        // The first write failure ends the run with 1; placeholders written before it stay on
        // disk.
        if (!ok) {
            std::fprintf(stderr, "%s: cannot write the placeholder %s\n", e.source.c_str(), file.c_str());
            return 1;
        }
        ++made;
    }
    if (made > 0) std::printf("placeholders: %d stand-in files written\n", made);
    return 0;
}
