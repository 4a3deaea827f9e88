/*
 * Turns script text into a list of commands in time order, or stops at the first error. A path or
 * a string is wrapped in a stream and handed to one parser, which pulls bytes straight from the
 * stream buffer, checks the size limits as they arrive, cuts each finished line into words and
 * validates them into a ScriptCommand. A malformed line leaves the commands parsed before it in
 * the result, so a caller has to look at ok() before using them.
 */
#include "qa/script.h"

#include "engine/core/decimal.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>
#include <system_error>

namespace qa {

namespace {

// The words of a line up to its comment, split at ASCII white space.
void splitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    // Without a '#', find gives npos and min falls back to the line's size. The cut ignores word
    // boundaries: "1 shot a#b.png" yields the words 1, shot and a.
    const size_t end = std::min(line.find('#'), line.size());
    size_t i = 0;
    auto space = [&](size_t k) {
        const char c = line[k];
        return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
    };
    while (i < end) {
        while (i < end && space(i)) ++i;
        size_t j = i;
        while (j < end && !space(j)) ++j;
        if (j > i) words.emplace_back(line, i, j - i);
        i = j;
    }
}

// The line as an error message shows it: control bytes escaped, long lines cut.
std::string shown(const std::string& raw) {
    constexpr size_t kShown = 80;
    std::string out;
    for (size_t i = 0; i < raw.size() && i < kShown; ++i) {
        // As a signed char, a byte from 0x80 up would be negative and get escaped like a control
        // byte; unsigned, UTF-8 text passes through.
        const auto c = static_cast<unsigned char>(raw[i]);
        if (c < 0x20 || c == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (raw.size() > kShown) out += "...";
    return out;
}

const char* const kBom = "\xEF\xBB\xBF";

}  // namespace

bool parseSeconds(const std::string& text, double& seconds) {
    double v = 0;
    if (!eng::parseDecimal(text, v) || v < 0 || v > kMaxRunSeconds) return false;
    seconds = v;
    return true;
}

ScriptParse parseScript(std::istream& in) {
    using Verb = ScriptCommand::Verb;
    ScriptParse result;
    std::streambuf* buf = in.rdbuf();
    size_t total = 0;
    int lineNo = 0;
    std::string raw;
    std::vector<std::string> w;
    bool atEnd = !buf;
    while (!atEnd) {
        // One line, read a byte at a time so that an endless line or file stops at the limits.
        raw.clear();
        // Tells an empty line from the end of the input: after "0 quit\n" the next pass meets the
        // end with nothing read and adds no line, while a last line without a newline is still
        // parsed.
        bool any = false;
        for (;;) {
            int c = 0;
            try {
                c = buf->sbumpc();
            } catch (const std::exception&) {  // a file stream reports read errors by throwing
                result.error = "cannot read the script";
                result.commands.clear();
                return result;
            }
            if (c == std::char_traits<char>::eof()) {
                atEnd = true;
                break;
            }
            any = true;
            if (++total > kMaxScriptBytes) {
                result.error = "the script is longer than " + std::to_string(kMaxScriptBytes) + " bytes";
                return result;
            }
            if (c == '\n') break;
            if (c == '\0') {  // not a text file: refused at once, not at the end of the line
                // lineNo counts finished lines, hence the + 1 for the one being read.
                result.error = "line " + std::to_string(lineNo + 1) + ": a NUL byte in the line (" + shown(raw) + ")";
                return result;
            }
            raw.push_back(static_cast<char>(c));
            // Tested after the push: 4096 bytes pass and the 4097th fails. The newline is not
            // counted; a carriage return, a comment or the byte-order mark is.
            if (raw.size() > kMaxLineBytes) {
                result.error = "line " + std::to_string(lineNo + 1) + ": longer than " +
                               std::to_string(kMaxLineBytes) + " bytes (" + shown(raw) + ")";
                return result;
            }
        }
        if (!any) break;
        ++lineNo;
        // Left in place, the mark would become part of the first word and the time would not
        // parse.
        if (lineNo == 1 && raw.rfind(kBom, 0) == 0) raw.erase(0, 3);
        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(lineNo) + ": " + why + " (" + shown(raw) + ")";
        };
        splitWords(raw, w);
        // lineNo has already moved on, so messages keep to the file's own numbering past blank and
        // comment lines.
        if (w.empty()) continue;
        ScriptCommand c;
        c.line = lineNo;
        if (!parseSeconds(w[0], c.time)) {
            fail("the time must be a number of seconds from 0 to " + std::to_string(int(kMaxRunSeconds)));
            return result;
        }
        // In time order, as the run plays them: a line out of order is a slip to be told, not sorted.
        if (!result.commands.empty() && c.time < result.commands.back().time) {
            // Equal times do not get here: they are allowed, and run in file order.
            fail("the time " + w[0] + " comes before line " + std::to_string(result.commands.back().line) +
                 "'s; the lines go in time order");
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
            if (!eng::parseDecimal(w[2], c.x) || !eng::parseDecimal(w[3], c.y) || std::abs(c.x) > kMaxCoordinate ||
                std::abs(c.y) > kMaxCoordinate) {
                fail("coordinates must be numbers of design points, at most " +
                     std::to_string(int(kMaxCoordinate)) + " either way");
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
    if (in.bad()) {
        result.error = "cannot read the script";
        result.commands.clear();
        return result;
    }
    return result;
}

ScriptParse parseScript(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

ScriptParse loadScript(const std::string& path) {
    ScriptParse r;
    std::error_code ec;
    // A failed check returns false and sets ec instead of throwing; the open below then meets the
    // problem and reports it.
    if (std::filesystem::is_directory(path, ec)) {
        r.error = "a directory, not a script";
        return r;
    }
    // Cleared so that a value left by an earlier call is not reported as the reason; if the open
    // sets none, ENOENT stands in.
    errno = 0;
    // Binary mode hands the bytes over untranslated; splitWords drops carriage returns as white
    // space.
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        r.error = std::string("cannot read the script: ") + std::strerror(errno ? errno : ENOENT);
        return r;
    }
    return parseScript(f);
}

}  // namespace qa
