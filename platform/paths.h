// Where the game's folders are on this machine: the running program's own
// folder, the user's data folder and whether a folder takes new files.
#pragma once

#include <string>

// The folder that holds the running executable ("" when it cannot be read).
std::string ExecutableFolder();
// The per-user folder for the game's files: $XDG_DATA_HOME/kagebashiri, or
// ~/.local/share/kagebashiri when XDG_DATA_HOME is unset or not absolute
// ("" when neither that nor HOME is set).
std::string UserDataFolder();
// True when the folder exists and the game may create files in it.
bool FolderIsWritable(const std::string& folder);
