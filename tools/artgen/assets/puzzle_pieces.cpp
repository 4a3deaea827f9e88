// The figure puzzle's own pieces and silhouettes. A piece of several puppet parts (the head with
// its eyes, mouth and what it wears; a baby's leg of thigh, shin and foot) is the parts' own
// pictures composed at rest (eyes open, mouth shut) at their places in the puppet, cut to the whole
// pixels round their boxes. A silhouette is drawn from the very pieces the puzzle deals, each
// centred on its target and stacked in the puppet's drawing order, filled dark where any piece has
// ink: the solved puzzle covers it with no dark rim and no gap.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "characters/PuppetRig.h"
#include "characters/rigs/puzzle_cut.h"
#include "draw/canvas.h"
#include "draw/color.h"
#include "framework/registry.h"
#include "scenes/layouts/PuzzleLayout.h"

namespace {

using namespace artgen;

// The silhouette's fill: a very dark navy.
constexpr Colour kShadow = Colour::hex(0x1b1f3b);

// The picture the pack's own job makes for `path`, made again here and decoded: the same bytes as
// the file in the pack.
std::unique_ptr<Canvas> madePicture(const std::string& path) {
    static std::once_flag once;
    static std::map<std::string, const Job*> maker;
    std::call_once(once, [] {
        for (const Job& job : allAssets().jobs())
            for (const std::string& p : job.paths) maker[p] = &job;
    });
    auto it = maker.find(path);
    if (it == maker.end()) throw std::runtime_error("no job makes " + path);
    Output out;
    it->second->make(out);
    auto file = out.files().find(path);
    if (file == out.files().end()) throw std::runtime_error("the job for " + path + " did not write it");
    return Canvas::fromPng(file->second);
}

const rig::Puppet& puppetOf(const puzzle::Puzzle& z) {
    const rig::Puppet* p = rig::puppet(z.theme, z.member);
    if (!p) throw std::runtime_error(std::string(z.name) + ": no puppet");
    return *p;
}

// A piece of several parts: each part's picture at its place in the piece's rectangle.
void composePiece(Canvas& c, const puzzle::Puzzle& z, int piece) {
    const rig::Puppet& p = puppetOf(z);
    const eng::Rect area = rig::pieceArea(p, z, piece);
    for (int i : rig::pieceParts(p, z, piece)) {
        const eng::Rect r = rig::partArea(p, i);
        const auto pic = madePicture(p.folder() + p.parts[std::size_t(i)].file);
        placePicture(c, *pic, {r.minX() - area.minX(), r.minY() - area.minY()}, {0, 0});
    }
}

void declarePiece(Registry& r, const puzzle::Puzzle& z, int piece) {
    const rig::Puppet& p = puppetOf(z);
    const std::string path = puzzle::piecePicture(z, piece);
    if (rig::pieceParts(p, z, piece).empty()) {
        r.add(Job{{path}, [path](Output&) -> void { throw std::runtime_error("the puppet has no part for " + path); }});
        return;
    }
    const eng::Rect area = rig::pieceArea(p, z, piece);
    const int w = int(std::lround(area.size.width)), h = int(std::lround(area.size.height));
    r.picture(path, w, h, [z, piece](Canvas& c) { composePiece(c, z, piece); });
}

// The silhouette's size: a box centred where the silhouette stands holding every piece at its
// target, a pixel to spare all round, in whole even pixels so its corner falls on a pixel.
struct Frame {
    int w = 0, h = 0;
    Vec origin;  // the design point of the picture's bottom-left corner
};
Frame silhouetteFrame(const puzzle::Puzzle& z, const std::vector<std::unique_ptr<Canvas>>& pieces) {
    double halfW = 0, halfH = 0;
    for (int i = 0; i < z.pieces; ++i) {
        const eng::Vec2 t = z.parts[i].target;
        const double hw = pieces[std::size_t(i)]->width() / 2.0, hh = pieces[std::size_t(i)]->height() / 2.0;
        halfW = std::max({halfW, std::abs(t.x - hw - puzzle::kSilhouetteAt.x), std::abs(t.x + hw - puzzle::kSilhouetteAt.x)});
        halfH = std::max({halfH, std::abs(t.y - hh - puzzle::kSilhouetteAt.y), std::abs(t.y + hh - puzzle::kSilhouetteAt.y)});
    }
    Frame f;
    f.w = 2 * int(std::ceil(halfW) + 1), f.h = 2 * int(std::ceil(halfH) + 1);
    f.origin = {puzzle::kSilhouetteAt.x - f.w / 2.0, puzzle::kSilhouetteAt.y - f.h / 2.0};
    return f;
}

// The pieces, each centred on its target in the silhouette's frame, in the puppet's drawing order.
void stackPieces(Canvas& c, const puzzle::Puzzle& z, const std::vector<std::unique_ptr<Canvas>>& pieces, Vec origin) {
    const rig::Puppet& p = puppetOf(z);
    std::vector<int> order;
    for (int part : rig::drawingOrder(p))
        for (int i = 0; i < z.pieces; ++i) {
            const std::vector<int> parts = rig::pieceParts(p, z, i);
            if (!parts.empty() && parts.front() == part) order.push_back(i);
        }
    for (int i : order) {
        const eng::Vec2 t = z.parts[i].target;
        placePicture(c, *pieces[std::size_t(i)], {t.x - origin.x, t.y - origin.y});
    }
}

// Fills the canvas with the shadow where the pieces on it have ink. The shadow's alpha is the
// square of the pieces' own, so along the antialiased edge it stays under the piece that lies on
// it and no dark rim shows round the solved figure.
void toShadow(Canvas& c) {
    cairo_surface_flush(c.surface());
    unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    for (int y = 0; y < c.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < c.width(); ++x) {
            const double a = (row[x] >> 24) / 255.0, s = a * a;
            auto channel = [s](double v) { return std::uint32_t(std::lround(v * s * 255)); };
            row[x] = (std::uint32_t(std::lround(s * 255)) << 24) | (channel(kShadow.r) << 16) | (channel(kShadow.g) << 8) |
                     channel(kShadow.b);
        }
    }
    cairo_surface_mark_dirty(c.surface());
}

void declareSilhouette(Registry& r, const puzzle::Puzzle& z) {
    const std::string path = puzzle::silhouettePicture(z);
    r.add(Job{{path},
               [z, path](Output& out) {
                   std::vector<std::unique_ptr<Canvas>> pieces;
                   for (int i = 0; i < z.pieces; ++i) pieces.push_back(madePicture(puzzle::piecePicture(z, i)));
                   const Frame f = silhouetteFrame(z, pieces);
                   Canvas c(f.w, f.h);
                   stackPieces(c, z, pieces, f.origin);
                   toShadow(c);
                   out.write(path, c.png());
               },
               // It draws its pieces again: start it early.
               6});
}

}  // namespace

ARTGEN_FAMILY(puzzle_pieces) {
    for (const puzzle::Puzzle& z : puzzle::kPuzzles) {
        const rig::Puppet& p = puppetOf(z);
        for (int i = 0; i < z.pieces; ++i)
            if (!rig::isOwnPart(p, z, i)) declarePiece(r, z, i);
        declareSilhouette(r, z);
    }
}
