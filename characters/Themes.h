// The 31 costume themes: each theme index's folder name (under "img/finger/" and "img/animation/"),
// its song-grid thumbnail, the member file names, and the ordered subsets of themes that the song
// scene's theme grid, the family builder and the memory cards offer.
#pragma once

#include <string>

namespace themes {

constexpr int kThemeCount = 31;
constexpr int kMemberCount = 5;

// Family member index: 0 daddy (thumb), 1 mommy, 2 brother, 3 sister, 4 baby (little finger). The
// one member type of the game and the asset generator; its enumerators are plain ints to every
// table indexed by member. It sits in a namespace of its own, so a file can take just the type and
// its five names with `using namespace themes::members;` (and `themes::DADDY` still works).
inline namespace members {
enum Member : int { DADDY = 0, MOMMY = 1, BROTHER = 2, SISTER = 3, BABY = 4 };
}  // namespace members

// "daddy", "mommy", "brother", "sister", "baby".
extern const char* const kMemberNames[kMemberCount];
// "human", "penguin", … "18_eskimo", by theme index. Stored settings and file paths use these; a
// person reads the display names below.
extern const char* const kFolders[kThemeCount];
// What a theme is called where a person reads it: "Family", "Penguins", … "Inuit", by theme index.
extern const char* const kDisplayNames[kThemeCount];

// Song-scene theme grid: slot → theme index.
constexpr int kGridCount = 27;
extern const int kGridThemes[kGridCount];
// Family builder: position → theme index.
constexpr int kBuilderCount = 24;
extern const int kBuilderThemes[kBuilderCount];
// Memory cards: the themes drawn from (every index but 1, 5 and 9).
constexpr int kMemoryCount = 28;
extern const int kMemoryThemes[kMemoryCount];

bool isTheme(int theme);
bool isMember(int member);
// The display name of a theme; empty outside 0 .. 30.
std::string displayName(int theme);
// The finger picture: "img/finger/" + folder + "/" + member file name ("daddy.png" …).
std::string fingerPicture(int theme, int member);
// The grid thumbnail file name: "human.png" for the animal and human themes, the number in front of
// a costume theme's folder name otherwise ("14.png" for "14_jamican"); empty for themes the grid
// does not offer (penguin, panda, pig, dog).
std::string gridThumbnailName(int theme);
// "img/ui/thumbnail/grid/" + the name above.
std::string gridThumbnailPicture(int theme);

}  // namespace themes
