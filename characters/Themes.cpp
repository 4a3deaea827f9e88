/*
 * Holds the theme tables and turns theme and member indices into names and picture paths. The path
 * builders check their indices before reading a table and answer an out-of-range one with an empty
 * string, which callers can test for.
 */
#include "characters/Themes.h"

#include <cctype>

namespace themes {

const char* const kMemberNames[kMemberCount] = {"daddy", "mommy", "brother", "sister", "baby"};

// Position is the theme index, shared with kDisplayNames, so the two must keep the same order. A
// missing entry would compile as a null pointer.
const char* const kFolders[kThemeCount] = {
    "human",      "penguin",      "panda",       "cat",       "bear",        "pig",        "tiger",
    "monkey",     "rabbit",       "dog",         "horse",     "elephant",    "owl",        "1_cowboy",
    "2_koala bear", "3_thai",     "4_india",     "5_hero",    "6_indonesia", "7_japanese", "8_robot",
    "9_dinosaur", "10_monsters",  "11_indian",   "12_african", "13_mexico",  "14_jamican", "15_chinese",
    "16_korean",  "17_spanish",   "18_eskimo",
};

const char* const kDisplayNames[kThemeCount] = {
    "Family",      "Penguins",  "Pandas",     "Cats",      "Bears",     "Pigs",      "Tigers",
    "Monkeys",     "Rabbits",   "Dogs",       "Horses",    "Elephants", "Owls",      "Cowboys",
    "Koalas",      "Thailand",  "India",      "Heroes",    "Indonesia", "Japan",     "Robots",
    "Dinosaurs",   "Monsters",  "Anishinaabe", "Ghana",    "Mexico",    "Jamaica",   "China",
    "Korea",       "Spain",     "Inuit",
};

// Leaves out 1, 2, 5 and 9, the same themes gridThumbnailName rejects; change both together.
const int kGridThemes[kGridCount] = {0,  17, 20, 13, 23, 10, 25, 26, 18, 14, 11, 22, 4, 7,
                                     6,  12, 3,  8,  19, 28, 27, 15, 16, 24, 29, 30, 21};

const int kBuilderThemes[kBuilderCount] = {10, 12, 2,  0,  8,  3,  6,  11, 7,  4,  13, 14,
                                           15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};

const int kMemoryThemes[kMemoryCount] = {0,  2,  3,  4,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16,
                                         17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

// The cast turns a negative index into a huge one (-1 becomes 4294967295), so one comparison
// checks both ends.
bool isTheme(int theme) { return static_cast<unsigned>(theme) < static_cast<unsigned>(kThemeCount); }
bool isMember(int member) { return static_cast<unsigned>(member) < static_cast<unsigned>(kMemberCount); }

std::string displayName(int theme) { return isTheme(theme) ? kDisplayNames[theme] : ""; }

std::string fingerPicture(int theme, int member) {
    if (!isTheme(theme) || !isMember(member)) return "";
    return std::string("img/finger/") + kFolders[theme] + "/" + kMemberNames[member] + ".png";
}

std::string gridThumbnailName(int theme) {
    if (theme == 1 || theme == 2 || theme == 5 || theme == 9 || !isTheme(theme)) return "";
    const std::string folder = kFolders[theme];
    // isdigit is undefined for negative char values, hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(folder[0]))) return folder + ".png";
    // Theme 14, "2_koala bear", gives "2.png": the folder's number, not the theme index.
    return folder.substr(0, folder.find('_')) + ".png";
}

std::string gridThumbnailPicture(int theme) {
    std::string name = gridThumbnailName(theme);
    // An empty name stays empty instead of becoming a bare directory path.
    return name.empty() ? "" : "img/ui/thumbnail/grid/" + name;
}

}  // namespace themes
