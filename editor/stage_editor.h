// The stage editor: its stage list, the editing pages and the way back from a test play.
#pragma once

#include <cstdint>

class StageEditor {
public:
    void StageList(uint32_t pad);
    void EditorScreen(uint32_t pad);
    void RestartTestPlay(uint32_t pad);
    void ReturnFromTestPlay(uint32_t pad);
};
