// Choosing the heroine, her costume and the difficulty before a new game
// (scene 7), once the second heroine's episode is unlocked: row by row, then
// "ミッションを開始します" starts the chosen heroine's opening; cancel on
// the first row goes back to the save screen.
#pragma once

#include <cstdint>

// Phases of the character select; the three rows are phases 1..3.
enum CharacterSelectPhase : int16_t {
    SelectFadeIn = 0,
    SelectHeroineRow = 1,
    SelectCostumeRow = 2,
    SelectDifficultyRow = 3,
    SelectStartDialog = 4,
    SelectFadeToSaveScreen = 5,
    SelectFadeToStart = 6,
    SelectStart = 7,
};

// Choices of the start dialog.
enum StartDialogChoice : int16_t { DialogStart = 0, DialogCancel = 1 };

// The screen's object, created by the save screen when an empty slot is
// started; the rows' choices are Heroine, Costume and DifficultyHard. Its
// menu plates come from the scene's own images (gsx/briefing11.png).
class CharacterSelect {
public:
    CharacterSelect();
    ~CharacterSelect();
    CharacterSelect(const CharacterSelect&) = delete;
    CharacterSelect& operator=(const CharacterSelect&) = delete;

    // The scene-7 handler.
    void Update(uint32_t pad);

    int backdrop = 0;           // gsx/briefing_back.png
    int lines = 0;              // gsx/char_sele_line.png
    int portrait[2] = {0, 0};   // evx/ayune.png, evx/kozue.png
    int fade = 0;
    int portraitX[2] = {800, 800};
    int portraitAlpha[2] = {0, 0};
    int16_t phase = SelectFadeIn;
    int16_t dialogChoice = DialogStart;

private:
    void Draw();
    void DrawPortraits();
    void DrawRows();
    void DrawStartDialog();
    void DrawFades();
    void Input(uint32_t pad);
    void Step(bool right);
    void Confirm();
    void Cancel();
    void BackToSaveScreen();
    void Start();
};

// One option plate of the select screens at (x, y): style 0 plain, 1 chosen on
// the active row (flickering), 2 chosen on a row already passed (tinted).
void OptionBox(int x, int y, int style, const char* text);
