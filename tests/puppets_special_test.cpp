// The penguin, robot, dinosaur and monster puppets' art against their rigs: every part's picture
// holds its drawing whole in a box that fits it, parts turn about the joints they are drawn round,
// each puppet stands on its container's floor at its member's height and stays in one piece at the
// extremes of its motions, blink and talk frames still read at 40 %, the pack holds every picture
// the game loads at its box's size, and the finger pictures are whole finger puppets of one size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "assets/puppets_special.h"
#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "draw/canvas.h"
#include "framework/registry.h"
#include "puppet_art_support.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace artgen;
using namespace artgen::special;
using namespace puppetart;

namespace {

// Every puppet of the four themes with its art.
void forEachPuppet(const std::function<void(int, int, const rig::Puppet&, const ArtPuppet&)>& f) {
    for (int theme : kSpecialThemes)
        for (int member = 0; member < themes::kMemberCount; ++member) {
            SCOPED_TRACE(std::string(themes::kFolders[theme]) + "/" + themes::kMemberNames[member]);
            const ArtPuppet art = specialArt(theme, member);
            ASSERT_FALSE(art.parts.empty()) << "no art";
            f(theme, member, *rig::puppet(theme, member), art);
        }
}

const ArtPicture* pictureOf(const ArtPart& a, const std::string& file) {
    for (const ArtPicture& p : a.pictures)
        if (p.file == file) return &p;
    return nullptr;
}

// The picture as the generator makes it: the art cut out of container space by the part's box.
std::unique_ptr<Canvas> render(const rig::PartBox& box, const Draw& draw) {
    const int w = int(std::lround(box.size.width)), h = int(std::lround(box.size.height));
    auto c = std::make_unique<Canvas>(w, h);
    cairo_translate(c->cr(), -(box.position.x - box.anchor.x * w), -(box.position.y - box.anchor.y * h));
    draw(*c);
    return c;
}

// Straight RGB 0..1 of a pixel (bottom-left origin, like alphaAt).
struct Rgb {
    double r, g, b, a;
};
Rgb pixel(const Canvas& c, int x, int y) {
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    const auto v = *reinterpret_cast<const std::uint32_t*>(data + (c.height() - 1 - y) * stride + x * 4);
    const double a = ((v >> 24) & 0xff) / 255.0;
    if (a == 0) return {0, 0, 0, 0};
    return {((v >> 16) & 0xff) / 255.0 / a, ((v >> 8) & 0xff) / 255.0 / a, (v & 0xff) / 255.0 / a, a};
}

// The picture drawn at 40 %, as a small card face or a puppet far back on the stage shows it.
std::unique_ptr<Canvas> at40(const Canvas& pic) {
    auto small = std::make_unique<Canvas>(std::max(1, int(pic.width() * 0.4)), std::max(1, int(pic.height() * 0.4)));
    placePicture(*small, pic, {0, 0}, {0, 0}, {0.4, 0.4});
    return small;
}
int countPixels(const Canvas& c, const std::function<bool(const Rgb&)>& is) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) n += is(pixel(c, x, y));
    return n;
}
bool eyeWhite(const Rgb& p) { return p.a > 0.9 && p.r > 0.93 && p.g > 0.93 && p.b > 0.93; }
bool mouthRed(const Rgb& p) { return p.a > 0.9 && p.r > 0.5 && p.g < 0.45 && p.b < 0.55 && p.r > p.g + 0.25; }

// Every part's base picture, as the generator makes it, in drawing order.
std::vector<std::unique_ptr<Canvas>> partPictures(const rig::Puppet& puppet, const ArtPuppet& art) {
    std::vector<std::unique_ptr<Canvas>> pictures;
    for (const rig::Part& part : puppet.parts) {
        const ArtPart* a = art.part(part.file);
        pictures.push_back(a ? render(part.box, a->pictures.front().draw) : nullptr);
    }
    return pictures;
}

// The whole puppet in its container, every part on its base picture, in a pose.
std::unique_ptr<Canvas> compose(const rig::Puppet& puppet, const std::vector<std::unique_ptr<Canvas>>& pictures, Pose pose) {
    auto c = std::make_unique<Canvas>(int(puppet.size.width), int(puppet.size.height));
    for (std::size_t i = 0; i < puppet.parts.size(); ++i) {
        const rig::Part& part = puppet.parts[i];
        if (!pictures[i]) continue;
        placePart(*c, part, *pictures[i], pose);
    }
    return c;
}

}  // namespace

