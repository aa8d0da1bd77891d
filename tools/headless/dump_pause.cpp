// The pause overlay: which mode is up and, in a ring, its rows and the kind
// highlighted.
#include "flow/pause_rings.h"
#include "shell/game_state.h"
#include "tools/headless/dump_sections.h"

void DumpPause(JsonWriter& j) {
    j.BeginObject("pause");
    j.Number("Paused", Paused);
    j.Number("PauseMode", PauseMode);
    j.Number("MenuCursor", MenuCursor);
    j.Numbers("RingKinds", Ring.kinds, Ring.rows);
    j.Number("RingSelection", RingSelection());
    j.EndObject();
}
