#include "engine/render/png_encoder.h"

#include <SDL.h>
#include <SDL_image.h>

namespace eng {

namespace {

// An SDL stream that appends what is written to a string.
std::string& target(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL streamSize(SDL_RWops* rw) { return Sint64(target(rw).size()); }
Sint64 SDLCALL streamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only where it is (the end) can be asked; the encoder writes straight through.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return Sint64(target(rw).size());
    return SDL_SetError("a PNG in memory is written straight through");
}
size_t SDLCALL streamRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t SDLCALL streamWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    target(rw).append(static_cast<const char*>(data), size * count);
    return count;
}
int SDLCALL streamClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool encodePng(SDL_Surface* surface, std::string& bytes) {
    bytes.clear();
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->size = streamSize;
    rw->seek = streamSeek;
    rw->read = streamRead;
    rw->write = streamWrite;
    rw->close = streamClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    return IMG_SavePNG_RW(surface, rw, /*freedst=*/1) == 0 && !bytes.empty();
}

}  // namespace eng