TEST(SpecialPuppets, EveryPartHasABoxThatHoldsItsArtWholeAndFitsIt) {
    forEachPuppet([](int, int, const rig::Puppet& puppet, const ArtPuppet& art) {
        EXPECT_EQ(puppet.parts.size(), art.parts.size());
        for (const rig::Part& part : puppet.parts) {
            SCOPED_TRACE(part.file);
            const ArtPart* a = art.part(part.file);
            ASSERT_NE(a, nullptr) << "no art for the part";
            ASSERT_GE(part.box.size.width, 1) << "no box for the part";
            if (a->pivot) {
                EXPECT_NEAR(part.box.position.x, a->pivot->x, 0.01) << "the part turns about another point";
                EXPECT_NEAR(part.box.position.y, a->pivot->y, 0.01) << "the part turns about another point";
            }
            std::vector<std::string> files{part.file};
            for (const rig::Motion& m : part.motions) files.insert(files.end(), m.frames.begin(), m.frames.end());
            Bounds all;
            for (const std::string& f : files) {
                const ArtPicture* p = pictureOf(*a, f);
                ASSERT_NE(p, nullptr) << "no art for frame " << f;
                const auto pic = render(part.box, p->draw);
                const Bounds b = bounds(Alpha(*pic));
                ASSERT_FALSE(b.empty()) << f << " is blank";
                // Whole: clear of every edge, so nothing is cut off.
                EXPECT_GE(b.x0, 1) << f;
                EXPECT_GE(b.y0, 1) << f;
                EXPECT_LE(b.x1, pic->width() - 2) << f;
                EXPECT_LE(b.y1, pic->height() - 2) << f;
                all.x0 = std::min(all.x0, b.x0), all.x1 = std::max(all.x1, b.x1);
                all.y0 = std::min(all.y0, b.y0), all.y1 = std::max(all.y1, b.y1);
            }
            // Fitting: the frames together reach near every edge (a loose box makes a loose touch box
            // and a puzzle piece with a wide empty rim).
            const int w = int(part.box.size.width), h = int(part.box.size.height);
            const double left = part.box.position.x - part.box.anchor.x * w;
            const double bottom = part.box.position.y - part.box.anchor.y * h;
            SCOPED_TRACE("the art covers (" + std::to_string(std::lround(left) + all.x0) + ", " + std::to_string(std::lround(bottom) + all.y0) +
                         ") to (" + std::to_string(std::lround(left) + all.x1 + 1) + ", " + std::to_string(std::lround(bottom) + all.y1 + 1) +
                         ") in the container");
            EXPECT_LE(all.x0, 8);
            EXPECT_LE(all.y0, 8);
            EXPECT_GE(all.x1, w - 9);
            EXPECT_GE(all.y1, h - 9);
        }
    });
}

TEST(SpecialPuppets, StandOnTheFloorAtTheirMembersHeightsAndStayInOnePieceWhileMoving) {
    forEachPuppet([](int theme, int member, const rig::Puppet& puppet, const ArtPuppet& art) {
        const double scale = puppet.size.height / 1000;
        const auto pictures = partPictures(puppet, art);
        const auto rest = compose(puppet, pictures, Pose::Rest);
        const Bounds b = bounds(Alpha(*rest), 128);
        ASSERT_FALSE(b.empty());
        EXPECT_LE(b.y0, 16 * scale) << "the puppet floats above its floor";
        EXPECT_NEAR(b.y1 + 1 - b.y0, kMemberHeights[member] * scale, 0.07 * kMemberHeights[member] * scale);
        EXPECT_NEAR((b.x0 + b.x1 + 1) / 2.0, puppet.size.width / 2, 30) << "off centre";
        EXPECT_GE(b.x0, 0);
        EXPECT_LE(b.x1, puppet.size.width - 1);
        EXPECT_EQ(pieces(Alpha(*rest)), 1) << "at rest a part stands apart";
        for (Pose pose : {Pose::First, Pose::Second})
            EXPECT_EQ(pieces(Alpha(*compose(puppet, pictures, pose))), 1) << "pose " << int(pose) << ": a part comes loose";
    });
}

