// Choosing the heroine, her costume and the difficulty before a new game.
#pragma once

#include <cstdint>

class CharacterSelect {
public:
    void Update(uint32_t pad);
};
