#include "story/cutscene.h"

// The screen itself is not built yet: while it runs, the frame shows nothing.
void Cutscene::Update(uint32_t) { ++framesRun; }