TEST(SpecialPuppets, BlinkAndTalkFramesReadAtFortyPercent) {
    forEachPuppet([](int, int, const rig::Puppet& puppet, const ArtPuppet& art) {
        for (const rig::Part& part : puppet.parts) {
            const ArtPart* a = art.part(part.file);
            ASSERT_NE(a, nullptr);
            for (const rig::Motion& m : part.motions) {
                if (m.kind == rig::MotionKind::Blink) {
                    // The white of the eye: open shows it, half-closed about half, shut next to none.
                    auto white = [&](const std::string& f) {
                        return countPixels(*at40(*render(part.box, pictureOf(*a, f)->draw)), eyeWhite);
                    };
                    const int open = white(part.file);
                    int least = open;
                    for (const std::string& f : m.frames) least = std::min(least, white(f));
                    EXPECT_GT(open, 60) << part.file;
                    EXPECT_LT(least, open / 4) << part.file << ": the shut frame does not read as shut";
                } else if (m.kind == rig::MotionKind::Talk) {
                    auto red = [&](const std::string& f) {
                        return countPixels(*at40(*render(part.box, pictureOf(*a, f)->draw)), mouthRed);
                    };
                    const int closed = red(part.file), open = red(m.frames.front());
                    EXPECT_GT(open, closed + 40) << part.file << ": the open mouth does not show";
                }
            }
        }
    });
}

TEST(SpecialPuppets, FingerPicturesAreWholeFingerPuppetsOfOneSize) {
    forEachPuppet([](int, int, const rig::Puppet&, const ArtPuppet& art) {
        ASSERT_TRUE(art.finger);
        Canvas c(kFingerWidth, kFingerHeight);
        art.finger(c);
        const Bounds b = bounds(Alpha(c));
        ASSERT_FALSE(b.empty());
        EXPECT_GE(b.x0, 1);
        EXPECT_GE(b.y0, 1);
        EXPECT_LE(b.x1, kFingerWidth - 2);
        EXPECT_LE(b.y1, kFingerHeight - 2);
        // It fills its picture: the head near the top, the sleeve down to near the bottom.
        EXPECT_GE(b.x1 - b.x0, 0.6 * kFingerWidth);
        EXPECT_GE(b.y1 - b.y0, 0.75 * kFingerHeight);
        EXPECT_EQ(c.alphaAt(kFingerWidth / 2, kFingerHeight / 2), 255);
        EXPECT_EQ(c.alphaAt(kFingerWidth / 2, 30), 255) << "no sleeve under the head";
    });
}

TEST(SpecialPuppets, ThePackHoldsEveryPictureTheGameLoadsAtItsBoxSize) {
    const TempDir pack{"special"};
    const fs::path& dir = pack.path;
    for (int theme : kSpecialThemes) {
        SCOPED_TRACE(themes::kFolders[theme]);
        fs::remove_all(dir);
        const RunReport report =
            run(allAssets(), dir, RunOptions{0, std::string("img/animation/") + themes::kFolders[theme] + "/", true});
        ASSERT_TRUE(report.ok()) << report.errors.front();
        const RunReport fingers =
            run(allAssets(), dir, RunOptions{0, std::string("img/finger/") + themes::kFolders[theme] + "/", true});
        ASSERT_TRUE(fingers.ok()) << fingers.errors.front();
        for (int member = 0; member < themes::kMemberCount; ++member) {
            const rig::Puppet& puppet = *rig::puppet(theme, member);
            for (const rig::Part& part : puppet.parts) {
                std::vector<std::string> files{part.file};
                for (const rig::Motion& m : part.motions) files.insert(files.end(), m.frames.begin(), m.frames.end());
                for (const std::string& f : files) {
                    const fs::path path = dir / (puppet.folder() + f);
                    std::ifstream in(path, std::ios::binary);
                    ASSERT_TRUE(in) << path;
                    const auto pic = Canvas::fromPng(Bytes(std::istreambuf_iterator<char>(in), {}));
                    EXPECT_EQ(pic->width(), part.box.size.width) << path;
                    EXPECT_EQ(pic->height(), part.box.size.height) << path;
                }
            }
            EXPECT_TRUE(fs::exists(dir / themes::fingerPicture(theme, member)));
        }
    }
}
