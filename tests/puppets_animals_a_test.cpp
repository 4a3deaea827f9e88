// The panda, cat, bear, pig, tiger and monkey puppets' generated pictures against their rigs: every
// picture the game loads is made at its part's box size and whole inside it, the cat daddy keeps
// the reference layout, each puppet stands on its container's floor at its member's height and
// holds together at the extremes of its motions with its eyes and mouth on its face, the blink and
// talk frames tell apart at 40 % scale, and the finger pictures are whole and of one size.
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

const ThemeGroup kGroup({2, 3, 4, 5, 6, 7});

// One part drawn alone into the container (at half scale) as the game shows it in `pose`.
std::unique_ptr<Canvas> placed(const rig::Puppet& p, const rig::Part& part, Pose pose, const std::string& file) {
    constexpr double k = 0.5;
    auto c = std::make_unique<Canvas>(int(p.size.width * k), int(p.size.height * k));
    const Canvas* pic = kGroup.picture(p.folder() + file);
    if (!pic) return c;
    cairo_scale(c->cr(), k, k);
    placePart(*c, part, *pic, pose);
    return c;
}

// Opaque pixels (alpha at least half) of `a`, and how many of them `b` covers too.
struct Overlap {
    long own = 0, covered = 0;
};
Overlap overlap(const Canvas& a, const Canvas& b) {
    Overlap o;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.alphaAt(x, y) >= 128) {
                ++o.own;
                if (b.alphaAt(x, y) >= 128) ++o.covered;
            }
    return o;
}

// Pixels of a picture, scaled to 40 %, whose colour is near `colour` (0xrrggbb).
long pixelsNear(const Canvas& c, std::uint32_t colour, int tolerance) {
    Canvas small(std::max(1, int(c.width() * 0.4)), std::max(1, int(c.height() * 0.4)));
    placePicture(small, c, {0, 0}, {0, 0}, {0.4, 0.4});
    cairo_surface_flush(small.surface());
    const unsigned char* data = cairo_image_surface_get_data(small.surface());
    const int stride = cairo_image_surface_get_stride(small.surface());
    long n = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const std::uint32_t px = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            const int a = px >> 24;
            if (a < 250) continue;
            const int r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
            if (std::abs(r - int(colour >> 16)) <= tolerance && std::abs(g - int((colour >> 8) & 0xff)) <= tolerance &&
                std::abs(b - int(colour & 0xff)) <= tolerance)
                ++n;
        }
    return n;
}

const rig::Part* tagged(const rig::Puppet& p, int tag) {
    for (const rig::Part& part : p.parts)
        if (part.tag == tag) return &part;
    return nullptr;
}

}  // namespace

TEST(AnimalPuppetsA, EveryPictureTheRigLoadsIsMadeWholeAtItsPartsBoxSize) {
    kGroup.forEachPuppet([](const rig::Puppet& p) {
        for (const rig::Part& part : p.parts) {
            std::vector<std::string> files{part.file};
            for (const rig::Motion& m : part.motions) files.insert(files.end(), m.frames.begin(), m.frames.end());
            for (const std::string& file : files) {
                SCOPED_TRACE(file);
                const Canvas* pic = kGroup.picture(p.folder() + file);
                ASSERT_NE(pic, nullptr);
                EXPECT_EQ(pic->width(), part.box.size.width);
                EXPECT_EQ(pic->height(), part.box.size.height);
                EXPECT_FALSE(touchesEdge(*pic, 0)) << "the drawing reaches the picture's edge";
            }
        }
    });
}

TEST(AnimalPuppetsA, TheCatDaddyKeepsTheReferenceLayout) {
    struct Row {
        const char* file;
        double ax, ay, x, y;
    };
    const Row rows[] = {
        {"tail.png", 0.1, 0.9, 424, 252},    {"foot_r.png", 0.5, 0.5, 279, 134}, {"foot_l.png", 0.5, 0.5, 417, 137},
        {"hand_r.png", 0.9, 0.85, 293, 447}, {"hand_l.png", 0.2, 0.85, 399, 453}, {"body.png", 0.5, 0.5, 350, 325},
        {"head.png", 0.5, 0.03, 343, 445},   {"eye3.png", 0.5, -2.55, 342, 446}, {"mouth1.png", 0.5, 0.1, 344, 447},
    };
    const rig::Puppet& p = *rig::puppet(3, 0);
    for (const Row& row : rows) expectBox(p, row.file, row.ax, row.ay, row.x, row.y);
}

