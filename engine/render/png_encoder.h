// encodePng: a surface as the bytes of a PNG file, made in memory, so that writing them is a
// separate, checked step (SDL_image's writer does not report a write that failed).
#pragma once

#include <string>

struct SDL_Surface;

namespace eng {

// False, with SDL's error set, when the surface cannot be encoded.
bool encodePng(SDL_Surface* surface, std::string& bytes);

}  // namespace eng
