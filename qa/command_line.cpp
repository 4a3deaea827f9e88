/*
 * Turns the arguments into a CommandLine, checks them and starts a run: in a window or headless on
 * the desktop, played or scripted in a web page. runCommandLine() reads the arguments from left to
 * right and checks the options that depend on each other only after the last one, so their order
 * does not matter. Errors are printed where they are found, and the exit code is handed back
 * through the return values to runMobbity().
 */
#include "qa/command_line.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/services.h"
#include "engine/platform/display.h"
#include "engine/platform/interrupt.h"
#include "engine/platform/window_shell.h"
#include "engine/render/texture.h"
#include "qa/script.h"
#include "qa/script_runner.h"
#if defined(__EMSCRIPTEN__)
#include "engine/web/page.h"
#include "qa/web/web_runs.h"
#endif

namespace qa {

namespace {

// Written by hand: a change to the options, the default size or the exit codes has to be made here
// too.
const char* const kUsage =
    "Usage: mobbity [--fullscreen] [--size WxH] [--data-dir DIR] [--assets DIR] [--scene NAME]\n"
    "       mobbity --headless [--seconds S] [--script FILE] [--trace FILE] [--data-dir DIR]\n"
    "               [--assets DIR] [--size WxH] [--strict-assets] [--scene NAME] [--draw]\n"
    "\n"
    "Mobbity, the finger family game. With no options it opens in a window.\n"
    "A mouse click or a finger is a touch; Escape is the back key. To quit, press Escape on the\n"
    "menu and answer No, or close the window.\n"
    "\n"
    "  --fullscreen       open full screen\n"
    "  --headless         run without a window, with a fixed clock of 1/60 s a frame\n"
    "  --seconds S        run S seconds of the run's clock, then exit (default: until the\n"
    "                     script's last command, or 10 s without a script); at most 86400\n"
    "  --script FILE      commands, one a line: TIME VERB ARGS, TIME in seconds of the run's\n"
    "                     clock, in time order; verbs: tap X Y, down X Y, move X Y, up X Y,\n"
    "                     key back, shot FILE.png, dump FILE.json, background, foreground, quit\n"
    "  --trace FILE       write what the game does as JSON Lines; headless, the last event,\n"
    "                     \"frames\", gives the frame times (count, p50, p99, max in ms, the\n"
    "                     slowest five)\n"
    "  --draw             draw every frame offscreen at --size, as the window does, and time\n"
    "                     the frames with their drawing\n"
    "  --data-dir DIR     keep the settings in DIR\n"
    "  --assets DIR       read pictures and sounds from DIR (the folder holding img/ and snd/)\n"
    "  --size WxH         size of screenshots (default 1024x768), or of the window\n"
    "  --strict-assets    fail (exit code 3) when a picture or font is missing or unusable\n"
    "  --scene NAME       start on that scene instead of the splash (names below)\n"
    "  --verbose          also print the start-up's debug lines (the start, the renderer)\n"
    "  --help, --version  this text, the version and licence\n"
    "\n"
    "Exit codes: 0 done, 1 could not start (no display for the window, no asset pack), 2 bad\n"
    "command line or script, 3 a missing or unusable picture or font under --strict-assets, 4 the\n"
    "trace, a shot or a dump could not be written.\n";

// The usage, then the scenes --scene takes, as many to a line as fit in 80 columns.
std::string usage(const GameHooks& hooks) {
    std::string text = kUsage;
    // The hook is optional; without it the text ends after the exit codes.
    if (!hooks.sceneNames) return text;
    text += "\nScenes:";
    // 7 is the width of "Scenes:" and also of the indent of the lines that follow, so the names
    // line up.
    size_t column = 7;
    for (const std::string& name : hooks.sceneNames()) {
        // The 1 is the space before the name. At column 70 a name of 8 letters ends at 79 and
        // stays; one of 9 would end at 80 and starts a new line.
        if (column + 1 + name.size() > 79) {
            text += "\n       ";
            column = 7;
        }
        text += " " + name;
        column += 1 + name.size();
    }
    return text + "\n";
}

// What the options say, with the defaults for those not given. An empty string means that the
// option was not given, which is why runCommandLine() refuses empty values.
struct CommandLine {
    bool headless = false, fullscreen = false, strictAssets = false, draw = false, verbose = false;
    bool realClock = false;
    // Below zero means not given, so that --seconds 0 can be told apart from no --seconds.
    double seconds = -1;
    std::string script, trace, dataDir, assets, scene;
    int width = 1024, height = 768;
};

// Accepts two numbers from 1 to 16384 with an x or X between them and nothing after. The last %c
// is there to catch a tail: "800x600" fills three fields and passes, "800x600px" fills four and
// "800x" two, and both fail. w and h may be overwritten even when the result is false, so the
// caller must not go on with them then.
bool parseSize(const char* s, int& w, int& h) {
    char x = 0;
    char tail = 0;
    return std::sscanf(s, "%d%c%d%c", &w, &x, &h, &tail) == 3 && (x == 'x' || x == 'X') && w > 0 && h > 0 &&
           w <= 16384 && h <= 16384;
}

// Returns the exit code for a bad command line, so a caller can print and leave in one statement.
int usageError(const std::string& msg) {
    std::fprintf(stderr, "mobbity: %s\nTry 'mobbity --help'.\n", msg.c_str());
    return 2;
}

#if !defined(__EMSCRIPTEN__)
// The asset pack the run reads: --assets, else the one beside the program. Empty, with the reason
// printed, when there is none: a game without its pictures and sounds would open blank.
std::string assetPack(const CommandLine& cl) {
    if (cl.assets.empty()) {
        std::string found = eng::Platform::findAssetRoot();
        if (found.empty()) std::fprintf(stderr, "mobbity: cannot find the asset pack (try --assets DIR)\n");
        return found;
    }
    // An empty answer means that the folder is usable. A folder named with --assets is never
    // swapped for the one beside the program: the run ends instead of showing other pictures than
    // those asked for.
    const std::string why = eng::Platform::assetPackProblem(cl.assets);
    if (why.empty()) return cl.assets;
    std::fprintf(stderr, "mobbity: --assets %s is not an asset pack: %s\n", cl.assets.c_str(), why.c_str());
    return "";
}
#endif

#if !defined(__EMSCRIPTEN__)
// Runs a headless session; returns the exit code.
int runHeadlessSession(const CommandLine& cl, const GameHooks& hooks) {
    ScriptParse script;
    // The script is read before the pack is looked for, so a mistake in it gives 2 even where
    // there is no pack. Without --script the runner gets an empty one.
    if (!cl.script.empty()) {
        script = loadScript(cl.script);
        if (!script.ok()) {
            std::fprintf(stderr, "mobbity: %s: %s\n", cl.script.c_str(), script.error.c_str());
            return 2;
        }
    }
    HeadlessOptions o;
    o.assets = assetPack(cl);
    if (o.assets.empty()) return 1;
    o.dataDir = cl.dataDir;
    o.scene = cl.scene;
    o.tracePath = cl.trace;
    o.width = cl.width;
    o.height = cl.height;
    o.strictAssets = cl.strictAssets;
    o.draw = cl.draw;
    o.keepTrace = false;  // streamed to the file, if any; nothing here reads it back
    Harness h(hooks, o);
    if (!h.launch()) {
        std::fprintf(stderr, "mobbity: the game did not start: %s\n", h.launchError().c_str());
        // failed() tells the two causes apart, as launch() gives up both on a trace file it cannot
        // open and on a game that does not start.
        return h.trace().failed() ? 4 : 1;  // an output that cannot be written, or the game
    }

    ScriptRunner runner(h, std::move(script), cl.seconds, cl.strictAssets);
    // The body is empty because advance() does the work and returns false when the run is over;
    // finish() then gives the exit code.
    while (runner.advance()) {
    }
    return runner.finish();
}

// The session is a function of its own so that its Harness is destroyed, and a temporary data
// folder removed, before endIfInterrupted() is reached.
int runHeadless(const CommandLine& cl, const GameHooks& hooks) {
    eng::catchInterrupts();
    const int code = runHeadlessSession(cl, hooks);
    eng::endIfInterrupted();  // the data folder it made is gone by now
    return code;
}
#endif

#if defined(__EMSCRIPTEN__)
// In a web page both runs return at once; the page hears their end.
int runWeb(const CommandLine& cl, const GameHooks& hooks, bool scripted) {
    WebRun run;
    run.assets = cl.assets;
    run.dataDir = cl.dataDir;
    run.scene = cl.scene;
    run.trace = cl.trace;
    run.seconds = cl.seconds;
    run.strictAssets = cl.strictAssets;
    run.realClock = cl.realClock;
    // A played run has no script to lose here: runCommandLine() has already refused --script
    // without --headless.
    if (!scripted) return runWebPlay(run, hooks);
    // Read before the run starts, so a bad script is still reported through the return value.
    if (!cl.script.empty()) {
        run.script = loadScript(cl.script);
        if (!run.script.ok()) {
            std::fprintf(stderr, "mobbity: %s: %s\n", cl.script.c_str(), run.script.error.c_str());
            return 2;
        }
    }
    return runWebScripted(std::move(run), hooks);
}
#else
int runWindow(const CommandLine& cl, const GameHooks& hooks) {
    eng::PlatformConfig config;
    config.assetRoot = assetPack(cl);
    if (config.assetRoot.empty()) return 1;
    // Before the display is asked for: one that never answers must not keep a Ctrl-C waiting.
    eng::catchInterrupts();
    // Before the sound and the settings start: with no display, say so at once.
    if (const std::string why = eng::startDisplayVideo(); !why.empty()) {
        std::fprintf(stderr, "mobbity: cannot open a window: %s.\n"
                             "To run without one: mobbity --headless (see mobbity --help).\n", why.c_str());
        SDL_Quit();
        return 1;
    }
    config.dataDir = cl.dataDir;
    config.strictAssets = cl.strictAssets;
    // Declared outside the block because the platform must be destroyed at the block's end, before
    // SDL_Quit(), while the code is still needed after it.
    int code;
    {
        eng::Platform platform(config);
        eng::Trace& trace = platform.trace();
        // Nothing here reads the events back, and a window can stay open for hours, so they go to
        // the file only.
        trace.setKeepInMemory(false);
        // Opened before the app is made, so that the events of its launch are in the file.
        if (!cl.trace.empty()) {
            if (!trace.openFile(cl.trace)) {
                std::fprintf(stderr, "mobbity: %s\n", trace.error().c_str());
                return 4;
            }
            // The clocks read the stage anew for each call; they hold a reference to the platform,
            // which lives until the end of this block.
            trace.setClock([&platform] { return platform.stage().getStageTime(); },
                           [&platform] { return platform.stage().getFrameCount(); });
        }
        auto app = hooks.makeApp(cl.scene);
        eng::WindowShellOptions wo;
        wo.fullscreen = cl.fullscreen;
        wo.width = cl.width;
        wo.height = cl.height;
        code = eng::runWindowShell(*app, platform, wo);
        // The app goes before the trace is closed, so what it emits on its way out is still
        // written, and before the platform it was run on.
        app.reset();
        if (!trace.closeFile()) {
            std::fprintf(stderr, "mobbity: %s\n", trace.error().c_str());
            // A trace that could not be written only replaces a success; a run that already failed
            // keeps its own code.
            if (code == 0) code = 4;
        }
    }
    SDL_Quit();
    eng::endIfInterrupted();
    return code;
}
#endif

}  // namespace

namespace {

// Options take effect as they are met, so --help and --version end the run at once: "--help
// --bogus" prints the usage and returns 0, while "--bogus --help" returns 2. When an option is
// repeated, the last value wins.
int runCommandLine(int argc, char** argv, const GameHooks& hooks, const char* version) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps the loop's own index, so the value is not read again as an option. Null means that
        // the arguments ran out. A value is taken as it stands: "--trace --draw" names a trace
        // file "--draw" and does not turn drawing on.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)name;
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::fputs(usage(hooks).c_str(), stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("mobbity %s, free software under the GNU GPL, version 3 or later; there is no warranty\n",
                        version);
            return 0;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--fullscreen") {
            cl.fullscreen = true;
        } else if (a == "--strict-assets") {
            cl.strictAssets = true;
        } else if (a == "--draw") {
            cl.draw = true;
        } else if (a == "--verbose") {
            cl.verbose = true;
#if defined(__EMSCRIPTEN__)
        } else if (a == "--real-clock") {
            cl.realClock = true;  // a scripted run in a web page, kept to the page's time
#endif
        } else if (a == "--seconds" || a == "--script" || a == "--trace" || a == "--data-dir" || a == "--assets" ||
                   a == "--size" || a == "--scene") {
            const char* v = value(a.c_str());
            if (!v) return usageError(a + " needs a value");
            if (!*v) return usageError(a + " needs a value, not an empty one");
            if (a == "--seconds") {
                if (!parseSeconds(v, cl.seconds))
                    return usageError("--seconds takes a number of seconds from 0 to " +
                                      std::to_string(int(kMaxRunSeconds)));
            } else if (a == "--script") {
                cl.script = v;
            } else if (a == "--trace") {
                cl.trace = v;
            } else if (a == "--data-dir") {
                cl.dataDir = v;
            } else if (a == "--assets") {
                cl.assets = v;
            } else if (a == "--size") {
                if (!parseSize(v, cl.width, cl.height)) return usageError("--size takes WIDTHxHEIGHT, e.g. 1024x768");
            } else {
                // Only --scene is left here; a new option that takes a value needs its own branch
                // above as well as its name in the outer condition.
                cl.scene = v;
            }
        } else {
            return usageError("unknown option '" + a + "'");
        }
    }
    // Checked before anything starts, so a misspelt name costs no window. Without the hook the
    // name goes to makeApp() unchecked.
    if (!cl.scene.empty() && hooks.knowsScene && !hooks.knowsScene(cl.scene))
        return usageError("no scene named '" + cl.scene + "'");
    // Waits until every argument is read, so "--seconds 5 --headless" is as good as the other
    // order.
    if (!cl.headless && (cl.seconds >= 0 || !cl.script.empty() || cl.draw))
        return usageError("--seconds, --script and --draw go with --headless");
    // Set before a run begins, as the lines it governs are printed during the start-up.
    eng::setVerbose(cl.verbose);
#if defined(__EMSCRIPTEN__)
    return cl.headless ? runWeb(cl, hooks, true) : runWeb(cl, hooks, false);
#else
    return cl.headless ? runHeadless(cl, hooks) : runWindow(cl, hooks);
#endif
}

}  // namespace

// Wraps runCommandLine() so that its many ways out meet in one place, where a page can be told of
// a failure.
int runMobbity(int argc, char** argv, const GameHooks& hooks, const char* version) {
    const int code = runCommandLine(argc, argv, hooks, version);
#if defined(__EMSCRIPTEN__)
    // A run in a page that could not start ends here; one that started tells the page its end itself.
    if (code != 0) eng::page::ended(code);
#endif
    return code;
}

}  // namespace qa
