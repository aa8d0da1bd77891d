// The scene machine: one handler per scene number. Switching scenes is an
// assignment to SceneState; the new scene's handler runs from the next frame.
#pragma once

#include <cstdint>

#include "shell/scene_numbers.h"

using SceneHandler = void (*)(uint32_t pad);

// The handler of a scene number, or null when the scene has none (the story
// scene 20, and numbers no screen uses).
SceneHandler HandlerForScene(int scene);

// Runs the handler of the current scene, if it has one.
void RunCurrentScene(uint32_t pad);
