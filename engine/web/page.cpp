/*
 * Forwards the engine's requests to the page's JavaScript through thin C++ wrappers around EM_JS
 * functions. Strings cross as UTF-8 pointers that are turned into JavaScript strings during the
 * call, so a caller's buffer need not outlive it. Only the data folder's path comes back as
 * memory, which the C++ side must free.
 */
#include "engine/web/page.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// Each call goes to the page script's object `Module.mobbityPage`.
EM_JS(void, js_fetch_asset, (const char* path), { Module.mobbityPage.fetchAsset(UTF8ToString(path)); });
EM_JS(void, js_release_asset, (const char* path), { Module.mobbityPage.releaseAsset(UTF8ToString(path)); });
// The number comes back with the pixels; browser_pictures.cpp files its job under it before
// calling, so the answer finds it.
EM_JS(void, js_decode_picture, (unsigned job, const char* file),
      { Module.mobbityPage.decodePicture(job, UTF8ToString(file)); });
EM_JS(int, js_can_decode_pictures, (), { return Module.mobbityPage.canDecodePictures() ? 1 : 0; });
EM_JS(void, js_ready_to_start, (), { Module.mobbityPage.readyToStart(); });
EM_JS(void, js_holding, (int on), { Module.mobbityPage.holding(!!on); });
EM_JS(void, js_ended, (int code), { Module.mobbityPage.ended(code); });
EM_JS(void, js_persist_storage, (), { Module.mobbityPage.persistStorage(); });
EM_JS(void, js_open_url, (const char* url), { Module.mobbityPage.openUrl(UTF8ToString(url)); });
// lengthBytesUTF8 leaves out the terminating zero, hence the extra byte: "/data" needs 6.
EM_JS(char*, js_data_folder, (), {
    const s = Module.mobbityPage.dataFolder();
    const n = lengthBytesUTF8(s) + 1;
    const p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});

}  // namespace

namespace eng::page {

void fetchAsset(const std::string& path) { js_fetch_asset(path.c_str()); }
void releaseAsset(const std::string& path) { js_release_asset(path.c_str()); }
void decodePicture(unsigned job, const std::string& filePath) { js_decode_picture(job, filePath.c_str()); }
bool canDecodePictures() { return js_can_decode_pictures() != 0; }
void readyToStart() { js_ready_to_start(); }
void holding(bool on) { js_holding(on ? 1 : 0); }
void ended(int code) { js_ended(code); }
void persistStorage() { js_persist_storage(); }
void openUrl(const std::string& url) { js_open_url(url.c_str()); }

std::string dataFolder() {
    char* p = js_data_folder();
    // Copied before the buffer is freed; a null pointer must not reach std::string's constructor.
    std::string s = p ? p : "";
    free(p);
    return s;
}

}  // namespace eng::page
