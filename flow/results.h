// The results of an editor stage, shown when the heroine reaches its goal:
// the clear jingle, then a panel with the times she was seen, the targets
// destroyed, her remaining life and a grade letter, then a fade back to the
// editor.
#pragma once

// Called by the play scene every frame while PlayerState is 52 (jingle),
// 55 (panel) or 54 (fade-out).
void StageResults();

// The score of a clear: 900, less 50 per detection, less up to 300 for the
// targets left standing (nothing when the stage has none), less 3 per hit
// point lost.
int StageScore(int timesDetected, int targetsDestroyed, int targetsInRoom, int hp);

// Source column of the grade letter for a score in the results sheet (the
// top letter for more than 800 down to the lowest for 350 or less).
int GradeLetterColumn(int score);
