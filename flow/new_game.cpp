#include "flow/new_game.h"

#include "shell/game_state.h"
#include "shell/scene_numbers.h"

namespace {

// Where each opening ends: the first room of the stern deck, and for the
// second heroine the fifth room of the third area (the bridge towards the
// control section).
constexpr int FirstHeroineStartArea = 0, FirstHeroineStartRoom = 0;
constexpr int SecondHeroineStartArea = 2, SecondHeroineStartRoom = 4;

}  // namespace

void StartOpeningCutscene(int opening) {
    bool second = opening == SecondHeroineOpening;
    AreaNo = static_cast<uint8_t>(second ? SecondHeroineStartArea : FirstHeroineStartArea);
    RoomNo = static_cast<uint8_t>(second ? SecondHeroineStartRoom : FirstHeroineStartRoom);
    ArrivalDoor = 0;
    SwitchScene(SceneStageLoading);
}
