// The page folders not drawn yet: an empty drawing, which the coloring book does not show.
#include "scenes/layouts/coloring/pages.h"

namespace coloring {

// Builds a blank PageArt for each folder from empty braces, so its members hold just their
// defaults; the functions share no state and can be called in any order.
PageArt folder1() { return {}; }

PageArt folder2() { return {}; }

PageArt folder3() { return {}; }

PageArt folder4() { return {}; }

PageArt folder5() { return {}; }

PageArt folder6() { return {}; }

PageArt folder7() { return {}; }

PageArt folder8() { return {}; }

PageArt folder9() { return {}; }

PageArt folder10() { return {}; }

PageArt folder11() { return {}; }

PageArt folder12() { return {}; }

PageArt folder13() { return {}; }

PageArt folder14() { return {}; }

PageArt folder15() { return {}; }

PageArt folder16() { return {}; }

PageArt folder17() { return {}; }

PageArt folder18() { return {}; }

PageArt folder19() { return {}; }

// The numbers step from 19 to 27 here: a non-inline function may be defined once per program, so
// an empty folder must go when a drawn one takes its name, or linking fails.
PageArt folder27() { return {}; }

PageArt folder28() { return {}; }

PageArt folder29() { return {}; }

PageArt folder30() { return {}; }

PageArt folder31() { return {}; }

PageArt folder32() { return {}; }

PageArt folder33() { return {}; }

}  // namespace coloring
