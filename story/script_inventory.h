// What scripts change in the campaign: the heroine's stock of ammunition,
// materials and gadgets, any byte of the live progress, and the objective the
// briefing marks. Every command goes on at once; an index outside its table
// changes nothing.
#pragma once

#include <cstdint>

// One more: a count of -1 (not carried) becomes 1.
bool GainCount(int16_t* counts, int size, int index);
// One less; for gadgets a count that reaches 0 becomes -1 (not carried).
bool DropCount(int16_t* counts, int size, int index, bool gadget);
// Byte `offset` of LiveProgress + delta, wrapping as an 8-bit value.
bool StepProgressByte(int offset, int delta);
// The objective byte (area or room) = n - 1; scripts count from 1.
bool SetObjective(int offset, int n);
