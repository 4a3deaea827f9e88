// Shared by the puppet art tests: the generated pictures of a group of themes, made once in memory
// by the pack's own jobs, a walk over that group's puppets, the members' heights, a reference
// layout row's check, a part placed as the game shows it at its motions' extremes, and the pixel
// measures the tests take of a picture (alpha, bounds, pieces, edges).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "draw/canvas.h"
#include "generated_pictures.h"

namespace puppetart {

// Member heights in a 1000-point container: daddy tallest down to the baby.
constexpr double kMemberHeights[themes::kMemberCount] = {950, 880, 800, 760, 600};

// Expects the part `file` of the puppet to be placed by exactly this anchor and position (a row of
// a reference layout).
inline void expectBox(const rig::Puppet& p, const std::string& file, double ax, double ay, double x, double y) {
    SCOPED_TRACE(file);
    const rig::Part* part = p.part(file);
    ASSERT_NE(part, nullptr);
    EXPECT_DOUBLE_EQ(part->box.anchor.x, ax);
    EXPECT_DOUBLE_EQ(part->box.anchor.y, ay);
    EXPECT_DOUBLE_EQ(part->box.position.x, x);
    EXPECT_DOUBLE_EQ(part->box.position.y, y);
}

// A pose of a puppet: at rest, or every motion of every part at one of its two extremes (First:
// every swing out, the nod forward, the sway back, a bob up, a squash; Second: the nod and the sway
// the other way, the rest at rest).
enum class Pose { Rest, First, Second };

// Draws the part's picture `pic` into `target`, a canvas in the puppet's container coordinates, as
// the game shows it in `pose`.
inline void placePart(artgen::Canvas& target, const rig::Part& part, const artgen::Canvas& pic, Pose pose) {
    double degrees = 0;
    artgen::Vec position{part.box.position.x, part.box.position.y}, scale{1, 1};
    if (pose != Pose::Rest) {
        const bool first = pose == Pose::First;
        for (const rig::Motion& m : part.motions) {
            switch (m.kind) {
                case rig::MotionKind::Nod: degrees += first ? 10 : -10; break;
                case rig::MotionKind::Sway: degrees += first ? -10 : 10; break;
                case rig::MotionKind::Swing:
                case rig::MotionKind::EasedSwing:
                case rig::MotionKind::ReverseEasedSwing:
                case rig::MotionKind::PausedSwing: degrees += first ? m.angle : 0; break;
                case rig::MotionKind::Bob: position.y += first ? 10 : 0; break;
                case rig::MotionKind::Squash:
                    if (first) scale = {m.sx, m.sy};
                    break;
                default: break;
            }
        }
    }
    artgen::placePicture(target, pic, position, {part.box.anchor.x, part.box.anchor.y}, scale, degrees);
}

// A picture's straight alpha, read once, rows bottom-up like the canvas's y; 0 outside it.
struct Alpha {
    int w = 0, h = 0;
    std::vector<unsigned char> a;
    explicit Alpha(const artgen::Canvas& c) : w(c.width()), h(c.height()), a(std::size_t(w) * h) {
        cairo_surface_flush(c.surface());
        const unsigned char* data = cairo_image_surface_get_data(c.surface());
        const int stride = cairo_image_surface_get_stride(c.surface());
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + (h - 1 - y) * stride);
            for (int x = 0; x < w; ++x) a[std::size_t(y) * w + x] = row[x] >> 24;
        }
    }
    int at(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : a[std::size_t(y) * w + x]; }
};

// The pixels whose alpha is above a threshold, inclusive; empty when there are none.
struct Bounds {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
};
// Bounds of the pixels of alpha above `threshold` in the rows below `rows` (all by default).
inline Bounds bounds(const Alpha& a, int threshold = 0, int rows = 1 << 30) {
    Bounds b;
    for (int y = 0; y < std::min(rows, a.h); ++y)
        for (int x = 0; x < a.w; ++x)
            if (a.at(x, y) > threshold) {
                b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
            }
    return b;
}

// Pieces of the silhouette bigger than a few specks (more than 40 pixels, 8-connected, alpha at
// least half).
inline int pieces(const Alpha& a) {
    std::vector<char> seen(a.a.size(), 0);
    std::vector<int> stack;
    int count = 0;
    for (int start = 0; start < a.w * a.h; ++start) {
        if (seen[start] || a.a[start] < 128) continue;
        int size = 0;
        stack.push_back(start);
        seen[start] = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++size;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = i % a.w + dx, y = i / a.w + dy;
                    if (x < 0 || y < 0 || x >= a.w || y >= a.h) continue;
                    const int j = y * a.w + x;
                    if (!seen[j] && a.a[j] >= 128) seen[j] = 1, stack.push_back(j);
                }
        }
        count += size > 40;
    }
    return count;
}

// Whether a pixel of the picture's outermost ring has alpha above `threshold`: a drawing cut by
// its picture's edge.
inline bool touchesEdge(const artgen::Canvas& c, int threshold) {
    for (int x = 0; x < c.width(); ++x)
        if (c.alphaAt(x, 0) > threshold || c.alphaAt(x, c.height() - 1) > threshold) return true;
    for (int y = 0; y < c.height(); ++y)
        if (c.alphaAt(0, y) > threshold || c.alphaAt(c.width() - 1, y) > threshold) return true;
    return false;
}

class ThemeGroup {
public:
    explicit ThemeGroup(std::vector<int> themes) : themes_(std::move(themes)), pictures_(prefixes(themes_)) {}

    // A picture of the group's puppets or finger pictures, or null when no job makes it.
    const artgen::Canvas* picture(const std::string& path) const { return pictures_.find(path); }

    void forEachPuppet(const std::function<void(const rig::Puppet&)>& f) const {
        for (int theme : themes_)
            for (int member = 0; member < themes::kMemberCount; ++member) {
                SCOPED_TRACE(std::string(themes::kFolders[theme]) + "/" + themes::kMemberNames[member]);
                f(*rig::puppet(theme, member));
            }
    }

    // Every finger picture of the group (null when no job makes it), traced by its path.
    void forEachFingerPicture(const std::function<void(const artgen::Canvas*)>& f) const {
        for (int theme : themes_)
            for (int member = 0; member < themes::kMemberCount; ++member) {
                const std::string path = themes::fingerPicture(theme, member);
                SCOPED_TRACE(path);
                f(picture(path));
            }
    }

    const std::vector<int>& themes() const { return themes_; }

private:
    static std::vector<std::string> prefixes(const std::vector<int>& themes) {
        std::vector<std::string> out;
        for (int t : themes)
            for (const char* root : {"img/animation/", "img/finger/"}) out.push_back(std::string(root) + themes::kFolders[t] + "/");
        return out;
    }

    std::vector<int> themes_;
    testart::GeneratedPictures pictures_;
};

}  // namespace puppetart
