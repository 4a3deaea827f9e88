/*
 * Relates the pieces of a figure puzzle to the parts of the puppet it pictures. One side converts
 * a piece's target on the screen into the puppet's container space, using a floor height per
 * puzzle; the other finds which parts make up a piece and the area they cover. Parts are handled
 * as indexes into Puppet::parts, with parent -1 meaning the container itself. The layout code
 * compares the two results to centre each piece's pictures on its target.
 */
#include "characters/rigs/puzzle_cut.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <string>

namespace rig {

namespace {

std::string fileOf(const char* part) { return std::string(part) + ".png"; }

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The parts a body-part piece names: the part itself, or the parts drawn for it in pieces.
std::vector<int> namedParts(const Puppet& p, const char* part) {
    std::vector<int> out;
    const std::string own = fileOf(part);
    // An exact file match wins outright, so numbered files are looked at only when the part has no
    // picture under its plain name.
    for (std::size_t i = 0; i < p.parts.size(); ++i)
        if (p.parts[i].file == own) return {int(i)};
    for (std::size_t i = 0; i < p.parts.size(); ++i) {
        const std::string& f = p.parts[i].file;
        // "foot_r" takes "foot_r1.png", "foot_r2.png", ...: its name and one digit.
        const std::size_t digit = own.size() - 4;
        // For "foot_r", own is "foot_r.png" (10 characters), so digit is 6: "foot_r1.png" has 11
        // characters, a digit at 6 and ".png" from 7. The length test comes first and keeps
        // f[digit] in range.
        if (f.size() == own.size() + 1 && startsWith(f, part) && std::isdigit(static_cast<unsigned char>(f[digit])) &&
            f.compare(digit + 1, std::string::npos, ".png") == 0)
            out.push_back(int(i));
    }
    return out;
}

// The children of `parent` (-1: the container) by z-order, ties in list order.
std::vector<int> childrenOf(const Puppet& p, int parent) {
    std::vector<int> children;
    for (std::size_t i = 0; i < p.parts.size(); ++i)
        if (p.parts[i].parent == parent) children.push_back(int(i));
    // The sort must be stable, as parts with equal z keep their list order.
    std::stable_sort(children.begin(), children.end(), [&](int a, int b) { return p.parts[a].z < p.parts[b].z; });
    return children;
}

// A part and what is nested in it: the nested parts below z 0 before its own picture, the others
// after it.
void drawSubtree(const Puppet& p, int part, std::vector<int>& out) {
    const std::vector<int> children = childrenOf(p, part);
    for (int c : children)
        if (p.parts[c].z < 0) drawSubtree(p, c, out);
    out.push_back(part);
    for (int c : children)
        if (p.parts[c].z >= 0) drawSubtree(p, c, out);
}

// The floor line of each solved figure on the screen (design y of the container's bottom edge): set
// so the figure stands at its member's height with its parts the sizes the puppet's build gives
// them, the puzzle's targets fixing where each part centres.
struct Floor {
    const char* puzzle;
    double y;
};
constexpr Floor kFloors[] = {
    {"robot_sister", 371},      {"hero_daddy", 298},       {"cat_brother", 409},     {"dinosaur_mommy", 312},
    {"bear_baby", 470},         {"horse_mommy", 328},      {"human_brother", 348},   {"panda_brother", 439},
    {"tiger_daddy", 305},       {"cowboy_daddy", 271},     {"india_baby", 509},      {"indonesia_brother", 347},
    {"japanese_sister", 391},   {"koala_mommy", 297},      {"mexico_daddy", 266},    {"thai_mommy", 333},
    {"jamican_brother", 345},
};
// Checks only the number of rows. A misspelt name still compiles, and containerOrigin() then falls
// back to a floor of 0.
static_assert(std::size(kFloors) == puzzle::kPuzzleCount);

}  // namespace

const puzzle::Puzzle* puzzleOf(int theme, int member) {
    for (const puzzle::Puzzle& z : puzzle::kPuzzles)
        if (z.theme == theme && z.member == member) return &z;
    return nullptr;
}

// Horizontally, container x 350 is put on the body piece's target, or on the silhouette's x when
// no piece is the body. With a body target at x 640 the origin is at 290.
eng::Vec2 containerOrigin(const puzzle::Puzzle& z) {
    double floor = 0;
    for (const Floor& f : kFloors)
        if (std::string(f.puzzle) == z.name) floor = f.y;
    double middle = puzzle::kSilhouetteAt.x;
    for (int i = 0; i < z.pieces; ++i)
        if (std::string(z.parts[i].part) == "body") middle = z.parts[i].target.x;
    return {middle - 350, floor};
}

// Empty both when the member has no puzzle and when its puzzle has no such piece, so callers must
// test the result. For robot_sister, whose floor is 371, a target at y 500 becomes container y
// 129.
std::optional<eng::Vec2> pieceCentre(int theme, int member, const std::string& part) {
    const puzzle::Puzzle* z = puzzleOf(theme, member);
    if (!z) return std::nullopt;
    for (int i = 0; i < z->pieces; ++i)
        if (part == z->parts[i].part) return z->parts[i].target - containerOrigin(*z);
    return std::nullopt;
}

std::vector<int> drawingOrder(const Puppet& p) {
    std::vector<int> out;
    for (int c : childrenOf(p, -1)) drawSubtree(p, c, out);
    return out;
}

std::vector<int> pieceParts(const Puppet& p, const puzzle::Puzzle& z, int piece) {
    if (piece < 0 || piece >= z.pieces) return {};
    std::vector<int> parts;
    if (std::string(z.parts[piece].part) != puzzle::kHeadPart) {
        parts = namedParts(p, z.parts[piece].part);
    } else {
        // The head piece takes whatever no other piece names, so a part newly added to a pictured
        // puppet joins the head unless its file matches another piece.
        std::vector<bool> taken(p.parts.size(), false);
        for (int i = 0; i < z.pieces; ++i)
            if (i != piece && std::string(z.parts[i].part) != puzzle::kHeadPart)
                for (int k : namedParts(p, z.parts[i].part)) taken[std::size_t(k)] = true;
        for (std::size_t i = 0; i < p.parts.size(); ++i)
            if (!taken[i]) parts.push_back(int(i));
    }
    // Selecting from the drawing order, not sorting the indexes, gives the parts as they are
    // painted, later ones over earlier ones, nesting included.
    std::vector<int> ordered;
    for (int i : drawingOrder(p))
        if (std::find(parts.begin(), parts.end(), i) != parts.end()) ordered.push_back(i);
    return ordered;
}

// False for the head and for a piece drawn as numbered files, since both are put together from
// what pieceParts() collects.
bool isOwnPart(const Puppet& p, const puzzle::Puzzle& z, int piece) {
    if (piece < 0 || piece >= z.pieces || std::string(z.parts[piece].part) == puzzle::kHeadPart) return false;
    return p.part(fileOf(z.parts[piece].part)) != nullptr;
}

// A nested part's position counts from its parent's minimum corner, hence the recursion; parent
// links must not form a loop. A 100 by 60 part anchored at its middle on (350, 200) starts at
// (300, 170), and a 20 by 20 child anchored at its middle on (50, 30) then starts at (340, 190).
eng::Rect partArea(const Puppet& p, int part) {
    const Part& q = p.parts[std::size_t(part)];
    const PartBox& b = q.box;
    double x0 = b.position.x - b.anchor.x * b.size.width, y0 = b.position.y - b.anchor.y * b.size.height;
    if (q.parent >= 0) {
        const eng::Rect parent = partArea(p, q.parent);
        x0 += parent.minX(), y0 += parent.minY();
    }
    return {x0, y0, b.size.width, b.size.height};
}

eng::Rect pieceArea(const Puppet& p, const puzzle::Puzzle& z, int piece) {
    const std::vector<int> parts = pieceParts(p, z, piece);
    if (parts.empty()) return {};
    // A piece with a picture of its own keeps its exact box, without the rounding below.
    if (isOwnPart(p, z, piece)) return partArea(p, parts.front());
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int i : parts) {
        const eng::Rect r = partArea(p, i);
        x0 = std::min(x0, r.minX()), y0 = std::min(y0, r.minY());
        x1 = std::max(x1, r.maxX()), y1 = std::max(y1, r.maxY());
    }
    // Grows the union outward to whole pixels. The 1e-6 slack absorbs floating-point error: an
    // edge at 20.0000001 stays 20 and does not add a pixel by becoming 21.
    x0 = std::floor(x0 + 1e-6), y0 = std::floor(y0 + 1e-6), x1 = std::ceil(x1 - 1e-6), y1 = std::ceil(y1 - 1e-6);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace rig
