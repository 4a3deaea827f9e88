// The theme table: folder names used exactly as they stand, the names a person reads, the grid's
// thumbnail names, and the three ordered subsets.
#include <gtest/gtest.h>

#include <set>

#include "characters/Themes.h"

using namespace themes;

TEST(Themes, FoldersAndThumbnailsByIndex) {
    struct Case {
        int theme;
        const char* folder;
        const char* thumbnail;
        const char* name;  // what a person reads
    };
    const Case cases[] = {
        {0, "human", "human.png", "Family"},       {1, "penguin", "", "Penguins"},
        {2, "panda", "", "Pandas"},                {5, "pig", "", "Pigs"},
        {9, "dog", "", "Dogs"},                    {10, "horse", "horse.png", "Horses"},
        {12, "owl", "owl.png", "Owls"},            {13, "1_cowboy", "1.png", "Cowboys"},
        {14, "2_koala bear", "2.png", "Koalas"},   {20, "8_robot", "8.png", "Robots"},
        {22, "10_monsters", "10.png", "Monsters"}, {23, "11_indian", "11.png", "Anishinaabe"},
        {24, "12_african", "12.png", "Ghana"},     {25, "13_mexico", "13.png", "Mexico"},
        {26, "14_jamican", "14.png", "Jamaica"},   {30, "18_eskimo", "18.png", "Inuit"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(kFolders[c.theme], c.folder);
        EXPECT_EQ(gridThumbnailName(c.theme), c.thumbnail) << c.theme;
        EXPECT_EQ(displayName(c.theme), c.name) << c.theme;
    }
    EXPECT_EQ(displayName(31), "");
    EXPECT_EQ(fingerPicture(14, BABY), "img/finger/2_koala bear/baby.png");
    EXPECT_EQ(fingerPicture(0, DADDY), "img/finger/human/daddy.png");
    EXPECT_EQ(fingerPicture(31, DADDY), "");
    EXPECT_EQ(fingerPicture(0, -1), "");
    EXPECT_EQ(gridThumbnailPicture(17), "img/ui/thumbnail/grid/5.png");
}

TEST(Themes, SubsetsOfferTheirThemesOnceAndNeverPenguinPigOrDog) {
    struct Subset {
        const int* themes;
        int count;
    };
    for (const Subset& s : {Subset{kGridThemes, kGridCount}, Subset{kBuilderThemes, kBuilderCount},
                            Subset{kMemoryThemes, kMemoryCount}}) {
        std::set<int> seen(s.themes, s.themes + s.count);
        EXPECT_EQ(seen.size(), static_cast<size_t>(s.count));
        for (int never : {1, 5, 9}) EXPECT_EQ(seen.count(never), 0u);
        for (int t : seen) EXPECT_TRUE(isTheme(t));
    }
    // The grid's slots, in order, name these thumbnails.
    const char* firstSlots[] = {"human.png", "5.png", "8.png", "1.png", "11.png", "horse.png"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(gridThumbnailName(kGridThemes[i]), firstSlots[i]);
    EXPECT_EQ(kBuilderThemes[0], 10);  // the horse family
    EXPECT_EQ(kBuilderThemes[3], 0);   // the human family
    // The memory list is every theme but 1, 5 and 9, in order.
    int expected = 0;
    for (int t : kMemoryThemes) {
        while (expected == 1 || expected == 5 || expected == 9) ++expected;
        EXPECT_EQ(t, expected++);
    }
}
