// Ctrl-C (SIGINT) and SIGTERM end every kind of run within a second, by that signal: headless with
// and without drawing, with the trace closed as at a normal end, and the window mode even while it
// waits for a display that never answers. Each run is the command line in a child process.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameHooks.h"
#include "qa/command_line.h"
#include "temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The command line run in a child process, with DISPLAY set as given (empty: unset).
pid_t startChild(std::vector<std::string> args, const std::string& display) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (display.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    _exit(qa::runMobbity(int(argv.size()), argv.data(), gameHooks(), "test"));
}

// Waits up to `seconds` for the child to end; false (and the child killed) when it did not.
bool waitFor(pid_t pid, double seconds, int& status) {
    const auto start = Clock::now();
    while (secondsSince(start) < seconds) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
}

std::vector<nlohmann::json> readTrace(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream f(path);
    for (std::string line; std::getline(f, line);) out.push_back(nlohmann::json::parse(line, nullptr, false));
    return out;
}

// An X display that takes connections and never answers: a TCP port of display 127.0.0.1:N.
struct SilentDisplay {
    int fd = -1;
    std::string name;
    SilentDisplay() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        for (int n = 100; fd >= 0 && n < 1000 && name.empty(); ++n) {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(uint16_t(6000 + n));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd, 4) == 0)
                name = "127.0.0.1:" + std::to_string(n);
        }
    }
    ~SilentDisplay() {
        if (fd >= 0) close(fd);
    }
    // Waits for the game to connect; the connection is held open, unanswered.
    bool connected(double seconds) {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, int(seconds * 1000)) == 1 && accept(fd, nullptr, nullptr) >= 0;
    }
};

TEST(Interrupt, EveryRunEndsWithinASecondBySignal) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int sig;
        bool window;
    };
    const Case cases[] = {
        {"headless, Ctrl-C", {"--headless", "--seconds", "86400"}, SIGINT, false},
        {"headless, SIGTERM", {"--headless", "--seconds", "86400"}, SIGTERM, false},
        {"headless drawing, Ctrl-C", {"--headless", "--draw", "--size", "320x240", "--seconds", "86400"}, SIGINT, false},
        {"window on a display that never answers, SIGTERM", {}, SIGTERM, true},
        {"window on a display that never answers, Ctrl-C", {}, SIGINT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir tmp{"interrupt"};
        const std::string trace = tmp / "t.jsonl";
        std::vector<std::string> args = {"mobbity", "--assets", MOBBITY_TEST_ASSETS, "--data-dir", tmp / "data",
                                         "--trace", trace};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SilentDisplay display;
        if (c.window) {
            ASSERT_FALSE(display.name.empty()) << "no free port for a display";
        }
        const pid_t child = startChild(args, display.name);
        ASSERT_GT(child, 0);
        // Under way: the window asks for its display, a headless run has traced its first scene.
        bool running = false;
        if (c.window) {
            running = display.connected(20);
        } else {
            for (const auto start = Clock::now(); !running && secondsSince(start) < 20;) {
                running = readTrace(trace).size() > 1;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        ASSERT_TRUE(running);
        const auto sent = Clock::now();
        const auto sentOnTheWall = std::filesystem::file_time_type::clock::now();
        kill(child, c.sig);
        int status = 0;
        ASSERT_TRUE(waitFor(child, 5, status)) << "still running 5 s after the signal";
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
        EXPECT_EQ(WTERMSIG(status), c.sig);
        if (c.window) {
            EXPECT_LT(secondsSince(sent), 1.0);
            continue;
        }
        // The run ended (its trace closed) within the second; a sanitizer build checks for leaks after.
        const auto closed = std::filesystem::last_write_time(trace);
        EXPECT_LT(std::chrono::duration<double>(closed - sentOnTheWall).count(), 1.0);
        const auto events = readTrace(trace);
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2]["ev"], "exit");
        EXPECT_EQ(events.back()["ev"], "frames");
        EXPECT_LT(events.back()["t"].get<double>(), 86400);
    }
}

}  // namespace
