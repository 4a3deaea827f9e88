// pictureIntact: whether a picture file whose header was read holds a whole picture, checked when the
// picture is first asked for, so that a damaged file is found the same way whether or not anything
// ever draws it (a headless run decodes no pixels). A PNG is walked chunk by chunk without decoding:
// each chunk must lie within the file, the chunks the picture cannot do without (IHDR, PLTE, IDAT,
// IEND) must match their checksums, as libpng insists when it decodes, and the image data and the end
// must be there. A file cut short or damaged in any of those is refused; so is a JPEG or BMP that does
// not decode (those are decoded whole, the pack has none). The reason is noted for assetFailure.
#pragma once

#include <string>

namespace eng {

bool pictureIntact(const std::string& filePath);

}  // namespace eng
