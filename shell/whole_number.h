// Whole numbers as the game's text files write them (replays, input scripts):
// decimal, or hexadecimal with 0x.
#pragma once

#include <string>

// Reads the whole word as one number; false when the word is empty, holds
// anything after the number, or is out of range.
bool ParseWholeNumber(const std::string& word, long long* value);
