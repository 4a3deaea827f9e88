// UrlOpener: opens an address in the platform's browser or store application, through SDL_OpenURL
// and never through a shell. Headless runs use one that only records the request.
#pragma once

#include <memory>
#include <string>

namespace eng {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the platform could not open it.
    virtual bool open(const std::string& url) = 0;
};

std::unique_ptr<UrlOpener> createSystemUrlOpener();
// Opens nothing; returns true.
std::unique_ptr<UrlOpener> createRecordingUrlOpener();

}  // namespace eng
