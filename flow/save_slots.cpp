#include "flow/save_slots.h"

// The screen itself is not built yet: while it runs, the frame shows nothing.
void SaveSlots::Update(uint32_t) {}
