// The three stage tables in text form (content/tables/door.txt, event.txt,
// cinema.txt), compiled into bin/Door.tbl, bin/Event.tbl and bin/Cinema.tbl.
#pragma once

#include <string>

#include "tools/roomc/source_text.h"

namespace roomc {

// Compiles the three tables from sourceDir/tables into outDir/bin. Errors are
// added to errors; nothing is written for a table with errors.
void CompileTables(const std::string& sourceDir, const std::string& outDir, Errors* errors);

}  // namespace roomc
