/*
 * Builds the animated figures as sprite trees and lists the picture paths they need. A puppet
 * comes from a rig table: its parts become sprites hung on one another, then each motion of a part
 * becomes an endless action on that part's sprite. The two host figures are put together by hand
 * from two poses and a blinking pair of eyes. An unknown theme, member or type gives an empty
 * sprite or an empty list, so callers get no null from the builders here.
 */
#include "characters/CharacterGenerator.h"

#include <vector>

#include "app/GlobalVar.h"
#include "characters/HostFigures.h"
#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "engine/actions/actions.h"

using namespace eng;

namespace {

constexpr int kTalkingActionTag = 1;

// Frames of a part's own folder, each cut as the whole of the part's base picture.
std::vector<SpriteFrame> framesOf(const std::string& folder, const std::vector<std::string>& files, Size size) {
    std::vector<SpriteFrame> frames;
    for (const auto& f : files) frames.push_back(SpriteFrame::fromFile(folder + f, Rect(0, 0, size.width, size.height)));
    return frames;
}

// Gives one round of a motion, which puppet() repeats for ever. Relative turns and moves must
// therefore add up to zero, or the part would drift a little further each round: a nod turns 10,
// -20 and 10 degrees, back to its start after 2 s.
ActionPtr cycleOf(const rig::Motion& m, const std::string& folder, Size partSize) {
    using K = rig::MotionKind;
    switch (m.kind) {
    case K::Blink:
        // The last frame stays on show during the pause, so the order of the files decides how the
        // eyes rest.
        return act::sequence({act::animate(framesOf(folder, m.frames, partSize), m.frameTime), act::delay(m.pause)});
    case K::Talk: return act::animate(framesOf(folder, m.frames, partSize), m.frameTime);
    case K::Nod: return act::sequence({act::rotateBy(0.5, 10), act::rotateBy(1, -20), act::rotateBy(0.5, 10)});
    case K::Sway: return act::sequence({act::rotateBy(0.5, -10), act::rotateBy(1, 20), act::rotateBy(0.5, -10)});
    case K::Swing: return act::sequence({act::rotateBy(0.5, m.angle), act::rotateBy(0.5, -m.angle)});
    case K::EasedSwing:
        return act::sequence({act::easeIn(act::rotateBy(0.5, m.angle), 0.5), act::easeOut(act::rotateBy(0.5, -m.angle), 0.5)});
    case K::ReverseEasedSwing:
        return act::sequence({act::easeOut(act::rotateBy(0.5, m.angle), 0.5), act::easeIn(act::rotateBy(0.5, -m.angle), 0.5)});
    case K::PausedSwing:
        return act::sequence({act::rotateBy(0.5, m.angle), act::rotateBy(0.5, -m.angle), act::delay(m.pause)});
    case K::Bounce: return act::sequence({act::moveBy(0.5, {0, -17}), act::moveBy(0.5, {0, 17}), act::delay(0.5)});
    case K::Bob: return act::sequence({act::moveBy(0.4, {0, 10}), act::moveBy(0.4, {0, -10})});
    // Scaling is absolute and returns to 1, so this suits a part whose resting scale is 1.
    case K::Squash: return act::sequence({act::scaleTo(0.4, m.sx, m.sy), act::scaleTo(0.4, 1)});
    case K::Shuttle: return act::sequence({act::moveBy(0.5, m.v), act::moveBy(0.5, -m.v)});
    case K::DoubleShuttle:
        return act::sequence({act::moveBy(0.5, m.v), act::moveBy(0.5, -m.v), act::moveBy(0.5, m.w), act::moveBy(0.5, -m.w)});
    // Both targets are absolute: only the first round sets off from the part's own position, later
    // ones from m.w.
    case K::ShuttleTo: return act::sequence({act::moveTo(0.5, m.v), act::moveTo(0.5, m.w)});
    }
    // Reached only by a kind without a case above; the part then just waits.
    return act::delay(1);
}

}  // namespace

SpritePtr CharacterGenerator::getCharacter(int member) const {
    // Must come before the lookup below, where member is an array index. The theme found there is
    // checked by puppet().
    if (!themes::isMember(member)) return Sprite::create();
    return puppet(GlobalVar::IDX_FINGER[member], member);
}

SpritePtr CharacterGenerator::fingerPuppet(int theme, int member) const {
    if (!themes::isTheme(theme) || !themes::isMember(member)) return Sprite::create();
    return Sprite::create(themes::fingerPicture(theme, member));
}

