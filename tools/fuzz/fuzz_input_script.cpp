// The headless runner's input scripts: parsed, then every frame they cover
// (and a few past the end) asked for its input.
#include "tools/fuzz/fuzz_entry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/headless/input_script.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<InputRun> runs;
    std::string error;
    if (!ParseInputScript(text, "fuzz.input", &runs, &error)) {
        if (error.empty()) __builtin_trap();   // a refusal always says why
        return 0;
    }
    long total = 0;
    for (const InputRun& run : runs) {
        if (run.frames < 0) __builtin_trap();
        total += run.frames;
    }
    for (long frame : {0L, 1L, total / 2, total - 1, total, total + 5}) InputForFrame(runs, frame);
    return 0;
}
