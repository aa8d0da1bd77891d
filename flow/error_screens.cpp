/*
 * Draws two fixed full-screen notices. Each is a static table of lines, each line with a y
 * position and a colour flag, passed to one shared painter. Both end with the same two help lines
 * and a closing line. These functions only draw; they read no input.
 */
#include "flow/error_screens.h"

#include "platform/platform.h"

namespace {

// Where a player who meets one of these screens finds help: the project's README.
constexpr const char* HelpLine = "更新方法と最新のデータは、ゲームに同梱の README をご覧ください。";
constexpr const char* HelpPlace = "README.md (build/game の作り直し: cmake --build build)";

struct ErrorLine {
    int y;
    bool white;
    const char* text;
};

void DrawErrorScreen(const ErrorLine* lines, int count) {
    SetBlendMode(BlendOpaque, 0);
    // Clears the whole 800 by 600 screen to opaque black first, so nothing of the scene behind
    // shows through; every line then starts at x 30, in white or pink by its flag.
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    uint32_t white = MakeColour(255, 255, 255);
    uint32_t pink = MakeColour(255, 128, 128);
    for (int i = 0; i < count; ++i) DrawText(30, lines[i].y, lines[i].text, lines[i].white ? white : pink);
}

}  // namespace

void FileErrorScreen() {
    static const ErrorLine lines[] = {
        {50, true, "ファイルエラー"},
        {100, false, "ファイルが読み込めません。"},
        {130, false, "アプリケーションを再起動してください。"},
        {160, false, "再起動しても直らない場合は。"},
        {190, false, "本アプリケーションを再インストールしてください。"},
        {220, false, "又は、最新のアップデートプログラムを適用してください。"},
        {300, false, HelpLine},
        {340, false, HelpPlace},
        {440, true, "Escキーで本ゲームを終了します。"},
    };
    // The count comes from the array's size, so lines can be added or removed without touching
    // this call.
    DrawErrorScreen(lines, sizeof lines / sizeof lines[0]);
}

void VersionErrorScreen() {
    static const ErrorLine lines[] = {
        {50, true, "バージョンチェックエラー"},
        {100, false, "このバージョンの影走り UNIT:A を動作させるには、"},
        {140, false, "patch.aknファイルをアップデートする必要があります。"},
        {180, false, "アップデートパッチに同梱されているpatch.aknファイルを"},
        {220, false, "お使いの同ファイルに上書き保存(無い場合は新規保存)してください。"},
        {300, false, HelpLine},
        {340, false, HelpPlace},
        {440, true, "Escキーで本ゲームを終了します。"},
    };
    DrawErrorScreen(lines, sizeof lines / sizeof lines[0]);
}
