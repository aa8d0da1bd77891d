#include "story/event_script.h"

// The screen itself is not built yet: while it runs, the frame shows nothing.
void EventScript::Update(uint32_t) { ++framesRun; }
