#include "flow/briefing.h"

// The screen itself is not built yet: while it runs, the frame shows nothing.
void Briefing::Update(uint32_t) {}
