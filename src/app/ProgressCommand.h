// `wordwheel --export-progress FILE` and `--import-progress FILE`: the progress file on the
// command line, without starting the game. An import checks the file whole first (a refused
// file is never followed by any access to the data folder), shows what it holds beside the
// current progress, asks on stdin, writes the current progress aside and replaces it in one
// commit. Close the game on that data folder first: a running copy would keep playing on
// what it read at its start.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace ww::app {

// 0 when the file was written or imported; 1 when it was refused, declined or failed.
int RunProgressCommand(const Options& options, std::istream& in, std::ostream& out,
                       std::ostream& err);

}  // namespace ww::app
