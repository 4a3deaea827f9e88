// The coloring pages' drawings, one function per page folder (1 .. 33), each in the file of its
// group of pages; PageArt.cpp builds them all once through drawPage.
#pragma once

#include "scenes/layouts/coloring/PageArt.h"

namespace coloring {

inline constexpr int kFolders = 33;

PageArt folder1();
PageArt folder2();
PageArt folder3();
PageArt folder4();
PageArt folder5();
PageArt folder6();
PageArt folder7();
PageArt folder8();
PageArt folder9();
PageArt folder10();
PageArt folder11();
PageArt folder12();
PageArt folder13();
PageArt folder14();
PageArt folder15();
PageArt folder16();
PageArt folder17();
PageArt folder18();
PageArt folder19();
PageArt folder20();
PageArt folder21();
PageArt folder22();
PageArt folder23();
PageArt folder24();
PageArt folder25();
PageArt folder26();
PageArt folder27();
PageArt folder28();
PageArt folder29();
PageArt folder30();
PageArt folder31();
PageArt folder32();
PageArt folder33();

// The drawing of a folder; empty for a number outside 1 .. 33.
PageArt drawPage(int folder);

}  // namespace coloring
