/*
 * Turns a page folder's number into its drawing by calling the one builder written for that
 * number; nothing is kept here, so a repeated call runs the builder again.
 */
#include "scenes/layouts/coloring/pages.h"

namespace coloring {

// A new page needs its own case here besides its declaration and a larger kFolders, since a number
// without a case still compiles and yields an empty drawing.
PageArt drawPage(int folder) {
    switch (folder) {
    case 1: return folder1();
    case 2: return folder2();
    case 3: return folder3();
    case 4: return folder4();
    case 5: return folder5();
    case 6: return folder6();
    case 7: return folder7();
    case 8: return folder8();
    case 9: return folder9();
    case 10: return folder10();
    case 11: return folder11();
    case 12: return folder12();
    case 13: return folder13();
    case 14: return folder14();
    case 15: return folder15();
    case 16: return folder16();
    case 17: return folder17();
    case 18: return folder18();
    case 19: return folder19();
    case 20: return folder20();
    case 21: return folder21();
    case 22: return folder22();
    case 23: return folder23();
    case 24: return folder24();
    case 25: return folder25();
    case 26: return folder26();
    case 27: return folder27();
    case 28: return folder28();
    case 29: return folder29();
    case 30: return folder30();
    case 31: return folder31();
    case 32: return folder32();
    case 33: return folder33();
    }
    // With no default case, 0 or 34 falls out of the switch to here; without this return the
    // function would end with no value, which is undefined behaviour.
    return {};
}

}  // namespace coloring
