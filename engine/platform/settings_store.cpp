// The settings file is a JSON object ("settings.json" in the data folder); the game reads and writes
// its booleans, and keeps every other key and value as it found them. It is read once, when the
// store is made, and rewritten whole on every change: under a lock on its folder the file is read
// again, the change is merged into it, and the result goes to a temporary file of this process in the
// same folder that is synced and then renamed over the old one, so a crash or power loss leaves
// either the old file or the new one, never half of one.
//
// When "settings.json" is a symbolic link, the file it leads to is the one replaced (in its own
// folder, so the rename stays atomic) and the link stays. Anything in the file's place that is not a
// file (a folder, a device) is left alone: the write fails, is logged, and the value lives on in
// memory. A file that is not a JSON object reads as defaults and is kept aside as "settings.json.bad"
// (one copy, the latest) before the first write replaces it; so is one beyond the bounds of what is
// read (larger than kMaxFileBytes, as it lies on disk or as it would be written again, nested deeper
// than kMaxNesting, or holding a NUL byte, which the JSON reader would take for the end of the text).
// The file is written with one top-level key a line and every value on it compact, so its text grows
// with what it holds and no more (indenting nested values would grow with the square of their depth).
//
// Temporaries are named "<file>.tmp-<pid>-<token>-<n>": a process removes its own when a write fails,
// and at start the ones left by processes that are gone (a crash in the middle of a write). Those of
// a running process, and every other name, are never touched.
#include "engine/platform/settings_store.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/services.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "settings.json";
constexpr const char* kTempMark = ".tmp-";
constexpr const char* kBadSuffix = ".bad";
constexpr int kMaxLinks = 40;  // as the kernel's own limit when it follows links

std::string errorText(int err) { return std::strerror(err); }

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// This process's part of its temporaries' names: "<pid>-<token>", the token drawn once, so that two
// processes with one pid (in two containers sharing the folder) still differ.
const std::string& processTag() {
    static const std::string tag = [] {
        std::random_device rd;
        char token[16];
        std::snprintf(token, sizeof token, "%08x", unsigned(rd()));
        return std::to_string(::getpid()) + "-" + token;
    }();
    return tag;
}

std::string nextTemporary(const fs::path& target) {
    static std::atomic<unsigned long> serial{0};
    return target.string() + kTempMark + processTag() + "-" + std::to_string(serial++);
}

// The pid in a temporary's name ("<file>.tmp-<pid>-..."), 0 when the name is not one of ours.
long temporaryPid(const std::string& name, const std::string& fileName) {
    const std::string prefix = fileName + kTempMark;
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* begin = name.data() + prefix.size();
    const char* end = name.data() + name.size();
    long pid = 0;
    auto [rest, ec] = std::from_chars(begin, end, pid);
    if (ec != std::errc() || rest == begin || rest == end || *rest != '-' || pid <= 0 || pid > INT_MAX) return 0;
    return pid;
}

bool processAlive(long pid) {
    if (pid == long(::getpid())) return true;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;  // EPERM: alive, someone else's
}

// Removes the temporaries of `fileName` in `dir` whose process is gone.
void removeStaleTemporaries(const fs::path& dir, const std::string& fileName) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const long pid = temporaryPid(it->path().filename().string(), fileName);
        std::error_code fileEc;
        if (pid > 0 && !processAlive(pid) && it->is_regular_file(fileEc)) fs::remove(it->path(), fileEc);
    }
}

// The file a path leads to: itself, or the end of its chain of links (which need not exist yet).
// Empty with `why` when the chain cannot be followed.
fs::path followLinks(const fs::path& path, std::string& why) {
    fs::path p = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(p, ec);
        if (!fs::is_symlink(st)) return p;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) {
            why = "cannot follow the link " + p.string() + ": " + ec.message();
            return {};
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    why = "too many links from " + path.string();
    return {};
}

// What lies at a path that is not a file, in a few words.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a file";
}