SpritePtr CharacterGenerator::puppet(int theme, int member) const {
    auto container = Sprite::create();
    const rig::Puppet* p = rig::puppet(theme, member);  // null outside the ranges
    if (!p) return container;
    // The container has no picture to take a size from, and an anchor set by a caller, such as
    // (0.5, 0), is measured against this size.
    container->setContentSize(p->size);

    const std::string folder = p->folder();
    std::vector<SpritePtr> sprites;
    for (const rig::Part& part : p->parts) {
        auto s = Sprite::create(folder + part.file);
        s->setAnchorPoint(part.box.anchor);
        s->setPosition(part.box.position);
        if (part.tag >= 0) s->setTag(part.tag);
        // The parent is an index into the sprites made so far, so a parent must stand before its
        // children in the table: part 3 can hang on parts 0 to 2. A negative index hangs the part
        // on the container.
        Node* parent = part.parent >= 0 ? sprites[part.parent].get() : container.get();
        parent->addChild(s, part.z);
        sprites.push_back(s);
    }
    // Every motion starts in the same step, so parts sharing one stay in phase.
    for (size_t i = 0; i < p->parts.size(); ++i) {
        for (const rig::Motion& m : p->parts[i].motions) {
            auto action = act::repeatForever(cycleOf(m, folder, sprites[i]->getContentSize()));
            // The tag goes on the repeating action, the one the sprite runs, so finding it by tag
            // reaches the whole loop.
            if (m.talking) action->setTag(kTalkingActionTag);
            sprites[i]->runAction(action);
        }
    }
    return container;
}

std::vector<SpriteFrame> CharacterGenerator::mouthShapes(int theme, int member) const {
    const rig::Puppet* p = rig::puppet(theme, member);
    // A puppet may have no singing part, which gives an empty list. For a part that is found,
    // mouthsOf must return a list, as its result is dereferenced unchecked.
    const rig::Part* part = p ? rig::singingPart(*p) : nullptr;
    if (!part) return {};
    return framesOf(p->folder(), *rig::mouthsOf(*part), part->box.size);
}

SpritePtr CharacterGenerator::getCharacter2(int type) const {
    auto container = Sprite::create();
    if (type != 1 && type != 2) return container;
    // Types count from 1 and the table from 0: type 2 reads entry 1.
    const hosts::HostFigure& f = hosts::kFigures[type - 1];
    container->setContentSize(f.size);
    const Vec2 centre{f.size.width / 2, f.size.height / 2};

    auto normal = Sprite::create(f.poses[hosts::FRIENDLY]);
    auto cheering = Sprite::create(f.poses[hosts::CHEERING]);
    auto eyes = Sprite::create(f.eyes[hosts::EYES_OPEN]);
    normal->setPosition(centre);
    cheering->setPosition(centre);
    eyes->setPosition(f.eyesAt);
    normal->setTag(1);
    cheering->setTag(2);
    // Only one pose shows at the start. The eyes hang on the container, not on a pose, so they
    // stay visible when the poses are swapped by their tags.
    cheering->setVisible(false);

    // The blink ends on the second eye picture, which shows through every pause.
    const Size eyeSize = eyes->getContentSize();
    // All the frames are cut to the size of the open eyes, so the eye pictures need to share that
    // size.
    std::vector<SpriteFrame> frames;
    for (const char* file : {f.eyes[hosts::EYES_OPEN], f.eyes[hosts::EYES_CLOSED], f.eyes[hosts::EYES_OPEN],
                             f.eyes[hosts::EYES_HALF]})
        frames.push_back(SpriteFrame::fromFile(file, Rect(0, 0, eyeSize.width, eyeSize.height)));
    eyes->runAction(act::repeatForever(act::sequence({act::animate(frames, 0.12), act::delay(3)})));

    container->addChild(normal);
    container->addChild(cheering);
    container->addChild(eyes);
    return container;
}

std::vector<std::string> CharacterGenerator::puppetPictures(int theme, int member) {
    std::vector<std::string> paths;
    const rig::Puppet* p = rig::puppet(theme, member);
    if (!p) return paths;
    const std::string folder = p->folder();
    // The paths are joined just as puppet() joins them, so they name the same files.
    for (const std::string& file : rig::pictureFiles(*p)) paths.push_back(folder + file);
    return paths;
}

std::vector<std::string> CharacterGenerator::hostPictures(int type) {
    if (type != 1 && type != 2) return {};
    const hosts::HostFigure& f = hosts::kFigures[type - 1];
    std::vector<std::string> paths(std::begin(f.poses), std::end(f.poses));
    paths.insert(paths.end(), std::begin(f.eyes), std::end(f.eyes));
    return paths;
}
