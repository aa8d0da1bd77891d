// A running cut-scene: a scripted sequence of pictures, text and moves.
#pragma once

#include <cstdint>

class Cutscene {
public:
    explicit Cutscene(int kind = 0) : kind(kind) {}
    void Update(uint32_t pad);

    int kind;            // which one is running
    int framesRun = 0;  // frames this object has been given so far
};
