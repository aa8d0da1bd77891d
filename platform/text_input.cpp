// Single-line text entries (the editor's stage-name dialog and the like).
//
// The text is kept in Shift-JIS, as the game stores it; limits count its
// bytes and a double-byte character is never split. Typed text and the input
// method's composition arrive from SDL's text-input events as UTF-8. SDL text
// input runs only while an entry is active, so no input-method window pops up
// during play.
//
// Colours set by SetTextInputColours, by index:
//   0 text, 1 caret, 2 composition text, 3 composition underline,
//   4 caret inside the composition. Indices 5..11 belong to the candidate list
//   and mode display, which the desktop's input method draws itself; they are
//   kept but not used, and neither are the edge colours (the font has no outline).
#include "platform/platform.h"
#include "platform/services.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TextEntry {
    int maxBytes = 0;
    bool cancelAllowed = false;
    bool singleByteOnly = false;
    bool digitsOnly = false;
    std::string text;      // Shift-JIS
    size_t caret = 0;      // byte offset, always on a character boundary
    int state = 0;         // 0 typing, 1 confirmed, 2 cancelled
};

std::vector<std::unique_ptr<TextEntry>> g_entries;   // handle h is g_entries[h - 1]
int g_active = 0;                                     // handle of the entry taking keys
std::string g_composition;                            // UTF-8, from the input method
int g_compositionCursor = 0;                          // in code points
bool g_caretBlinks = false;
constexpr int CaretBlinkMilliseconds = 500;

uint32_t g_colours[12] = {0xFFFFFF, 0xFFFFFF, 0xFFFF80, 0xFFFF80, 0xFFFFFF};
uint32_t g_edges[12] = {};

TextEntry* EntryFor(int handle) {
    if (handle < 1 || size_t(handle) > g_entries.size()) return nullptr;
    return g_entries[size_t(handle) - 1].get();
}

