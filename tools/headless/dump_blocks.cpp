/*
 * Lists the block and light pools as two arrays, each holding one object per slot in use, tagged
 * with its slot index so that skipped free slots can be seen.
 */
#include "tools/headless/dump_sections.h"
#include "world/blocks.h"

void DumpBlocks(JsonWriter& j) {
    // BlockCount is written as a bare key, so the caller must already have an object open; the
    // block loop also stops at BlockCount rather than at a fixed pool size.
    j.Number("BlockCount", BlockCount);
    j.BeginArray("BlockPool");
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (b.InUse == 0) continue;
        j.BeginObject();
        j.Number("slot", slot);
        j.Number("Kind", b.Kind);
        j.Number("Column", b.Column);
        j.Number("Row", b.Row);
        j.Number("InUse", b.InUse);
        j.Number("Solid", b.Solid);
        j.Number("Phase", b.Phase);
        j.Number("Timer", b.Timer);
        j.EndObject();
    }
    j.EndArray();
    j.BeginArray("LightPool");
    // Lights are scanned over the whole LightPoolSize, not a live count; free slots are skipped by
    // InUse.
    for (int slot = 0; slot < LightPoolSize; ++slot) {
        const Light& l = LightPool[slot];
        if (l.InUse == 0) continue;
        j.BeginObject();
        j.Number("slot", slot);
        j.Number("Kind", l.Kind);
        j.Number("Column", l.Column);
        j.Number("Row", l.Row);
        j.Number("InUse", l.InUse);
        j.Number("Timer", l.Timer);
        j.EndObject();
    }
    j.EndArray();
}
