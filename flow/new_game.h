// Handing a freshly started campaign over to its story.
#pragma once

// Opening cut-scenes of a new game.
constexpr int FirstHeroineOpening = 1;
constexpr int SecondHeroineOpening = 5;

// Starts the opening of a new campaign (FirstHeroineOpening or
// SecondHeroineOpening), after NewCampaign and the slot's record are ready.
// Until the opening cut-scenes are played, the heroine goes straight to the
// room that opening leads to, through the stage loading scene: the first
// heroine to the stern deck, the second to the room her helicopter drops her
// into.
void StartOpeningCutscene(int opening);