void SetSystemTextInput(bool on) {
    if (PlatformIsHeadless()) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void Deactivate() {
    g_active = 0;
    g_composition.clear();
    g_compositionCursor = 0;
    SetSystemTextInput(false);
}

// Byte offsets where characters start, plus the end.
std::vector<size_t> Boundaries(const std::string& sjis) {
    std::vector<size_t> starts;
    size_t i = 0;
    while (i < sjis.size()) {
        starts.push_back(i);
        i += size_t(platform_internal::SjisCharBytes(uint8_t(sjis[i])));
    }
    starts.push_back(sjis.size());
    return starts;
}

size_t PreviousBoundary(const std::string& sjis, size_t at) {
    size_t previous = 0;
    for (size_t b : Boundaries(sjis)) {
        if (b >= at) break;
        previous = b;
    }
    return previous;
}

size_t NextBoundary(const std::string& sjis, size_t at) {
    for (size_t b : Boundaries(sjis))
        if (b > at) return b < sjis.size() ? b : sjis.size();
    return sjis.size();
}

// The longest prefix of whole characters that fits in maxBytes.
std::string CutToWholeCharacters(const std::string& sjis, int maxBytes) {
    size_t keep = 0;
    for (size_t b : Boundaries(sjis)) {
        if (b > size_t(maxBytes < 0 ? 0 : maxBytes) || b > sjis.size()) break;
        keep = b;
    }
    return sjis.substr(0, keep);
}

std::string EncodeUtf8(uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

bool Accepts(const TextEntry& entry, uint32_t cp, const std::string& sjis) {
    if (cp < 0x20 || cp == 0x7F) return false;
    if (entry.digitsOnly) return cp >= '0' && cp <= '9';
    if (entry.singleByteOnly) return sjis.size() == 1;
    return true;
}

// Typed text goes in at the caret, character by character, until one does
// not fit; characters the entry refuses (or Shift-JIS cannot hold) are skipped.
void InsertTyped(const char* utf8) {
    TextEntry* entry = EntryFor(g_active);
    if (!entry || entry->state != 0 || !utf8) return;
    for (uint32_t cp : platform_internal::DecodeUtf8(utf8, std::strlen(utf8))) {
        char sjis[8];
        if (Utf8ToSjis(EncodeUtf8(cp).c_str(), sjis, sizeof sjis) <= 0) continue;
        std::string bytes(sjis);
        if (!Accepts(*entry, cp, bytes)) continue;
        if (entry->text.size() + bytes.size() > size_t(entry->maxBytes < 0 ? 0 : entry->maxBytes)) break;
        entry->text.insert(entry->caret, bytes);
        entry->caret += bytes.size();
    }
}

int DrawSjisPart(int x, int y, const std::string& sjis, uint32_t colour) {
    std::vector<uint32_t> cps = platform_internal::DecodeSjis(sjis.data(), sjis.size());
    return platform_internal::DrawCodepoints(x, y, cps.data(), cps.size(), colour);
}

bool CaretVisible() {
    return !g_caretBlinks || (NowMilliseconds() / CaretBlinkMilliseconds) % 2 == 0;
}

void DrawCaret(int x, int y, int height, uint32_t colour) {
    if (CaretVisible()) DrawRect(x, y, x + 2, y + height, colour, 1);
}

// Tells the input method where the caret is, so its candidate window opens
// beside the entry rather than in a corner of the screen.
void PlaceInputMethodWindow(int x, int y, int height) {
    static SDL_Rect placed{-1, -1, -1, -1};
    if (PlatformIsHeadless()) return;
    SDL_Rect r{0, 0, 1, 0};
    int bottom = 0;
    platform_internal::ScreenToWindow(x, y, &r.x, &r.y);
    platform_internal::ScreenToWindow(x, y + height, &r.x, &bottom);
    r.h = bottom - r.y;
    if (r.x == placed.x && r.y == placed.y && r.h == placed.h) return;
    placed = r;
    SDL_SetTextInputRect(&r);
}

}  // namespace

namespace platform_internal {

void TextInputEditKey(EditKey key) {
    TextEntry* entry = EntryFor(g_active);
    if (!entry || entry->state != 0) return;
    // While the input method is composing, these keys belong to it.
    if (!g_composition.empty()) return;
    std::string& text = entry->text;
    switch (key) {
    case EditKey::Enter:
        entry->state = 1;
        Deactivate();
        break;
    case EditKey::Escape:
        if (entry->cancelAllowed) {
            entry->state = 2;
            Deactivate();
        }
        break;
    case EditKey::Backspace:
        if (entry->caret > 0) {
            size_t from = PreviousBoundary(text, entry->caret);
            text.erase(from, entry->caret - from);
            entry->caret = from;
        }
        break;
    case EditKey::Delete:
        if (entry->caret < text.size()) text.erase(entry->caret, NextBoundary(text, entry->caret) - entry->caret);
        break;
    case EditKey::Left: entry->caret = PreviousBoundary(text, entry->caret); break;
    case EditKey::Right: entry->caret = NextBoundary(text, entry->caret); break;
    case EditKey::Home: entry->caret = 0; break;
    case EditKey::End: entry->caret = text.size(); break;
    }
}

void TextInputCompose(const char* utf8, int cursor) {
    if (!EntryFor(g_active)) return;
    g_composition = utf8 ? utf8 : "";
    g_compositionCursor = cursor < 0 ? 0 : cursor;
}

void TextInputHandleEvent(const SDL_Event& e) {
    if (!g_active) return;
    switch (e.type) {
    case SDL_TEXTINPUT:
        g_composition.clear();
        InsertTyped(e.text.text);
        break;
    case SDL_TEXTEDITING:
        TextInputCompose(e.edit.text, e.edit.start);
        break;
    case SDL_KEYDOWN:
        switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: TextInputEditKey(EditKey::Enter); break;
        case SDL_SCANCODE_ESCAPE: TextInputEditKey(EditKey::Escape); break;
        case SDL_SCANCODE_BACKSPACE: TextInputEditKey(EditKey::Backspace); break;
        case SDL_SCANCODE_DELETE: TextInputEditKey(EditKey::Delete); break;
        case SDL_SCANCODE_LEFT: TextInputEditKey(EditKey::Left); break;
        case SDL_SCANCODE_RIGHT: TextInputEditKey(EditKey::Right); break;
        case SDL_SCANCODE_HOME: TextInputEditKey(EditKey::Home); break;
        case SDL_SCANCODE_END: TextInputEditKey(EditKey::End); break;
        default: break;
        }
        break;
    default:
        break;
    }
}

void DeleteAllTextInputs() {
    g_entries.clear();
    g_active = 0;
    g_composition.clear();
    g_compositionCursor = 0;
}

}  // namespace platform_internal

