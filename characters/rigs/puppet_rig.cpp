#include "characters/PuppetRig.h"

#include <array>
#include <memory>
#include <mutex>

#include "characters/Themes.h"
#include "characters/rigs/layouts.h"
#include "characters/rigs/motions.h"

namespace rig {

namespace {

bool inTheme(int theme, std::initializer_list<int> list) {
    for (int t : list)
        if (t == theme) return true;
    return false;
}

Boxes boxesFor(int theme, int member) {
    if (inTheme(theme, {2, 3, 4, 5, 6, 7})) return animalBoxesA(theme, member);
    if (inTheme(theme, {8, 9, 10, 11, 12, 14})) return animalBoxesB(theme, member);
    if (inTheme(theme, {1, 20, 21, 22})) return specialBoxes(theme, member);
    return costumeBoxes(theme, member);
}

Puppet build(int theme, int member) {
    Puppet p;
    p.theme = theme;
    p.member = member;
    if (theme == 1) penguinStructure(p);
    else if (theme == 20) robotStructure(p);
    else if (theme == 21) dinosaurStructure(p);
    else if (theme == 22) monstersStructure(p);
    else if (inTheme(theme, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14})) animalStructure(p);
    else costumeStructure(p);
    const Boxes boxes = boxesFor(theme, member);
    for (Part& part : p.parts) {
        auto it = boxes.find(part.file);
        if (it != boxes.end()) part.box = it->second;
    }
    return p;
}

}  // namespace

std::string Puppet::folder() const {
    if (!themes::isTheme(theme) || !themes::isMember(member)) return "";
    return std::string("img/animation/") + themes::kFolders[theme] + "/" + themes::kMemberNames[member] + "/";
}

const Part* Puppet::part(const std::string& file) const {
    for (const Part& q : parts)
        if (q.file == file) return &q;
    return nullptr;
}

const Puppet* puppet(int theme, int member) {
    if (!themes::isTheme(theme) || !themes::isMember(member)) return nullptr;
    // Built once, on first use, for every puppet (the asset generator asks from many threads).
    static std::once_flag once;
    static std::unique_ptr<std::array<Puppet, themes::kThemeCount * themes::kMemberCount>> all;
    std::call_once(once, [] {
        all = std::make_unique<std::array<Puppet, themes::kThemeCount * themes::kMemberCount>>();
        for (int t = 0; t < themes::kThemeCount; ++t)
            for (int m = 0; m < themes::kMemberCount; ++m) (*all)[t * themes::kMemberCount + m] = build(t, m);
    });
    return &(*all)[theme * themes::kMemberCount + member];
}

std::vector<std::string> pictureFiles(const Puppet& p) {
    std::vector<std::string> files;
    auto addOnce = [&](const std::string& f) {
        for (const auto& g : files)
            if (g == f) return;
        files.push_back(f);
    };
    for (const Part& part : p.parts) {
        addOnce(part.file);
        for (const Motion& m : part.motions)
            for (const auto& f : m.frames) addOnce(f);
    }
    return files;
}

}  // namespace rig
