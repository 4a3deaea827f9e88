// The costume family's art against its rigs: the reference layouts hold, every part of every drawn
// puppet has a box and a whole picture of that size, the figures stand on their container's floor
// at their members' heights, joints whose pieces move apart stay closed, the finger puppets are
// one size, the host figures' eyes fit their poses, and hair stays under the hats and inside the
// hoods it is worn under.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "assets/puppets_costume.h"
#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "draw/canvas.h"
#include "draw/family_kit.h"
#include "framework/registry.h"
#include "puppet_art_support.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace artgen;
using namespace puppetart;

namespace {

std::vector<int> drawnThemes() {
    std::vector<int> out;
    for (int t : costume::kThemes) {
        family::Look look;
        if (costume::lookOf(t, 0, look)) out.push_back(t);
    }
    return out;
}

// The container-space rectangle a part's picture covers (a nested part within its parent's).
struct Area {
    double x0, y0;
};
Area origin(const rig::Puppet& p, const rig::Part& part) {
    const rig::PartBox& b = part.box;
    Area a{b.position.x - b.anchor.x * b.size.width, b.position.y - b.anchor.y * b.size.height};
    if (part.parent >= 0) {
        const Area o = origin(p, p.parts[std::size_t(part.parent)]);
        a.x0 += o.x0, a.y0 += o.y0;
    }
    return a;
}

class CostumeArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDir>("costume");
        std::vector<std::string> prefixes{"img/ui/characters/"};
        for (int t : drawnThemes()) {
            prefixes.push_back(std::string("img/animation/") + themes::kFolders[t] + "/");
            prefixes.push_back(std::string("img/finger/") + themes::kFolders[t] + "/");
        }
        for (const std::string& p : prefixes) {
            const RunReport r = run(allAssets(), dir_->path, RunOptions{0, p, true});
            for (const std::string& e : r.errors) errors_.push_back(e);
        }
    }
    static void TearDownTestSuite() { dir_.reset(); }
    static std::unique_ptr<Canvas> picture(const std::string& p) {
        std::ifstream in(dir_->path / p, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        if (bytes.empty()) return nullptr;
        return Canvas::fromPng(bytes);
    }
    // The puppet at rest, composed from its pictures into its container.
    static std::unique_ptr<Canvas> composed(const rig::Puppet& p) {
        auto c = std::make_unique<Canvas>(int(p.size.width), int(p.size.height));
        for (const rig::Part& part : p.parts) {
            auto pic = picture(p.folder() + part.file);
            if (!pic) continue;
            const Area a = origin(p, part);
            placePicture(*c, *pic, {a.x0, a.y0}, {0, 0});
        }
        return c;
    }

    static std::unique_ptr<TempDir> dir_;
    static std::vector<std::string> errors_;
};
std::unique_ptr<TempDir> CostumeArt::dir_;
std::vector<std::string> CostumeArt::errors_;

}  // namespace