// maxBytes counts Shift-JIS bytes of the text, without a terminator.
int CreateTextInput(int maxBytes, int cancelAllowed, int singleByteOnly, int digitsOnly) {
    auto entry = std::make_unique<TextEntry>();
    entry->maxBytes = maxBytes < 0 ? 0 : maxBytes;
    entry->cancelAllowed = cancelAllowed != 0;
    entry->singleByteOnly = singleByteOnly != 0;
    entry->digitsOnly = digitsOnly != 0;
    for (size_t i = 0; i < g_entries.size(); ++i) {
        if (!g_entries[i]) {
            g_entries[i] = std::move(entry);
            return int(i) + 1;
        }
    }
    g_entries.push_back(std::move(entry));
    return int(g_entries.size());
}

// Gives the entry the keyboard and puts it back to typing (the editor
// reactivates a confirmed entry to keep its dialog open). Any other handle
// leaves no entry active.
void ActivateTextInput(int handle) {
    TextEntry* entry = EntryFor(handle);
    if (!entry) {
        Deactivate();
        return;
    }
    entry->state = 0;
    if (entry->caret > entry->text.size()) entry->caret = entry->text.size();
    if (g_active != handle) {
        g_composition.clear();
        g_compositionCursor = 0;
    }
    g_active = handle;
    SetSystemTextInput(true);
}

int TextInputState(int handle) {
    TextEntry* entry = EntryFor(handle);
    return entry ? entry->state : -1;
}

// Presets the text (cut to whole characters within the limit), caret at the end.
void SetTextInput(int handle, const char* sjisText) {
    TextEntry* entry = EntryFor(handle);
    if (!entry) return;
    entry->text = CutToWholeCharacters(sjisText ? sjisText : "", entry->maxBytes);
    entry->caret = entry->text.size();
}

int GetTextInput(int handle, char* sjisOut, int outBytes) {
    TextEntry* entry = EntryFor(handle);
    if (!sjisOut || outBytes <= 0) return entry ? 0 : -1;
    if (!entry) {
        sjisOut[0] = 0;
        return -1;
    }
    std::string text = CutToWholeCharacters(entry->text, outBytes - 1);
    std::memcpy(sjisOut, text.data(), text.size());
    sjisOut[text.size()] = 0;
    return int(text.size());
}

// The text, the composition (underlined) at the caret and a caret while the
// entry is the active one, at the current font size, top-left at (x, y).
void DrawTextInput(int x, int y, int handle) {
    TextEntry* entry = EntryFor(handle);
    if (!entry) return;
    const bool active = handle == g_active && entry->state == 0;
    const int lineHeight = platform_internal::FontLineHeight();
    int penX = x + DrawSjisPart(x, y, entry->text.substr(0, entry->caret), g_colours[0]);
    if (active) PlaceInputMethodWindow(penX, y, lineHeight);
    if (active && !g_composition.empty()) {
        std::vector<uint32_t> cps = platform_internal::DecodeUtf8(g_composition.data(), g_composition.size());
        int width = platform_internal::DrawCodepoints(penX, y, cps.data(), cps.size(), g_colours[2]);
        DrawRect(penX, y + lineHeight - 1, penX + width, y + lineHeight, g_colours[3], 1);
        size_t cursor = size_t(g_compositionCursor) < cps.size() ? size_t(g_compositionCursor) : cps.size();
        DrawCaret(penX + platform_internal::MeasureCodepoints(cps.data(), cursor), y, lineHeight, g_colours[4]);
        penX += width;
    } else if (active) {
        DrawCaret(penX, y, lineHeight, g_colours[1]);
    }
    DrawSjisPart(penX, y, entry->text.substr(entry->caret), g_colours[0]);
}

void DeleteTextInput(int handle) {
    if (!EntryFor(handle)) return;
    if (handle == g_active) Deactivate();
    g_entries[size_t(handle) - 1].reset();
}

void SetTextCaretBlink(int blink) { g_caretBlinks = blink != 0; }

void SetTextInputColours(const uint32_t colours[12], const uint32_t edges[12]) {
    if (colours) std::memcpy(g_colours, colours, sizeof g_colours);
    if (edges) std::memcpy(g_edges, edges, sizeof g_edges);
}

void InjectTextInput(const char* utf8) { InsertTyped(utf8); }

void InjectTextInputKey(int confirm) {
    platform_internal::TextInputEditKey(confirm ? platform_internal::EditKey::Enter
                                                : platform_internal::EditKey::Escape);
}