// A lock on a folder, held by this object: the writers of one settings file take turns. Best effort:
// where the file system has no locks, writers just do not wait for each other.
class FolderLock {
public:
    explicit FolderLock(const fs::path& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // also releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

enum class Read { Object, Damaged, Unreadable };

}  // namespace

std::string SettingsStore::fileText(const nlohmann::json& object) {
    if (object.empty()) return "{}\n";
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    std::string text = "{";
    for (auto it = object.begin(); it != object.end(); ++it) {
        text += it == object.begin() ? "\n  " : ",\n  ";
        text += nlohmann::json(it.key()).dump(-1, ' ', false, kReplace);
        text += ": ";
        text += it->dump(-1, ' ', false, kReplace);
    }
    return text + "\n}\n";
}

namespace {

const std::string kTooLarge = "larger than " + std::to_string(SettingsStore::kMaxFileBytes) + " bytes";

// Reads a settings file that exists; `why` says what is wrong with a damaged one.
Read readObject(const fs::path& file, nlohmann::json& out, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = errorText(errno);
        return Read::Unreadable;
    }
    // One byte more than the limit tells a file at the limit from a larger one.
    std::string text(SettingsStore::kMaxFileBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    if (in.bad()) {
        why = "read error";
        return Read::Unreadable;
    }
    text.resize(size_t(in.gcount()));
    if (text.size() > SettingsStore::kMaxFileBytes) {
        why = kTooLarge;
        return Read::Damaged;
    }
    if (const size_t nul = text.find('\0'); nul != std::string::npos) {
        why = "a NUL byte at byte " + std::to_string(nul);
        return Read::Damaged;
    }
    // Containers nested too deeply are not built (the reader goes on to the end of the text).
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t bounded = [&](int depth, nlohmann::json::parse_event_t event,
                                                          nlohmann::json&) {
        if (event != nlohmann::json::parse_event_t::object_start && event != nlohmann::json::parse_event_t::array_start)
            return true;
        if (depth + 1 > SettingsStore::kMaxNesting) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json j = nlohmann::json::parse(text, bounded, /*allow_exceptions=*/false);
    if (tooDeep) {
        why = "nested deeper than " + std::to_string(SettingsStore::kMaxNesting) + " levels";
        return Read::Damaged;
    }
    if (j.is_discarded()) {
        why = text.empty() ? "empty" : "not JSON";
        return Read::Damaged;
    }
    if (!j.is_object()) {
        why = "not a JSON object";
        return Read::Damaged;
    }
    // Written again it must still be read: numbers can take more room as written ("1e5" is
    // 100000.0) than as they were.
    if (SettingsStore::fileText(j).size() > SettingsStore::kMaxFileBytes) {
        why = kTooLarge + " as written";
        return Read::Damaged;
    }
    out = std::move(j);
    return Read::Object;
}

// Keeps a damaged file aside as "<file>.bad" (replacing an older one) without moving the file itself:
// a second name for it, or a copy where the file system has no second names.
bool keepAside(const fs::path& file, std::string& why) {
    const std::string bad = file.string() + kBadSuffix;
    const std::string tmp = nextTemporary(file);
    std::error_code ec;
    if (::link(file.c_str(), tmp.c_str()) != 0 && !fs::copy_file(file, tmp, ec)) {
        why = ec ? ec.message() : errorText(errno);
        fs::remove(tmp, ec);
        return false;
    }
    if (::rename(tmp.c_str(), bad.c_str()) != 0) {
        why = errorText(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string dataDir, Logger log) : dir_(std::move(dataDir)), log_(std::move(log)) {
    if (dir_.empty()) return;  // no folder: in memory only
    file_ = (fs::path(dir_) / kFileName).string();
    std::error_code ec;
    fs::create_directories(dir_, ec);
    load();
}

void SettingsStore::log(const std::string& line) {
    if (!logged_.insert(line).second) return;
    if (log_) log_(line);
    else logLine(line);
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() || !it->is_boolean() ? defaultValue : it->get<bool>();
}

bool SettingsStore::setBool(const std::string& key, bool value) {
    values_[key] = value;
    if (inMemoryOnly()) {
        if (observer_) observer_(key, value, "no data folder: kept in memory for this run");
        return false;
    }
    unsaved_[key] = value;
    const std::string error = save();
    if (!error.empty()) log("settings: cannot write " + file_ + ": " + error);
    if (observer_) observer_(key, value, error);
    return error.empty();
}

namespace {

// The first release kept its settings in <data>/Mobbity/mobbity, beside an install's
// <data>/mobbity: a file there, and none in the folder of now, moves over once, and the old
// folders go when that leaves them empty. A file already in the new folder wins; the old one stays.
void moveEarlierSettings(const fs::path& dir) {
    const fs::path data = dir.parent_path();
    const fs::path oldDir = data / "Mobbity" / "mobbity";
    const fs::path from = oldDir / kFileName, to = dir / kFileName;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec)) || fs::exists(fs::symlink_status(to, ec))) return;
    fs::rename(from, to, ec);
    if (ec) {
        logLine("settings: cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
        return;
    }
    debugLog("settings", "moved " + from.string() + " to " + to.string());
    fs::remove(oldDir, ec);  // only when empty
    fs::remove(data / "Mobbity", ec);
}

}  // namespace

std::string SettingsStore::defaultDataDir(std::string* why) {
    char* p = SDL_GetPrefPath("", "mobbity");
    if (!p) {
        if (why) *why = SDL_GetError();
        return {};
    }
    std::string dir(p);
    SDL_free(p);
    fs::path folder(dir);
    if (folder.filename().empty()) folder = folder.parent_path();  // SDL's path ends in a slash
    moveEarlierSettings(folder);
    return dir;
}

void SettingsStore::load() {
    removeStaleTemporaries(dir_, kFileName);
    std::string why;
    const fs::path target = followLinks(file_, why);
    if (target.empty()) {
        log("settings: " + why + "; reading defaults");
        return;
    }
    if (target != fs::path(file_)) removeStaleTemporaries(target.parent_path(), target.filename().string());

    // Anything but a readable JSON object (no file, a folder in its place, garbage, a file cut short)
    // reads as no values.
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return;
    if (!S_ISREG(st.st_mode)) {
        log("settings: " + target.string() + " is " + kindOf(st.st_mode) + ", not a settings file; reading defaults");
        return;
    }
    nlohmann::json j;
    switch (readObject(target, j, why)) {
        case Read::Object: values_ = std::move(j); break;
        case Read::Damaged:
            log("settings: " + target.string() + " is damaged (" + why + "); reading defaults, and keeping it as " +
                target.string() + kBadSuffix + " when it is next written");
            break;
        case Read::Unreadable: log("settings: cannot read " + target.string() + " (" + why + "); reading defaults"); break;
    }
}

std::string SettingsStore::save() {
    std::error_code ec;
    fs::create_directories(dir_, ec);

    std::string why;
    const fs::path target = followLinks(file_, why);
    if (target.empty()) return why;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    FolderLock lock(folder);

    // The file as it is now: another instance may have written it since it was read here.
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return target.string() + " is " + kindOf(st.st_mode) + " and is left alone";
    nlohmann::json merged = values_;
    bool damaged = false;
    if (exists) {
        nlohmann::json onDisk;
        switch (readObject(target, onDisk, why)) {
            case Read::Object: merged = std::move(onDisk); break;
            case Read::Damaged: damaged = true; break;
            case Read::Unreadable: break;  // replaced by what this store knows
        }
    }
    for (const auto& [key, value] : unsaved_) merged[key] = value;
    const std::string text = fileText(merged);
    // Only this run's keys can have taken a file read within the bounds beyond them.
    if (text.size() > kMaxFileBytes) return "the settings would be " + kTooLarge;

    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        tmp = nextTemporary(target);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return "cannot make a temporary file in " + folder.string() + ": " + errorText(errno);
    // A file written through a link keeps the permissions it had.
    if (exists) ::fchmod(fd, st.st_mode & 07777);
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && damaged) {
        // Never replaced without a trace: without its copy aside it stays as it is.
        std::string asideWhy;
        if (keepAside(target, asideWhy)) {
            log("settings: the damaged " + target.string() + " is kept as " + target.string() + kBadSuffix);
        } else {
            ::unlink(tmp.c_str());
            return "cannot keep the damaged file aside as " + target.string() + kBadSuffix + ": " + asideWhy;
        }
    }
    if (ok) {
        ok = ::rename(tmp.c_str(), target.c_str()) == 0;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return errorText(err);
    }
    // Make the rename itself durable.
    if (lock.fd() >= 0) ::fsync(lock.fd());
    values_ = std::move(merged);
    unsaved_.clear();
    return "";
}

}  // namespace eng
