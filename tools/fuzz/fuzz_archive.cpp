// The .akn archive reader: the index, then every entry it lists, with the
// game's key and with a wrong one, from whatever bytes the archive holds.
#include "tools/fuzz/fuzz_entry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/akn_format.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* key : {KAGE_ARCHIVE_KEY, "wrongkey"}) {
        akn::Index index;
        std::string error;
        const akn::ReadAt read = akn::MemoryReader(data, size);
        if (!akn::ReadIndex(read, size, key, &index, &error)) continue;
        for (const akn::Entry& entry : index.entries) {
            std::vector<uint8_t> bytes;
            if (akn::ReadEntry(read, index, entry, key, &bytes, &error) && bytes.size() != entry.size)
                __builtin_trap();   // a read entry is exactly as long as its index says
            akn::FindEntry(index, entry.name);
        }
    }
    return 0;
}
