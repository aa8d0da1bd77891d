// A running cut-scene: a scripted sequence of pictures, text and moves.
#pragma once

#include <cstdint>

class Cutscene {
public:
    explicit Cutscene(int kind = 0) : kind(kind) {}
    void Update(uint32_t pad);

    // The current step is done: on to the next one (a script's "end" calls
    // this for the cut-scene that started it).
    void NextStep();
    // The pixel face of heroine 0 or 1, set by the scripts' dot_face commands.
    void SetDotFace(int heroine, int face);

    int kind;            // which one is running
    int framesRun = 0;   // frames this object has been given so far
    int16_t step = 0;    // current step
    int stepTimer = 0;   // frames in the current step
    int16_t dotFace[2] = {};   // pixel faces of the first and the second heroine
};
