#include "flow/results.h"

// Stand-in until the results screen exists: nothing is shown.
void RunEditorResults(uint32_t) {}
