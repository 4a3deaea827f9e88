/*
 * Builds the motions that puppets loop through and fills a puppet's part list. The makers go
 * through make(), so a field that a kind does not set keeps its default, and the kind decides how
 * shared fields such as v and w are to be read. PartList writes straight into the puppet's own
 * vector, where list order matters because it settles the drawing order of parts with equal z.
 */
#include "characters/rigs/motions.h"

#include <algorithm>

namespace rig {

namespace {
Motion make(MotionKind k) {
    Motion m;
    m.kind = k;
    return m;
}
Motion withAngle(MotionKind k, double a) {
    Motion m = make(k);
    m.angle = a;
    return m;
}
}  // namespace

Motion nod() { return make(MotionKind::Nod); }
Motion sway() { return make(MotionKind::Sway); }
Motion swing(double a) { return withAngle(MotionKind::Swing, a); }
Motion easedSwing(double a) { return withAngle(MotionKind::EasedSwing, a); }
Motion reverseEasedSwing(double a) { return withAngle(MotionKind::ReverseEasedSwing, a); }
Motion pausedSwing(double a, double pause) {
    Motion m = withAngle(MotionKind::PausedSwing, a);
    m.pause = pause;
    return m;
}
Motion bounce() { return make(MotionKind::Bounce); }
Motion bob() { return make(MotionKind::Bob); }
Motion squash(double sx, double sy) {
    Motion m = make(MotionKind::Squash);
    m.sx = sx;
    m.sy = sy;
    return m;
}
Motion shuttle(eng::Vec2 v) {
    Motion m = make(MotionKind::Shuttle);
    m.v = v;
    return m;
}
Motion doubleShuttle(eng::Vec2 v, eng::Vec2 w) {
    Motion m = make(MotionKind::DoubleShuttle);
    m.v = v;
    m.w = w;
    return m;
}
// Keeps its two points in v and w, the fields doubleShuttle uses for its own vectors, so only the
// kind tells the two apart.
Motion shuttleTo(eng::Vec2 p, eng::Vec2 q) {
    Motion m = make(MotionKind::ShuttleTo);
    m.v = p;
    m.w = q;
    return m;
}
Motion blink(std::vector<std::string> frames, double frameTime, double pause) {
    Motion m = make(MotionKind::Blink);
    m.frames = std::move(frames);
    m.frameTime = frameTime;
    m.pause = pause;
    return m;
}
Motion defaultBlink() { return blink({"eye2.png", "eye3.png", "eye2.png", "eye1.png"}, 0.125, 3); }
Motion sixFrameBlink(double frameTime) {
    return blink({"eye2.png", "eye3.png", "eye4.png", "eye3.png", "eye2.png", "eye1.png"}, frameTime, 3);
}
Motion talk(const std::string& second, const std::string& base, double frameTime, const std::string& half,
            const std::string& round) {
    Motion m = make(MotionKind::Talk);
    m.frames = {second, base};
    m.frameTime = frameTime;
    m.talking = true;
    // Singing needs both extra pictures; with one missing, mouths stays empty and mouthsOf()
    // passes the part over. The order is what mouthShapeOf() returns as an index: defaultTalk()
    // gives mouth1, mouth3, mouth2, mouth4 as shapes 0 to 3.
    if (!half.empty() && !round.empty()) m.mouths = {base, half, second, round};
    return m;
}
Motion defaultTalk() { return talk("mouth2.png", "mouth1.png", 0.4, "mouth3.png", "mouth4.png"); }
Motion talking(Motion m) {
    m.talking = true;
    return m;
}

// The reference points into the vector, so finish using it before the next add or insertBefore,
// which may move the parts.
Part& PartList::add(const std::string& file, std::initializer_list<Motion> motions, int tag, int z) {
    Part part;
    part.file = file;
    part.motions = motions;
    part.tag = tag;
    part.z = z;
    p_.parts.push_back(std::move(part));
    return p_.parts.back();
}

// Every part from `before` onward moves up one index. Part::parent is such an index and is not
// renumbered here, so set parents after inserting.
Part& PartList::insertBefore(const std::string& before, const std::string& file, std::initializer_list<Motion> motions,
                             int tag, int z) {
    auto it = std::find_if(p_.parts.begin(), p_.parts.end(), [&](const Part& q) { return q.file == before; });
    Part part;
    part.file = file;
    part.motions = motions;
    part.tag = tag;
    part.z = z;
    return *p_.parts.insert(it, std::move(part));
}

// Gives the first part with this file, or null; the pointer lasts only until the list next
// changes.
Part* PartList::find(const std::string& file) {
    for (auto& q : p_.parts)
        if (q.file == file) return &q;
    return nullptr;
}

}  // namespace rig
