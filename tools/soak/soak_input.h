// Seeded random input for the soak, shaped a little by the screen it lands
// on: short taps of the directions, confirm and cancel on menus, longer held
// moves and button mixes in rooms, the mouse over the editor's screens.
#pragma once

#include <cstdint>
#include <random>

struct SoakFrame {
    uint32_t pad = 0;
    int mouseX = 400, mouseY = 300, mouseButtons = 0, wheel = 0;
};

class SoakInput {
public:
    explicit SoakInput(uint32_t seed) : random_(seed) {}
    // The input of the next frame in the given scene.
    SoakFrame Next(int scene);

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    void NewRun(int scene);

    std::mt19937 random_;
    SoakFrame held_;
    int framesLeft_ = 0;
};
