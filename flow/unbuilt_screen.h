// A screen whose real contents are still to come: a dark backdrop with its
// title and a note, and any confirm or cancel press goes back to the title.
#pragma once

#include <cstdint>

void UnbuiltScreen(const char* title);