TEST(CostumeLayout, ReferencePuppetsKeepTheirAnchorsAndPositions) {
    struct Row {
        int theme, member;
        const char* file;
        double ax, ay, x, y;
    };
    const Row rows[] = {
        {0, 0, "hand_r1.png", 0.9, 0.7, 317, 584},   {0, 0, "hand_l1.png", 0.2, 0.8, 382, 581},
        {0, 0, "body.png", 0.5, 0.5, 350, 515},      {0, 0, "head.png", 0.5, 0.5, 350, 746},
        {0, 0, "leg.png", 0.5, 0.5, 339, 210},       {0, 0, "hand_r2.png", 0.12, 0.85, 192, 512},
        {0, 0, "hand_l2.png", 0.92, 0.85, 504, 514}, {0, 0, "eye1.png", 0.5, 0.5, 350, 744},
        {0, 0, "mouth1.png", 0.5, 0.5, 345, 681},    {13, 4, "hand_r1.png", 0.9, 0.8, 327, 288},
        {13, 4, "hand_l1.png", 0.1, 0.8, 376, 287},  {13, 4, "foot_r3.png", 0.5, 0.7, 318, 147},
        {13, 4, "foot_r2.png", 0.5, 0.1, 317, 49},   {13, 4, "foot_r1.png", 0.5, 0.5, 307, 33},
        {13, 4, "foot_l3.png", 0.5, 0.7, 378, 147},  {13, 4, "foot_l2.png", 0.55, 0.1, 377, 49},
        {13, 4, "foot_l1.png", 0.5, 0.5, 388, 33},   {13, 4, "body.png", 0.5, 0.5, 350, 233},
        {13, 4, "hand_r2.png", 0.1, 0.9, 243, 256},  {13, 4, "hand_l2.png", 0.9, 0.75, 461, 247},
        {13, 4, "head.png", 0.5, 0.5, 352, 422},     {13, 4, "eye1.png", 0.5, 0.5, 350, 397},
        {13, 4, "mouth.png", 0.5, 0.75, 350, 354},   {17, 1, "hand_r1.png", 0.8, 0.8, 291, 507},
        {17, 1, "hand_r2.png", 1.32, 0.56, 291, 507}, {17, 1, "hand_l1.png", 0.2, 0.8, 401, 507},
        {17, 1, "hand_l2.png", -0.36, 0.57, 401, 507}, {13, 1, "hat.png", 0.5, 0, 133, 150},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.theme) + "/" + std::to_string(r.member));
        expectBox(*rig::puppet(r.theme, r.member), r.file, r.ax, r.ay, r.x, r.y);
    }
}

TEST(CostumeLayout, EveryPartOfEveryCostumePuppetHasABox) {
    for (int t : costume::kThemes)
        for (int m = 0; m < themes::kMemberCount; ++m) {
            const rig::Puppet& p = *rig::puppet(t, m);
            for (const rig::Part& part : p.parts) {
                EXPECT_GE(part.box.size.width, 8) << p.folder() << part.file;
                EXPECT_GE(part.box.size.height, 8) << p.folder() << part.file;
            }
        }
}

