// Fuzzes the QA runner's command line, headless, up to the point where it would start the game (the
// game here never starts, so every run ends at once): any arguments must end in a usage error (exit
// code 2) or the launch failure (1), in bounded time and memory, and arguments the runner cannot
// honour must be refused: a --seconds that is not a plain decimal number of seconds (no spaces, no
// hexadecimal), an option's empty value, and a --script that is a device, a folder, a missing file or
// a malformed script.
//
// An input is the arguments, one a line (empty lines are none, a line "" is an empty argument), then
// a blank line and the text of a script file. Options
// that would write files or open a window (--trace, --data-dir, --fullscreen without --headless) and
// the ones that only print (--help, --version) are left out; the value of --script names one of a
// few files chosen by its first character: the input's script text, /dev/zero, /dev/null, a folder, a
// missing file, or /dev/urandom.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "qa/command_line.h"
#include "qa/script.h"

namespace {

struct Files {
    std::string dir, script, folder, missing;
};

const Files& files() {
    static const Files f = [] {
        Files out;
        out.dir = fuzz::scratchDir("command-line");
        out.script = out.dir + "/script.txt";
        out.folder = out.dir + "/folder";
        out.missing = out.dir + "/missing.txt";
        std::filesystem::create_directories(out.folder);
        return out;
    }();
    return f;
}

// Seconds as the runner takes them, told apart from the runner's own reading: a plain decimal number
// (one sign at most, no space, no hexadecimal), from 0 to a day.
bool plainSeconds(const std::string& v) {
    static const std::regex decimal(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    if (!std::regex_match(v, decimal)) return false;
    errno = 0;
    const double s = std::strtod(v.c_str(), nullptr);
    return errno != ERANGE && std::isfinite(s) && s >= 0 && s <= qa::kMaxRunSeconds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find("\n\n");
    const std::string argText = input.substr(0, split);
    const std::string scriptText = split == std::string::npos ? "" : input.substr(split + 2);
    {
        std::ofstream out(files().script, std::ios::binary | std::ios::trunc);
        out.write(scriptText.data(), std::streamsize(scriptText.size()));
    }

    std::vector<std::string> args{"mobbity", "--headless"};
    bool mustRefuse = false, scriptRefused = false;
    std::vector<std::string> words;
    for (size_t at = 0; at <= argText.size();) {
        size_t nl = argText.find('\n', at);
        if (nl == std::string::npos) nl = argText.size();
        // An argument is a C string: it ends at a NUL byte.
        std::string word = argText.substr(at, nl - at);
        word.resize(std::min(word.size(), word.find('\0')));
        if (word == "\"\"") words.emplace_back();
        else if (!word.empty()) words.push_back(word);
        at = nl + 1;
    }
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--trace" || w == "--data-dir") {
            ++i;  // and its value
            continue;
        }
        if (w == "--help" || w == "-h" || w == "--version" || w == "--fullscreen") continue;
        args.push_back(w);
        if (i + 1 >= words.size()) break;
        if (w == "--seconds") {
            args.push_back(words[++i]);
            if (!plainSeconds(args.back())) mustRefuse = true;
        } else if (w == "--script") {
            const std::string& v = words[++i];
            if (v.empty()) {
                args.push_back(v);
                mustRefuse = true;
                continue;
            }
            // Only the last --script is read, so only its file decides.
            switch (v.empty() ? 0 : v[0] % 6) {
            case 0:
                args.push_back(files().script);
                scriptRefused = !qa::parseScript(scriptText).ok();
                break;
            case 1: args.push_back("/dev/zero"); scriptRefused = true; break;
            case 2: args.push_back("/dev/null"); scriptRefused = false; break;
            case 3: args.push_back(files().folder); scriptRefused = true; break;
            case 4: args.push_back(files().missing); scriptRefused = true; break;
            default: args.push_back("/dev/urandom"); scriptRefused = true; break;
            }
        } else if (w == "--size" || w == "--scene" || w == "--assets") {
            args.push_back(words[++i]);
            if (args.back().empty()) mustRefuse = true;
        }
    }

    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    qa::GameHooks hooks;
    hooks.makeApp = [](const std::string&) { return std::unique_ptr<eng::Application>(); };
    hooks.knowsScene = [](const std::string& name) { return name == "SceneMenu"; };
    hooks.globals = [] { return nlohmann::json::object(); };
    const int code = qa::runMobbity(int(args.size()), argv.data(), hooks, "fuzz");
    FUZZ_CHECK(code == 1 || code == 2);
    if (mustRefuse || scriptRefused) FUZZ_CHECK(code == 2);
    return 0;
}
