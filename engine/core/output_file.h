// writeOutputFile: writes a whole file that the program makes for its user (a screenshot, a dump of
// the scene) and says whether all of it got there. Every write and the close are checked, so a full
// disk or a device such as /dev/full fails it; a regular file left half written is removed rather
// than passing for a whole one.
#pragma once

#include <string>

namespace eng {

// Empty when the file holds `bytes`, else why not ("No space left on device").
std::string writeOutputFile(const std::string& path, const std::string& bytes);

}  // namespace eng
