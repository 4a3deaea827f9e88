// The rabbit, dog, horse, elephant, owl and koala puppets' generated pictures against their rigs:
// every picture the game loads is made at its part's box size and kept whole inside it, each
// puppet stands on its container's floor at its member's height and stays in one piece at the
// extremes of its motions with its eyes and mouth on its face, the blink and talk frames tell
// apart at 40 %, and the finger pictures are whole finger puppets of one size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "draw/canvas.h"
#include "framework/registry.h"
#include "puppet_art_support.h"

using namespace artgen;
using namespace puppetart;

namespace {

const ThemeGroup kGroup({8, 9, 10, 11, 12, 14});

// The puppet (or only the parts `which` accepts) in its container, on base pictures.
std::unique_ptr<Canvas> compose(const rig::Puppet& p, Pose pose,
                                const std::function<bool(const rig::Part&)>& which = nullptr) {
    auto c = std::make_unique<Canvas>(int(p.size.width), int(p.size.height));
    for (const rig::Part& part : p.parts) {
        if (which && !which(part)) continue;
        const Canvas* pic = kGroup.picture(p.folder() + part.file);
        if (pic) placePart(*c, part, *pic, pose);
    }
    return c;
}

// The part the face is drawn on: the head, or a dog's or horse's head-with-mouth.
const rig::Part* facePart(const rig::Puppet& p) {
    if (const rig::Part* h = p.part("head.png")) return h;
    return p.part("mouth1.png");
}

bool nods(const rig::Part& part) {
    for (const rig::Motion& m : part.motions)
        if (m.kind == rig::MotionKind::Nod) return true;
    return false;
}

// Pixels whose colour differs clearly between two pictures of one size.
int differing(const Canvas& a, const Canvas& b) {
    cairo_surface_flush(a.surface());
    cairo_surface_flush(b.surface());
    const unsigned char* da = cairo_image_surface_get_data(a.surface());
    const unsigned char* db = cairo_image_surface_get_data(b.surface());
    const int stride = cairo_image_surface_get_stride(a.surface());
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width() * 4; x += 4) {
            int d = 0;
            for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(da[y * stride + x + k] - db[y * stride + x + k]));
            n += d > 60;
        }
    return n;
}

int whitePixels(const Canvas& pic) {
    Canvas small(std::max(1, int(pic.width() * 0.4)), std::max(1, int(pic.height() * 0.4)));
    placePicture(small, pic, {0, 0}, {0, 0}, {0.4, 0.4});
    cairo_surface_flush(small.surface());
    const unsigned char* data = cairo_image_surface_get_data(small.surface());
    const int stride = cairo_image_surface_get_stride(small.surface());
    int n = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const auto v = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            n += (v >> 24) > 240 && ((v >> 16) & 0xff) > 235 && ((v >> 8) & 0xff) > 235 && (v & 0xff) > 235;
        }
    return n;
}

}  // namespace

TEST(AnimalPuppetsB, EveryPictureTheRigLoadsIsMadeWholeAtItsPartsBoxSize) {
    kGroup.forEachPuppet([](const rig::Puppet& p) {
        for (const rig::Part& part : p.parts) {
            SCOPED_TRACE(part.file);
            ASSERT_GE(part.box.size.width, 1) << "no box for the part";
            std::vector<std::string> files{part.file};
            for (const rig::Motion& m : part.motions) files.insert(files.end(), m.frames.begin(), m.frames.end());
            Bounds all;
            for (const std::string& f : files) {
                const Canvas* pic = kGroup.picture(p.folder() + f);
                ASSERT_NE(pic, nullptr) << f << " is not generated";
                EXPECT_EQ(pic->width(), part.box.size.width) << f;
                EXPECT_EQ(pic->height(), part.box.size.height) << f;
                const Alpha a(*pic);
                const Bounds b = bounds(a);
                ASSERT_FALSE(b.empty()) << f << " is blank";
                EXPECT_TRUE(b.x0 >= 1 && b.y0 >= 1 && b.x1 <= a.w - 2 && b.y1 <= a.h - 2) << f << " is cut by its edge";
                all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
            }
            // The box fits the drawing of its frames: no wide empty border around them.
            EXPECT_LE(all.x0 + (part.box.size.width - 1 - all.x1), 60);
            EXPECT_LE(all.y0 + (part.box.size.height - 1 - all.y1), 60);
        }
    });
}

