// URL openers. The system one hands the address to SDL_OpenURL, which starts the desktop's opener
// (xdg-open on Linux) directly, never through a shell, so no character of the address is
// interpreted; in a web page it opens the address in a new tab that cannot reach back into the
// game's page (noopener). The recording one is for headless runs, where the game traces the address
// itself.
#include "engine/platform/url_opener.h"

#include <SDL.h>

#include <cstdio>

#if defined(__EMSCRIPTEN__)
#include "engine/web/page.h"
#endif

namespace eng {
namespace {

class SystemUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override {
        if (url.empty()) return false;
#if defined(__EMSCRIPTEN__)
        page::openUrl(url);
        return true;
#endif
        if (SDL_OpenURL(url.c_str()) != 0) {
            std::fprintf(stderr, "url: cannot open %s (%s)\n", url.c_str(), SDL_GetError());
            return false;
        }
        return true;
    }
};

class RecordingUrlOpener final : public UrlOpener {
public:
    bool open(const std::string&) override { return true; }
};

}  // namespace

std::unique_ptr<UrlOpener> createSystemUrlOpener() { return std::make_unique<SystemUrlOpener>(); }
std::unique_ptr<UrlOpener> createRecordingUrlOpener() { return std::make_unique<RecordingUrlOpener>(); }

}  // namespace eng
