// The stage-loading scene and the play scene that runs a room frame by frame,
// the stage music, and the room exit that hands over to the briefing.
#pragma once

#include <cstdint>

// Scene 8: loading picture, room reset, committed progress over the live
// copy, the room, then the play scene.
void StageLoadingScene(uint32_t pad);
// Scenes 10 and 51: one frame of play in the fixed order.
void PlayScene(uint32_t pad);
// Stops the music and loops the stage music of the area and heroine.
void PlayStageBgm();
// The room exit's hand-over, once the exit fade is complete.
void CompleteRoomExit();