// Where upper arm and forearm move by different motions, the forearm's own move must follow the
// elbow as the upper arm turns: at the extremes of the motions the two pieces' elbows stay within a
// few points of each other (the forearm's round end covers that much).
TEST(CostumeLayout, JointsThatMoveApartStayClosedAtTheMotionsExtremes) {
    struct Joint {
        int theme, member;
        const char* upper;
        const char* fore;
    };
    const Joint joints[] = {
        {0, 0, "hand_r1.png", "hand_r2.png"}, {0, 0, "hand_l1.png", "hand_l2.png"},
        {0, 1, "hand_r2.png", "hand_r1.png"}, {0, 1, "hand_l2.png", "hand_l1.png"},
        {0, 2, "hand_r1.png", "hand_r2.png"}, {0, 2, "hand_l1.png", "hand_l2.png"},
        {13, 2, "hand_r1.png", "hand_r2.png"}, {13, 2, "hand_l1.png", "hand_l2.png"},
        {0, 4, "hand_r1.png", "hand_r2.png"}, {0, 4, "hand_l1.png", "hand_l2.png"},
    };
    // The angle of a turn and the offset of a move at time t of their cycles.
    auto angle = [](const rig::Motion& m, double t) {
        using K = rig::MotionKind;
        if (m.kind == K::Sway) {
            t = std::fmod(t, 2);
            return t < 0.5 ? -20 * t : t < 1.5 ? -10 + 20 * (t - 0.5) : 10 - 20 * (t - 1.5);
        }
        if (m.kind == K::Swing) {
            t = std::fmod(t, 1);
            return t < 0.5 ? m.angle * t / 0.5 : m.angle * (1 - t) / 0.5;
        }
        return 0.0;
    };
    auto offset = [](const rig::Motion& m, const rig::PartBox& box, double t) -> Vec {
        using K = rig::MotionKind;
        auto tri = [](double u) { return u < 0.5 ? u / 0.5 : (1 - u) / 0.5; };
        if (m.kind == K::Shuttle) return Vec{m.v.x, m.v.y} * tri(std::fmod(t, 1));
        if (m.kind == K::DoubleShuttle) {
            t = std::fmod(t, 2);
            return t < 1 ? Vec{m.v.x, m.v.y} * tri(t) : Vec{m.w.x, m.w.y} * tri(t - 1);
        }
        if (m.kind == K::ShuttleTo) {
            t = std::fmod(t, 1);
            const Vec p{m.v.x, m.v.y}, q{m.w.x, m.w.y}, rest{box.position.x, box.position.y};
            return (t < 0.5 ? q + (p - q) * (t / 0.5) : p + (q - p) * ((t - 0.5) / 0.5)) - rest;
        }
        return {};
    };
    for (const Joint& j : joints) {
        SCOPED_TRACE(std::to_string(j.theme) + "/" + std::to_string(j.member) + " " + j.fore);
        const rig::Puppet& p = *rig::puppet(j.theme, j.member);
        const rig::Part* upper = p.part(j.upper);
        const rig::Part* fore = p.part(j.fore);
        ASSERT_TRUE(upper && fore);
        const family::Figure f = costume::figureOf(j.theme, j.member);
        const bool right = std::string(j.fore).find("_r") != std::string::npos;
        const Vec elbow = f.arm[right ? 0 : 1].elbow;
        const Vec pivot{upper->box.position.x, upper->box.position.y};
        EXPECT_NEAR(f.arm[right ? 0 : 1].pivot.x, pivot.x, 1e-9);
        for (double t : {0.25, 0.5, 0.75, 1.25, 1.5, 1.75}) {
            double deg = 0;
            for (const rig::Motion& m : upper->motions) deg += angle(m, t);
            Vec moved{};
            for (const rig::Motion& m : fore->motions) moved = moved + offset(m, fore->box, t);
            const Vec a = rotatedClockwise(elbow, pivot, deg), b = elbow + moved;
            EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y), 8.5) << "t " << t;
        }
    }
}

TEST_F(CostumeArt, EveryPictureIsWholeAtItsBoxSize) {
    ASSERT_TRUE(errors_.empty()) << errors_.front();
    for (int t : drawnThemes())
        for (int m = 0; m < themes::kMemberCount; ++m) {
            const rig::Puppet& p = *rig::puppet(t, m);
            for (const std::string& file : rig::pictureFiles(p)) {
                SCOPED_TRACE(p.folder() + file);
                const rig::Part* part = p.part(file);
                if (!part)
                    for (const rig::Part& q : p.parts)
                        for (const rig::Motion& mo : q.motions)
                            if (std::find(mo.frames.begin(), mo.frames.end(), file) != mo.frames.end() ||
                                std::find(mo.mouths.begin(), mo.mouths.end(), file) != mo.mouths.end())
                                part = &q;
                ASSERT_NE(part, nullptr);
                const auto pic = picture(p.folder() + file);
                ASSERT_NE(pic, nullptr);
                EXPECT_EQ(pic->width(), int(std::lround(part->box.size.width)));
                EXPECT_EQ(pic->height(), int(std::lround(part->box.size.height)));
                EXPECT_FALSE(touchesEdge(*pic, 8));
                EXPECT_FALSE(bounds(Alpha(*pic), 8).empty());
            }
            const auto finger = picture(themes::fingerPicture(t, m));
            ASSERT_NE(finger, nullptr) << themes::fingerPicture(t, m);
            EXPECT_EQ(finger->width(), costume::kFingerWidth);
            EXPECT_EQ(finger->height(), costume::kFingerHeight);
            EXPECT_FALSE(touchesEdge(*finger, 8)) << themes::fingerPicture(t, m);
        }
}

