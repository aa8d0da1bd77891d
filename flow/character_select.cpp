#include "flow/character_select.h"

// The screen itself is not built yet: while it runs, the frame shows nothing.
void CharacterSelect::Update(uint32_t) {}
