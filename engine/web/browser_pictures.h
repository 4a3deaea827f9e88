// The browser's own image decoder as the texture cache's asynchronous decoder: a picture file of the
// in-memory file system goes to the page, which decodes it away from the page's thread (a worker's
// createImageBitmap and OffscreenCanvas) and hands back straight RGBA pixels between frames. Up to
// four decode side by side; a file still being fetched waits its turn. Browser only.
#pragma once

#include <memory>

#include "engine/render/picture_loader.h"

namespace eng {

class AssetSource;

// Null when the browser cannot decode pictures that way (the pictures are then decoded on the page's
// thread as they are first drawn).
std::shared_ptr<const AsyncDecoder> browserPictureDecoder(AssetSource& source);

}  // namespace eng
