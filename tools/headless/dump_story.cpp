// The running event script in the state dump: which event, which line, and
// what the player sees of it (window, lines, portraits).
#include "platform/platform.h"
#include "shell/game_state.h"
#include "story/event_script.h"
#include "tools/headless/dump_sections.h"

namespace {

// Converts one script line from Shift-JIS to UTF-8, allowing three output bytes per byte of script
// text; a failed conversion gives an empty string.
std::string Utf8(const char* sjis) {
    char out[ScriptTextBytes * 3];
    return SjisToUtf8(sjis, out, sizeof out) >= 0 ? std::string(out) : std::string();
}

}  // namespace

// With no script running, the object holds only "running": 0.
void DumpEventScript(JsonWriter& j) {
    j.BeginObject("EventScript");
    const EventScript* s = ActiveEventScript;
    j.Number("running", s != nullptr);
    if (s) {
        j.Number("EventNumber", s->eventNumber);
        j.Number("ScriptMode", s->mode);
        j.Number("CurrentLine", s->currentLine);
        j.Number("LineCount", s->lineCount);
        // The command is read only when currentLine indexes a real line, so before the first line
        // or after the last the field is written as an empty string.
        bool onALine = s->currentLine >= 0 && s->currentLine < s->lineCount;
        j.String("Command", onALine ? s->command[s->currentLine] : "");
        j.Number("WindowAlpha", s->windowAlpha);
        j.Number("TextShown", s->textShown);
        j.String("Text1", Utf8(s->text[0]));
        j.String("Text2", Utf8(s->text[1]));
        j.Numbers("TextAlpha", s->textAlpha, 2);
        // The x positions of the two portraits.
        j.Numbers("PortraitX", s->x, 2);
        j.Numbers("Face", s->face, 2);
        j.Numbers("Focus", s->focus, 2);
        j.Numbers("Variant", s->variant, 2);
        j.Number("KeyLatch", s->keyLatch);
    }
    j.EndObject();
}
