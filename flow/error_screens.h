// The two screens that stop the game when its data cannot be used: the file
// error (the logo picture could not be read) and the version check error (the
// patch archive is too old). Neither takes input; Esc ends the program.
#pragma once

void FileErrorScreen();
void VersionErrorScreen();
