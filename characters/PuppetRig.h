// PuppetRig: the one description of every animated family puppet (31 themes x 5 members), read by
// the game to build a puppet and by the asset generator to draw its parts. A puppet is a 700 x 1000
// container (700 x 900 for the penguins) holding one sprite per part, in drawing order; each part
// has its picture (file and size), its anchor and position, its tag and z-order, and the motions it
// loops forever. Parts that move as one piece share a pivot: they sit at the same point with anchors
// that put their pictures in place around it, and run identical motions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace rig {

enum class MotionKind {
    Blink,              // frames at frameTime each, once, then a pause
    Talk,               // the part's second picture then its base picture, frameTime each
    Nod,                // rotate +10 (0.5 s), -20 (1 s), +10 (0.5 s)
    Sway,               // rotate -10 (0.5 s), +20 (1 s), -10 (0.5 s)
    Swing,              // rotate +angle (0.5 s), -angle (0.5 s)
    EasedSwing,         // the same, ease-in 0.5 then ease-out 0.5
    ReverseEasedSwing,  // ease-out 0.5 then ease-in 0.5
    PausedSwing,        // rotate +angle (0.5 s), -angle (0.5 s), delay pause
    Bounce,             // move (0, -17) (0.5 s), (0, 17) (0.5 s), delay 0.5
    Bob,                // move (0, 10) (0.4 s), (0, -10) (0.4 s)
    Squash,             // scale to (sx, sy) (0.4 s), back to 1 (0.4 s)
    Shuttle,            // move by v (0.5 s), by -v (0.5 s)
    DoubleShuttle,      // move by v, -v, w, -w (0.5 s each)
    ShuttleTo,          // move to v (0.5 s), to w (0.5 s), container coordinates
};

struct Motion {
    MotionKind kind = MotionKind::Nod;
    double angle = 0;                 // swings
    double pause = 0;                 // blink, paused swing
    double sx = 1, sy = 1;            // squash
    eng::Vec2 v, w;                   // shuttles
    std::vector<std::string> frames;  // blink and talk: picture files of the same folder
    double frameTime = 0;             // blink and talk
    bool talking = false;             // the talking action: action tag 1, stopped to silence a puppet
    // Talk: the part's pictures of a singing mouth, by shape (closed, half open, open, round "oo"),
    // for a puppet that sings in time rather than toggling; empty when the part has none.
    std::vector<std::string> mouths;
};

// Where a part's picture goes: its size (the asset generator draws it at exactly this size; every
// frame picture of the part has the same size), its anchor (a fraction of the size, may lie outside
// 0..1 for a pivot outside the picture) and its position in the container (in the parent part's
// space for a nested part).
struct PartBox {
    eng::Size size;
    eng::Vec2 anchor{0.5, 0.5};
    eng::Vec2 position;
};

struct Part {
    std::string file;  // e.g. "hand_r1.png", "eyes/1.png"
    PartBox box;
    int tag = -1;      // 1 the eyes, 2 the mouth or what takes its place
    int z = 0;
    int parent = -1;   // index of the part this one is nested in; -1 for the container
    std::vector<Motion> motions;
};

struct Puppet {
    int theme = -1, member = -1;
    eng::Size size{700, 1000};
    std::vector<Part> parts;  // drawing order

    // "img/animation/<theme folder>/<member folder>/"
    std::string folder() const;
    const Part* part(const std::string& file) const;
};

// The puppet of a theme (0..30) and member (0..4); null outside those ranges.
const Puppet* puppet(int theme, int member);

// Every picture a puppet loads: its parts' files and every frame of their blinks and talks, and
// their singing mouths.
std::vector<std::string> pictureFiles(const Puppet& p);

// The part's singing mouths (Motion::mouths of its talk), or null when it has none.
const std::vector<std::string>* mouthsOf(const Part& part);
// Where `file` stands among the part's singing mouths (0 closed .. 3 round), or -1.
int mouthShapeOf(const Part& part, const std::string& file);
// The puppet's part that sings (tag 2 with singing mouths), or null.
const Part* singingPart(const Puppet& p);

// The art layouts: a theme's boxes by part file, for one member. Each rig family's layout lives in
// its own file under characters/rigs/ and registers here.
using Boxes = std::map<std::string, PartBox>;

}  // namespace rig