TEST_F(CostumeArt, FiguresStandOnTheFloorAtTheirMembersHeights) {
    for (int t : drawnThemes())
        for (int m = 0; m < themes::kMemberCount; ++m) {
            const rig::Puppet& p = *rig::puppet(t, m);
            SCOPED_TRACE(p.folder());
            const Bounds b = bounds(Alpha(*composed(p)), 128);
            ASSERT_FALSE(b.empty());
            EXPECT_LE(b.y0, 14);                      // on the floor
            EXPECT_NEAR(b.y1, kMemberHeights[m], 70);         // at the member's height
            EXPECT_LT(b.y1, int(p.size.height) - 2);  // inside the container
            EXPECT_GT(b.x0, 2);
            EXPECT_LT(b.x1, int(p.size.width) - 2);
            // Standing in the middle: the legs and feet (props in the hands may reach out).
            const Bounds feet = bounds(Alpha(*composed(p)), 128, int(p.size.height * 0.14));
            EXPECT_NEAR((feet.x0 + feet.x1) / 2.0, 350, 25);
        }
}

TEST_F(CostumeArt, BlinkAndTalkFramesDifferFromTheirBasePictures) {
    for (int t : drawnThemes())
        for (int m = 0; m < themes::kMemberCount; ++m) {
            const rig::Puppet& p = *rig::puppet(t, m);
            const std::string f = p.folder();
            const auto open = picture(f + "eye1.png"), half = picture(f + "eye2.png"), shut = picture(f + "eye3.png");
            ASSERT_TRUE(open && half && shut) << f;
            // A closed eye is a thin arch: far fewer opaque pixels than an open one.
            auto opaque = [](const Canvas& c) {
                int n = 0;
                for (int y = 0; y < c.height(); ++y)
                    for (int x = 0; x < c.width(); ++x) n += c.alphaAt(x, y) > 128;
                return n;
            };
            EXPECT_LT(opaque(*shut), opaque(*open) / 2) << f;
            EXPECT_NE(open->png(), half->png()) << f;
            if (m != 4) {
                EXPECT_NE(picture(f + "mouth1.png")->png(), picture(f + "mouth2.png")->png()) << f;
            }
        }
}

TEST_F(CostumeArt, HostFiguresStandInTheirPicturesWithEyesOfOneSize) {
    ASSERT_TRUE(errors_.empty()) << errors_.front();
    const struct {
        const char* pose[2];
        const char* eyes[3];
        int w, h;
    } hosts[] = {
        {{"brother1", "brother2"}, {"bro_eye1", "bro_eye2", "bro_eye3"}, 299, 451},
        {{"sister1", "sister2"}, {"sis_eye1", "sis_eye2", "sis_eye3"}, 292, 451},
    };
    const std::string dir = "img/ui/characters/";
    for (const auto& h : hosts) {
        for (const char* pose : h.pose) {
            SCOPED_TRACE(pose);
            const auto pic = picture(dir + pose + ".png");
            ASSERT_NE(pic, nullptr);
            EXPECT_EQ(pic->width(), h.w);
            EXPECT_EQ(pic->height(), h.h);
            EXPECT_FALSE(touchesEdge(*pic, 8));
            const Bounds b = bounds(Alpha(*pic), 128);
            EXPECT_LE(b.y0, 12);            // standing on the bottom of the picture
            EXPECT_GE(b.y1, h.h - 20);      // filling it
        }
        const auto first = picture(dir + h.eyes[0] + ".png");
        ASSERT_NE(first, nullptr);
        for (const char* e : h.eyes) {
            const auto pic = picture(dir + e + ".png");
            ASSERT_NE(pic, nullptr) << e;
            EXPECT_EQ(pic->width(), first->width()) << e;
            EXPECT_EQ(pic->height(), first->height()) << e;
            EXPECT_FALSE(touchesEdge(*pic, 8)) << e;
        }
    }
}

