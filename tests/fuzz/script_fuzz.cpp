// Fuzzes the QA runner's script reader: any bytes, read as a script's text and as a script file, must
// give either an error naming a line or commands the runner can carry out as they stand.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "qa/script.h"

namespace {

using Verb = qa::ScriptCommand::Verb;

// A file the fuzzer writes each input to, for the reader of script files.
const std::string& scriptFile() {
    static const std::string path = fuzz::scratchDir("script") + "/script.txt";
    return path;
}

void checkParse(const qa::ScriptParse& p, const std::string& text) {
    if (!p.ok()) {
        FUZZ_CHECK(p.error.rfind("line ", 0) == 0 || p.error.rfind("cannot read", 0) == 0);
        return;
    }
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    double last = 0;
    for (const qa::ScriptCommand& c : p.commands) {
        FUZZ_CHECK(std::isfinite(c.time) && c.time >= 0);
        FUZZ_CHECK(c.time >= last);  // sorted by time
        last = c.time;
        FUZZ_CHECK(c.line >= 1 && size_t(c.line) <= lines);
        FUZZ_CHECK(std::isfinite(c.x) && std::isfinite(c.y));
        if (c.verb == Verb::Shot || c.verb == Verb::Dump) {
            // The name reaches fopen as a C string: a NUL inside it would write another file.
            FUZZ_CHECK(!c.file.empty());
            FUZZ_CHECK(c.file.find('\0') == std::string::npos);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const qa::ScriptParse parsed = qa::parseScript(text);
    checkParse(parsed, text);

    // The same bytes as a file read the same way.
    {
        std::ofstream out(scriptFile(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
    }
    const qa::ScriptParse loaded = qa::loadScript(scriptFile());
    checkParse(loaded, text);
    FUZZ_CHECK(loaded.ok() == parsed.ok());
    FUZZ_CHECK(loaded.commands.size() == parsed.commands.size());
    return 0;
}
