// Handing a freshly started campaign over to its story.
#pragma once

// Opening cut-scenes of a new game.
constexpr int FirstHeroineOpening = 1;
constexpr int SecondHeroineOpening = 5;

// Starts the opening of a new campaign (FirstHeroineOpening or
// SecondHeroineOpening), after NewCampaign and the slot's record are ready:
// the story scene with the opening's cut-scene, whose chain ends by loading
// the heroine's first room (the first heroine's the stern deck, the second's
// the room her helicopter drops her into) and playing her arrival there.
void StartOpeningCutscene(int opening);