TEST(AnimalPuppetsB, EachPuppetStandsOnTheFloorAtItsMembersHeight) {
    for (int theme : kGroup.themes()) {
        double previous = 1e9;
        for (int member = 0; member < themes::kMemberCount; ++member) {
            SCOPED_TRACE(std::string(themes::kFolders[theme]) + "/" + themes::kMemberNames[member]);
            const auto c = compose(*rig::puppet(theme, member), Pose::Rest);
            const Bounds b = bounds(Alpha(*c), 128);
            ASSERT_FALSE(b.empty());
            EXPECT_LE(b.y0, 16) << "floats above the floor";
            EXPECT_NEAR(b.y1, kMemberHeights[member], 60);
            EXPECT_LT(b.y1, previous) << "not shorter than the member before";
            EXPECT_NEAR((b.x0 + b.x1) / 2.0, 350, 40) << "off the middle";
            EXPECT_GE(b.x0, 4);
            EXPECT_LE(b.x1, 695);
            previous = b.y1;
        }
    }
}

TEST(AnimalPuppetsB, PuppetsStayWholeWithTheirFacesOnTheHeadThroughTheirMotions) {
    kGroup.forEachPuppet([](const rig::Puppet& p) {
        const rig::Part* face = facePart(p);
        ASSERT_NE(face, nullptr);
        for (Pose pose : {Pose::Rest, Pose::First, Pose::Second}) {
            SCOPED_TRACE(pose == Pose::Rest ? "at rest" : pose == Pose::First ? "first extreme" : "second extreme");
            EXPECT_EQ(pieces(Alpha(*compose(p, pose))), 1) << "the puppet falls apart";
            // The eyes, and a nodding mouth, lie on the face part wherever it turns.
            const Alpha head(*compose(p, pose, [&](const rig::Part& q) { return &q == face; }));
            for (const rig::Part& part : p.parts) {
                const bool onFace = part.tag == 1 || (part.tag == 2 && nods(part) && &part != face &&
                                                      part.file.rfind("mouth", 0) == 0);
                if (!onFace) continue;
                const Alpha a(*compose(p, pose, [&](const rig::Part& q) { return &q == &part; }));
                int off = 0, on = 0;
                for (int y = 0; y < a.h; ++y)
                    for (int x = 0; x < a.w; ++x)
                        if (a.at(x, y) > 200) (head.at(x, y) > 200 ? on : off)++;
                EXPECT_LT(off, (on + off) / 50 + 5) << part.file << " slips off the face";
            }
        }
    });
}

TEST(AnimalPuppetsB, BlinkAndTalkFramesTellApartAtFortyPercent) {
    kGroup.forEachPuppet([](const rig::Puppet& p) {
        for (const rig::Part& part : p.parts)
            for (const rig::Motion& m : part.motions) {
                if (m.kind != rig::MotionKind::Blink && m.kind != rig::MotionKind::Talk) continue;
                SCOPED_TRACE(part.file);
                const int base = whitePixels(*kGroup.picture(p.folder() + part.file));
                if (m.kind == rig::MotionKind::Blink) {
                    // Every frame shows less of the eyes' whites than the open eyes, the shut ones none.
                    int least = base;
                    for (const std::string& f : m.frames) {
                        if (f == part.file) continue;
                        const int n = whitePixels(*kGroup.picture(p.folder() + f));
                        EXPECT_LT(n, base * 0.8) << f;
                        least = std::min(least, n);
                    }
                    EXPECT_LT(least, base * 0.1) << "the eyes never shut";
                } else {
                    // The talking frame opens the mouth: a patch that stays clear at 40 % changes.
                    const int changed = differing(*kGroup.picture(p.folder() + part.file), *kGroup.picture(p.folder() + m.frames.front()));
                    EXPECT_GT(changed, 900) << "the mouth barely moves";
                }
            }
    });
}

TEST(AnimalPuppetsB, FingerPicturesAreWholeFingerPuppetsOfOneSize) {
    kGroup.forEachFingerPicture([](const Canvas* pic) {
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->width(), 190);
        EXPECT_EQ(pic->height(), 250);
        const Alpha a(*pic);
        const Bounds b = bounds(a, 128);
        EXPECT_TRUE(b.x0 >= 1 && b.y0 >= 1 && b.x1 <= 188 && b.y1 <= 248) << "cut by its edge";
        EXPECT_LE(b.y0, 14) << "the sleeve does not reach the bottom";
        EXPECT_GE(b.y1, 230) << "the head does not fill the top";
        EXPECT_EQ(pieces(a), 1);
    });
}
