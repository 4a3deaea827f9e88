#include "characters/PuppetRig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>

#include "characters/Themes.h"
#include "characters/rigs/layouts.h"
#include "characters/rigs/motions.h"
#include "characters/rigs/puzzle_cut.h"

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

// Sets a part's box to cover exactly `r` (container space), its position (the pivot) kept.
void cover(Part& part, const eng::Rect& r) {
    PartBox& b = part.box;
    b.size = r.size;
    b.anchor = {(b.position.x - r.minX()) / r.size.width, (b.position.y - r.minY()) / r.size.height};
}

// The smallest rectangle of whole pixels centred on `c` that holds `r`.
eng::Rect centredRound(const eng::Rect& r, eng::Vec2 c) {
    const double hw = std::ceil(std::max(c.x - r.minX(), r.maxX() - c.x) - 1e-6);
    const double hh = std::ceil(std::max(c.y - r.minY(), r.maxY() - c.y) - 1e-6);
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

// The layouts of a puzzle puppet put each piece's drawing where the piece centres in the solved
// figure, to the pixel; this centres the pictures exactly: a part's box grows round its drawing to
// the smallest box centred there (its anchor kept on its pivot), and a piece of several parts grows
// its largest part's box to the whole piece.
void centreOnPuzzle(Puppet& p, const puzzle::Puzzle& z) {
    for (int i = 0; i < z.pieces; ++i) {
        const std::vector<int> parts = pieceParts(p, z, i);
        const auto c = pieceCentre(p.theme, p.member, z.parts[i].part);
        if (parts.empty() || !c) continue;
        const eng::Rect want = centredRound(pieceArea(p, z, i), *c);
        int largest = parts.front();
        for (int k : parts)
            if (p.parts[k].parent < 0 && p.parts[k].box.size.width * p.parts[k].box.size.height >
                                             p.parts[largest].box.size.width * p.parts[largest].box.size.height)
                largest = k;
        if (p.parts[largest].parent >= 0) continue;
        cover(p.parts[largest], want);
    }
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
    if (const puzzle::Puzzle* z = puzzleOf(theme, member)) centreOnPuzzle(p, *z);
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
        if (const auto* mouths = mouthsOf(part))
            for (const auto& f : *mouths) addOnce(f);
    }
    return files;
}

const std::vector<std::string>* mouthsOf(const Part& part) {
    for (const Motion& m : part.motions)
        if (m.kind == MotionKind::Talk && !m.mouths.empty()) return &m.mouths;
    return nullptr;
}

int mouthShapeOf(const Part& part, const std::string& file) {
    if (const auto* mouths = mouthsOf(part))
        for (std::size_t i = 0; i < mouths->size(); ++i)
            if ((*mouths)[i] == file) return int(i);
    return -1;
}

const Part* singingPart(const Puppet& p) {
    for (const Part& part : p.parts)
        if (part.tag == 2 && mouthsOf(part)) return &part;
    return nullptr;
}

}  // namespace rig