namespace {

// A head drawn alone in its container space, or only the piece worn on it.
enum class Drawn { Head, Headwear, HoodBack };

std::unique_ptr<Canvas> headPicture(int theme, int member, Drawn what) {
    family::Look look;
    EXPECT_TRUE(costume::lookOf(theme, member, look));
    // Hair in a colour no costume uses, so its pixels can be told apart.
    look.hair = Colour::hex(0x00ff00);
    const family::Figure f = costume::figureOf(theme, member, rig::Fit::Own);
    auto c = std::make_unique<Canvas>(700, 1000);
    const family::Pen pen;
    switch (what) {
    case Drawn::Head: family::drawHead(*c, f, look, pen); break;
    case Drawn::Headwear: look.headwear(*c, f, pen); break;
    case Drawn::HoodBack: look.hairBack(*c, f, pen); break;
    }
    return c;
}

// The straight colour of the pixel whose bottom-left corner is (x, y).
struct Rgba {
    int r, g, b, a;
};
Rgba pixel(const Canvas& c, int x, int y) {
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(data + (c.height() - 1 - y) * stride)[x];
    const int a = int(v >> 24);
    auto un = [a](std::uint32_t ch) { return a ? int(std::lround(ch * 255.0 / a)) : 0; };
    return {un((v >> 16) & 0xff), un((v >> 8) & 0xff), un(v & 0xff), a};
}
bool isHair(const Rgba& p) { return p.a > 200 && p.g > 120 && p.r < 30 && p.b < 30; }

}  // namespace

// Hair worn under a hat shows only below it: in the hat's columns no hair is seen above the hat's
// lowest pixel there (hair standing out over the brim beside the crown), and beside the hat none
// rises above the hat's lowest point (a pigtail poking out past a brim's end). Hair worn in a hood
// shows only in the hood's face opening or hanging from under the hood, never on the hood or its
// fur.
TEST(CostumeLayering, HairStaysUnderHatsAndInsideHoods) {
    using namespace themes::members;
    enum Worn { Hat, Hood };
    const struct {
        int theme, member;
        Worn worn;
    } cases[] = {
        {13, DADDY, Hat},  {13, BROTHER, Hat}, {13, SISTER, Hat},  {25, DADDY, Hat},
        {30, DADDY, Hood},  {30, MOMMY, Hood},  {30, BROTHER, Hood}, {30, SISTER, Hood},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(themes::kFolders[k.theme]) + "/" + themes::kMemberNames[k.member]);
        const auto head = headPicture(k.theme, k.member, Drawn::Head);
        const auto worn = headPicture(k.theme, k.member, k.worn == Hat ? Drawn::Headwear : Drawn::HoodBack);
        const int w = head->width(), h = head->height();
        int hairSeen = 0, wrong = 0;
        if (k.worn == Hat) {
            // The lowest pixel of the hat in each column, and its lowest of all.
            std::vector<int> low(std::size_t(w), -1);
            int lowest = h;
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y)
                    if (worn->alphaAt(x, y) > 128) {
                        low[std::size_t(x)] = y, lowest = std::min(lowest, y);
                        break;
                    }
            ASSERT_LT(lowest, h);
            for (int x = 0; x < w; ++x) {
                const int limit = low[std::size_t(x)] >= 0 ? low[std::size_t(x)] : lowest;
                for (int y = 0; y < h; ++y)
                    if (isHair(pixel(*head, x, y))) ++hairSeen, wrong += y > limit + 2;
            }
        } else {
            family::Look look;
            costume::lookOf(k.theme, k.member, look);
            const family::Figure f = costume::figureOf(k.theme, k.member, rig::Fit::Own);
            const family::Mark& face = f.face;
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y) {
                    if (!isHair(pixel(*head, x, y)) || worn->alphaAt(x, y) < 128) continue;
                    ++hairSeen;
                    const double u = (x + 0.5 - face.c().x) / (face.rx() + 2), v = (y + 0.5 - face.c().y) / (face.ry() + 2);
                    wrong += u * u + v * v > 1;
                }
        }
        EXPECT_GT(hairSeen, 0);  // the hair is drawn, and told apart
        EXPECT_EQ(wrong, 0);
    }
}
