// QA scripts: one command a line, "TIME VERB ARGS", TIME in seconds of the run's clock; '#' starts a
// comment. Verbs: tap X Y, down X Y, move X Y, up X Y, key back, shot FILE.png, dump FILE.json,
// background, foreground, quit. Coordinates are design points.
// The parser takes any bytes and either returns the commands or names the first bad line: times and
// coordinates are plain decimal numbers (eng::parseDecimal: no hexadecimal, no spaces inside), a
// time lies in [0, kMaxRunSeconds] and is not before the line above's, a coordinate within
// ±kMaxCoordinate, a line holds no NUL byte and at most kMaxLineBytes, a script at most
// kMaxScriptBytes. A UTF-8 byte-order mark before the first line is skipped, and so is the carriage
// return of Windows line ends.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace qa {

// The longest run a script or --seconds may ask for: a day of the run's clock.
constexpr double kMaxRunSeconds = 24 * 60 * 60;
// Touches land on a 2048 x 1536 design area; anything beyond this is a typing error.
constexpr double kMaxCoordinate = 1e6;
constexpr size_t kMaxLineBytes = 4096;
constexpr size_t kMaxScriptBytes = 4 * 1024 * 1024;

struct ScriptCommand {
    enum class Verb { Tap, Down, Move, Up, KeyBack, Shot, Dump, Background, Foreground, Quit };
    double time = 0;
    Verb verb = Verb::Quit;
    double x = 0, y = 0;
    std::string file;
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;  // in file order, which is time order
    std::string error;                    // "line N: ..." when malformed, or what is wrong with the whole
    bool ok() const { return error.empty(); }
};

// Reads the script from a stream up to its end; reads no more than the limits allow.
ScriptParse parseScript(std::istream& in);
ScriptParse parseScript(const std::string& text);
// Reads a script file (a regular file, a pipe or a device; not a directory).
ScriptParse loadScript(const std::string& path);

// A time in seconds as the command line and scripts take it: a plain decimal number in
// [0, kMaxRunSeconds].
bool parseSeconds(const std::string& text, double& seconds);

}  // namespace qa