TEST(AnimalPuppetsA, EachPuppetStandsOnTheFloorAtItsMembersHeight) {
    for (int theme : kGroup.themes()) {
        double lastTop = 1e9;
        for (int member = 0; member < themes::kMemberCount; ++member) {
            SCOPED_TRACE(std::string(themes::kFolders[theme]) + "/" + themes::kMemberNames[member]);
            const rig::Puppet& p = *rig::puppet(theme, member);
            int bottom = 1 << 30, top = -1, left = 1 << 30, right = -1;
            for (const rig::Part& part : p.parts) {
                const auto c = placed(p, part, Pose::Rest, part.file);
                for (int y = 0; y < c->height(); ++y)
                    for (int x = 0; x < c->width(); ++x)
                        if (c->alphaAt(x, y) >= 128) {
                            bottom = std::min(bottom, y), top = std::max(top, y);
                            left = std::min(left, x), right = std::max(right, x);
                        }
            }
            // Half-scale pixels.
            EXPECT_LE(bottom * 2, 12) << "the feet float above the floor";
            EXPECT_NEAR(top * 2, kMemberHeights[member], 50);
            EXPECT_LT(top * 2, lastTop) << "each member is shorter than the one before";
            EXPECT_GE(left * 2, 0);
            EXPECT_LE(right * 2, 700);
            lastTop = top * 2;
        }
    }
}

TEST(AnimalPuppetsA, PuppetsHoldTogetherWithTheirFacesOnTheHeadThroughTheirMotions) {
    kGroup.forEachPuppet([](const rig::Puppet& p) {
        const rig::Part* body = p.part("body.png");
        const rig::Part* head = p.part("head.png");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(head, nullptr);
        for (Pose pose : {Pose::Rest, Pose::First, Pose::Second}) {
            SCOPED_TRACE(pose == Pose::Rest ? "at rest" : pose == Pose::First ? "first extreme" : "second extreme");
            const auto bodyPic = placed(p, *body, pose, body->file);
            const auto headPic = placed(p, *head, pose, head->file);
            for (const rig::Part& part : p.parts) {
                if (&part == body || &part == head) continue;
                SCOPED_TRACE(part.file);
                const auto pic = placed(p, part, pose, part.file);
                const bool onFace = part.tag == 1 || part.tag == 2 || part.file.rfind("mouth", 0) == 0;
                const Overlap o = overlap(*pic, onFace ? *headPic : *bodyPic);
                ASSERT_GT(o.own, 0);
                if (onFace) EXPECT_GE(double(o.covered) / o.own, 0.97) << "a feature slides off the face";
                else EXPECT_GT(o.covered, 40) << "a limb comes loose from the body";
            }
            const Overlap neck = overlap(*headPic, *bodyPic);
            EXPECT_GT(neck.covered, 400) << "the head comes loose from the body";
        }
    });
}

TEST(AnimalPuppetsA, BlinkAndTalkFramesTellApartAtFortyPercent) {
    kGroup.forEachPuppet([](const rig::Puppet& p) {
        // The eyes: the whites shrink as the lid comes down, and the shut frame shows none.
        const rig::Part* eyes = tagged(p, 1);
        ASSERT_NE(eyes, nullptr);
        ASSERT_FALSE(eyes->motions.empty());
        const rig::Motion* blink = nullptr;
        for (const rig::Motion& m : eyes->motions)
            if (m.kind == rig::MotionKind::Blink) blink = &m;
        ASSERT_NE(blink, nullptr);
        const long open = pixelsNear(*kGroup.picture(p.folder() + eyes->file), 0xffffff, 8);
        const std::string shut = blink->frames[(blink->frames.size() - 1) / 2];
        const long closed = pixelsNear(*kGroup.picture(p.folder() + shut), 0xffffff, 8);
        const long partly = pixelsNear(*kGroup.picture(p.folder() + blink->frames[0]), 0xffffff, 8);
        EXPECT_GT(open, 150) << "the open eyes show little white";
        EXPECT_LT(closed, open / 20) << shut << " is not shut";
        EXPECT_LT(partly, open * 0.85) << blink->frames[0] << " is not closing";
        EXPECT_GT(partly, closed) << blink->frames[0] << " is shut already";

        // The mouth: the open frame shows the inside of the mouth, the closed one none of it.
        const rig::Part* mouth = tagged(p, 2);
        ASSERT_NE(mouth, nullptr);
        for (const rig::Motion& m : mouth->motions) {
            if (m.kind != rig::MotionKind::Talk) continue;
            const long inside = pixelsNear(*kGroup.picture(p.folder() + m.frames[0]), 0xa3303f, 24);
            EXPECT_GT(inside, 40) << m.frames[0] << " is not open";
            EXPECT_EQ(pixelsNear(*kGroup.picture(p.folder() + mouth->file), 0xa3303f, 24), 0);
        }
    });
}

TEST(AnimalPuppetsA, FingerPicturesAreWholeFingerPuppetsOfOneSize) {
    kGroup.forEachFingerPicture([](const Canvas* pic) {
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->width(), 190);
        EXPECT_EQ(pic->height(), 250);
        EXPECT_FALSE(touchesEdge(*pic, 0));
        // The sleeve reaches down to the fingertip's base and the head fills the width.
        int lowest = pic->height(), widest = 0;
        for (int y = 0; y < pic->height(); ++y) {
            int row = 0;
            for (int x = 0; x < pic->width(); ++x)
                if (pic->alphaAt(x, y) >= 128) ++row, lowest = std::min(lowest, y);
            widest = std::max(widest, row);
        }
        EXPECT_LE(lowest, 8);
        EXPECT_GE(widest, 150);
    });
}
