// Unlocks: finishing a heroine's story unlocks hard mode, the second
// heroine's episode and three gadgets a new game starts with. They are kept in
// the settings record, so every save slot shares them; the notice scene
// announces each new one after the staff roll.
#pragma once

#include <cstdint>

// Unlock flags: bytes of the settings record, set once and never cleared.
enum UnlockFlag {
    UnlockSecondEpisode = 15,
    UnlockHardMode = 22,
    UnlockStealthCamouflage = 27,       // first heroine's; the second heroine's is 4 bytes on
    UnlockInfiniteRibbon = 28,
    UnlockOpticalCamouflage = 29,
    SecondHeroineUnlockShift = 4,       // 31, 32, 33: the same three gadgets for the second heroine
};

bool UnlockSet(int flag);

// The gadgets a new game of the current heroine starts with, as her own
// unlock flags say (the other heroine's unlocks give her nothing).
void GiveUnlockedGadgets();

// Evaluates the unlock rules once: the first rule that applies sets its flag
// and gives its notice number (1, 3..9); 0 when none applies. Either way the
// settings file is written, so an unlock is on disk before its notice shows. TargetsTotalBest, TimesDetected, TimesIncapacitated, Heroine
// and DifficultyHard are the finished game's.
int ApplyNextUnlock();

// The text of a notice (Shift-JIS), or null for a number without one.
const char* UnlockNoticeText(int notice);

// Scene 60: on its first frame starts the staff roll, which hands over to
// the notices when it ends.
void EpilogueScene(uint32_t pad);

// Scene 61: each new unlock's notice in turn, then the title.
void UnlockNotice(uint32_t pad);
