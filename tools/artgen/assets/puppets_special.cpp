// The pictures of the penguin, robot, dinosaur and monster puppets and their finger pictures. Each
// part picture is cut out of its puppet's container space by the box the game places it by, so
// the game and the pictures cannot disagree: a part the rig lists without art, a frame without a
// picture, or a pivot that is not where the rig turns the part fails its job with a message.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "assets/puppets_special.h"
#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "characters/rigs/layouts.h"
#include "framework/registry.h"

namespace artgen::special {

const ArtPart* ArtPuppet::part(const std::string& file) const {
    for (const ArtPart& p : parts)
        if (p.file() == file) return &p;
    return nullptr;
}

namespace {

ArtPuppet ownArt(int theme, int member) {
    switch (theme) {
    case 1: return penguinArt(member);
    case 20: return robotArt(member);
    case 21: return dinosaurArt(member);
    case 22: return monsterArt(member);
    default: return {};
    }
}

}  // namespace

ArtPuppet specialArt(int theme, int member) {
    if (!themes::isMember(member)) return {};
    ArtPuppet art = ownArt(theme, member);
    // A puppet its puzzle pictures: each part drawn moved as the rig moves it to its piece's place
    // (a leg's growth the art draws itself).
    for (ArtPart& part : art.parts) {
        const rig::SpecialMove move = rig::specialMove(theme, member, part.file());
        if (move.shift.x == 0 && move.shift.y == 0) continue;
        const Vec shift{move.shift.x, move.shift.y};
        if (part.pivot) part.pivot = *part.pivot + shift;
        for (ArtPicture& picture : part.pictures)
            picture.draw = [shift, draw = picture.draw](Canvas& c) {
                withSaved(c.cr(), [&] {
                    cairo_translate(c.cr(), shift.x, shift.y);
                    draw(c);
                });
            };
    }
    return art;
}

}  // namespace artgen::special

namespace {

using namespace artgen;
using namespace artgen::special;

// A part as the game builds it: its picture file, its box, and the frames its blink or talk plays.
struct RigPart {
    std::string file;
    rig::PartBox box;
    std::vector<std::string> frames;
};

std::vector<RigPart> rigParts(int theme, int member) {
    std::vector<RigPart> parts;
    const rig::Puppet* puppet = rig::puppet(theme, member);
    if (!puppet) return parts;
    for (const rig::Part& part : puppet->parts) {
        RigPart p{part.file, part.box, {}};
        for (const rig::Motion& m : part.motions)
            for (const std::string& f : m.frames)
                if (f != part.file && std::find(p.frames.begin(), p.frames.end(), f) == p.frames.end())
                    p.frames.push_back(f);
        if (const auto* mouths = rig::mouthsOf(part))
            for (const std::string& f : *mouths)
                if (f != part.file && std::find(p.frames.begin(), p.frames.end(), f) == p.frames.end())
                    p.frames.push_back(f);
        parts.push_back(std::move(p));
    }
    return parts;
}

std::string describe(int theme, int member) {
    return std::string(themes::kFolders[theme]) + "/" + themes::kMemberNames[member];
}

// A job that fails with `why`, standing in for a picture the generator cannot make.
void failing(Registry& r, const std::string& path, const std::string& why) {
    r.add(Job{{path}, [why](Output&) -> void { throw std::runtime_error(why); }});
}

void declarePuppet(Registry& r, int theme, int member) {
    auto art = std::make_shared<const ArtPuppet>(specialArt(theme, member));
    const std::string folder = rig::puppet(theme, member)->folder();
    for (const RigPart& part : rigParts(theme, member)) {
        const ArtPart* a = art->part(part.file);
        if (!a) {
            failing(r, folder + part.file, describe(theme, member) + ": no art for part " + part.file);
            continue;
        }
        const eng::Vec2 pos = part.box.position;
        if (part.box.size.width < 1 || part.box.size.height < 1) {
            failing(r, folder + part.file, describe(theme, member) + ": no box for part " + part.file);
            continue;
        }
        if (a->pivot && (std::abs(a->pivot->x - pos.x) > 0.01 || std::abs(a->pivot->y - pos.y) > 0.01)) {
            failing(r, folder + part.file,
                    describe(theme, member) + ": " + part.file + " turns about (" + std::to_string(a->pivot->x) +
                        ", " + std::to_string(a->pivot->y) + ") in its art but the rig places it at (" +
                        std::to_string(pos.x) + ", " + std::to_string(pos.y) + ")");
            continue;
        }
        const int w = int(std::lround(part.box.size.width)), h = int(std::lround(part.box.size.height));
        const double left = pos.x - part.box.anchor.x * w, bottom = pos.y - part.box.anchor.y * h;
        std::vector<std::string> files{part.file};
        files.insert(files.end(), part.frames.begin(), part.frames.end());
        for (const std::string& file : files) {
            const ArtPicture* picture = nullptr;
            for (const ArtPicture& p : a->pictures)
                if (p.file == file) picture = &p;
            if (!picture) {
                failing(r, folder + file, describe(theme, member) + ": no art for frame " + file);
                continue;
            }
            r.picture(folder + file, w, h, [art, draw = picture->draw, left, bottom](Canvas& c) {
                cairo_translate(c.cr(), -left, -bottom);
                draw(c);
            });
        }
    }
    r.picture(themes::fingerPicture(theme, member), kFingerWidth, kFingerHeight,
              [art](Canvas& c) { art->finger(c); });
}

}  // namespace

ARTGEN_FAMILY(puppets_special) {
    for (int theme : kSpecialThemes)
        for (int member = 0; member < themes::kMemberCount; ++member) declarePuppet(r, theme, member);
}
