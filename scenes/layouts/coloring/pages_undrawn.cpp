// The page folders not drawn yet: an empty drawing, which the coloring book does not show.
#include "scenes/layouts/coloring/pages.h"

namespace coloring {

PageArt folder20() { return {}; }

PageArt folder21() { return {}; }

PageArt folder22() { return {}; }

PageArt folder23() { return {}; }

PageArt folder24() { return {}; }

PageArt folder25() { return {}; }

PageArt folder26() { return {}; }

}  // namespace coloring
