// The two folders the game works from: the one its data is read from and the
// one it writes settings, save slots and editor stages to.
//
// Run from its build folder (or any copy whose folder is writable) the game
// keeps everything beside itself. Installed, the data lies in
// share/kagebashiri beside bin/ and the files it writes go to the user's data
// folder ($XDG_DATA_HOME/kagebashiri), made on the first start with the
// editor's example stages copied in.
#pragma once

#include <string>

struct GameFolders {
    std::string data;    // archives, the font and the example stages
    std::string write;   // pre.dat, data/saveN.dat, stage/NN.stg
};

// The folders for a program in `programFolder`, with `userFolder` as the
// per-user data folder. `write` is "" when the game has nowhere to write.
GameFolders ChooseGameFolders(const std::string& programFolder, const std::string& userFolder);

// Makes the write folder with its data/ and stage/ folders. When the write
// folder is not the data folder and did not exist yet, the example stages are
// copied in (only then: a stage the player deleted stays deleted). False when
// the folders cannot be made.
bool PrepareWriteFolder(const GameFolders& folders);

// Chooses and prepares the folders for the running program, reads data from
// the data folder and makes the write folder the working folder. False when
// the game has no folder to write to.
bool EnterGameFolders();
