// QA scripts: one command a line, "TIME VERB ARGS", TIME in seconds of the run's clock; '#' starts a
// comment. Verbs: tap X Y, down X Y, move X Y, up X Y, key back, shot FILE.png, dump FILE.json,
// background, foreground, quit. Coordinates are design points.
#pragma once

#include <string>
#include <vector>

namespace qa {

struct ScriptCommand {
    enum class Verb { Tap, Down, Move, Up, KeyBack, Shot, Dump, Background, Foreground, Quit };
    double time = 0;
    Verb verb = Verb::Quit;
    double x = 0, y = 0;
    std::string file;
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;  // in file order, stable-sorted by time
    std::string error;                    // "line N: ..." when malformed
    bool ok() const { return error.empty(); }
};

ScriptParse parseScript(const std::string& text);
ScriptParse loadScript(const std::string& path);

}  // namespace qa
