// Fuzzes the picture readers: any bytes, as a file of the asset pack, must give a size or none, a
// verdict of the check at load (the same as decoding's for what is not a PNG), a decoded picture or
// an invalid one, and one pixel or none, without reading out of bounds and without
// allocating more than a picture the game could draw needs (the fuzzer's memory limit fails an input
// that does, such as a header claiming a picture of billions of pixels).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/render/picture_check.h"
#include "engine/render/texture.h"
#include "fuzz_support.h"

namespace {

const std::string& pictureFile() {
    static const std::string path = fuzz::scratchDir("picture") + "/picture.png";
    return path;
}

// SDL_image's SVG reader (nanosvg, in Debian's SDL2_image 2.6) leaks a few bytes on a cut-short SVG
// such as the four bytes "<svg", and the picture readers reach it because IMG_Load tries every format
// it knows. That is the library's to fix; inputs it takes for SVG are left out so that the leak
// checking stays on for everything else.
bool looksLikeSvg(const uint8_t* data, size_t size) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return false;
    const bool svg = IMG_isSVG(rw) != 0;
    SDL_RWclose(rw);
    return svg;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (looksLikeSvg(data, size)) return 0;
    {
        std::ofstream out(pictureFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    int width = 0, height = 0;
    const bool sized = eng::readPictureSize(pictureFile(), width, height);
    if (sized) FUZZ_CHECK(width > 0 && height > 0);

    // The check the texture cache makes at load, without decoding a PNG (and decoding the others).
    const bool intact = sized && eng::pictureIntact(pictureFile());
    const bool png = size >= 4 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G';

    const eng::Image img = eng::decodePicture(pictureFile());
    if (img.valid()) {
        FUZZ_CHECK(img.rgba.size() == size_t(img.width) * size_t(img.height) * 4);
        // What the texture cache reports before decoding is what decoding gives.
        FUZZ_CHECK(sized && width == img.width && height == img.height);
    }
    if (sized && !png) FUZZ_CHECK(intact == img.valid());

    eng::PicturePixel px;
    // A pixel picked by the input's last bytes (a PNG's first ones never change).
    const int row = size > 0 ? data[size - 1] % 64 : 0, column = size > 1 ? data[size - 2] % 64 : 0;
    if (eng::decodePixel(pictureFile(), row, column, px)) FUZZ_CHECK(row < px.height && column < px.width);
    return 0;
}
