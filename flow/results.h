// The results of an editor stage, shown when the heroine reaches its goal.
#pragma once

#include <cstdint>

void RunEditorResults(uint32_t pad);
