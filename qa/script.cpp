#include "qa/script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace qa {

namespace {

bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

std::string stripComment(const std::string& line) {
    auto pos = line.find('#');
    return pos == std::string::npos ? line : line.substr(0, pos);
}

}  // namespace

ScriptParse parseScript(const std::string& text) {
    using Verb = ScriptCommand::Verb;
    ScriptParse result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::istringstream words(stripComment(raw));
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(lineNo) + ": " + why + " (" + raw + ")";
        };
        ScriptCommand c;
        c.line = lineNo;
        if (!parseNumber(w[0], c.time) || c.time < 0) {
            fail("the time must be a number of seconds, at least 0");
            return result;
        }
        if (w.size() < 2) {
            fail("a verb must follow the time");
            return result;
        }
        const std::string& verb = w[1];
        size_t args = w.size() - 2;
        auto needArgs = [&](size_t n) {
            if (args == n) return true;
            fail("'" + verb + "' takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments"));
            return false;
        };
        if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
            if (!needArgs(2)) return result;
            if (!parseNumber(w[2], c.x) || !parseNumber(w[3], c.y)) {
                fail("coordinates must be numbers");
                return result;
            }
            c.verb = verb == "tap" ? Verb::Tap : verb == "down" ? Verb::Down : verb == "move" ? Verb::Move : Verb::Up;
        } else if (verb == "key") {
            if (!needArgs(1)) return result;
            if (w[2] != "back") {
                fail("the only key is 'back'");
                return result;
            }
            c.verb = Verb::KeyBack;
        } else if (verb == "shot" || verb == "dump") {
            if (!needArgs(1)) return result;
            c.verb = verb == "shot" ? Verb::Shot : Verb::Dump;
            c.file = w[2];
        } else if (verb == "background" || verb == "foreground" || verb == "quit") {
            if (!needArgs(0)) return result;
            c.verb = verb == "background" ? Verb::Background : verb == "foreground" ? Verb::Foreground : Verb::Quit;
        } else {
            fail("unknown verb '" + verb + "'");
            return result;
        }
        result.commands.push_back(c);
    }
    std::stable_sort(result.commands.begin(), result.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return result;
}

ScriptParse loadScript(const std::string& path) {
    std::ifstream f(path);
    if (!f) {
        ScriptParse r;
        r.error = "cannot read the script " + path;
        return r;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return parseScript(ss.str());
}

}  // namespace qa
