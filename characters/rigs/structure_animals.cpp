// The animal families: feet, swinging hands, a body, and a head whose eyes and mouth nod with it on
// the neck pivot (the eyes blink, the mouth talks); babies suck a pacifier instead of talking. Each
// theme has its own differences, listed in the table below.
#include "characters/Themes.h"
#include "characters/rigs/motions.h"

namespace rig {

namespace {

constexpr int kEyesTag = 1;
constexpr int kTalkingTag = 2;

// The baby's pacifier: its part name, its own motion (the talking action), and whether a
// still-nodding "mouth.png" (or "mouth1.png") comes before it.
struct Pacifier {
    const char* file;
    Motion motion;
    const char* mouthBefore;  // null: none
};

Pacifier pacifierOf(int theme) {
    switch (theme) {
    case 2: return {"dot.png", squash(1, 0.75), nullptr};
    case 3: return {"dot.png", bob(), "mouth.png"};
    case 4: return {"dot.png", bob(), "mouth.png"};
    case 5: return {"pacifer.png", bob(), nullptr};
    case 6: return {"dot.png", squash(1, 0.8), "mouth1.png"};
    case 7: return {"pacifier.png", bob(), "mouth.png"};
    case 8: return {"pacifier.png", bob(), "mouth.png"};
    case 9: return {"pacifer.png", squash(0.8, 0.8), nullptr};
    case 10: return {"pacifer.png", squash(0.8, 0.8), nullptr};
    default: return {nullptr, {}, nullptr};
    }
}

void elephant(Puppet& p) {
    // Nothing nods; the trunk is the talking part.
    PartList parts(p);
    const bool baby = p.member == themes::BABY;
    parts.add("tail.png", {easedSwing(-15)});
    parts.add("body.png");
    if (baby) {
        parts.add("foot_l.png");
        parts.add("foot_r.png");
    } else {
        parts.add("foot_r.png");
        parts.add("foot_l.png");
    }
    parts.add("hand_r.png", {easedSwing(15)});
    parts.add("hand_l.png", {easedSwing(-15)});
    parts.add("head.png");
    parts.add("eye1.png", {defaultBlink()}, kEyesTag);
    const bool longLashes = p.member == themes::MOMMY || p.member == themes::SISTER;
    // Singing, the trunk stays raised over a half-open (trunk4) or round (trunk5) mouth.
    if (longLashes) parts.add("trunk3.png", {talk("trunk2.png", "trunk3.png", 0.4, "trunk4.png", "trunk5.png")}, kTalkingTag);
    else parts.add("trunk1.png", {talk("trunk2.png", "trunk1.png", 0.4, "trunk4.png", "trunk5.png")}, kTalkingTag);
}

}  // namespace

void animalStructure(Puppet& p) {
    const int t = p.theme, m = p.member;
    if (t == 11) return elephant(p);
    PartList parts(p);
    const bool baby = m == themes::BABY;
    const bool nods = t != 2;
    const bool hasTail = t == 3 || t == 6 || t == 7 || t == 10;
    auto withNod = [&](std::initializer_list<Motion> ms) {
        std::vector<Motion> v(ms);
        if (nods) v.push_back(nod());
        return v;
    };
    auto addPart = [&](const std::string& file, std::vector<Motion> ms, int tag = -1) {
        Part& part = parts.add(file, {}, tag);
        part.motions = std::move(ms);
    };

    if (hasTail) addPart("tail.png", {t == 7 ? reverseEasedSwing(15) : easedSwing(-15)});
    if (t == 14) {
        addPart("leg_r.png", {});
        addPart("leg_l.png", {});
    } else if (t != 12) {
        addPart("foot_r.png", {});
        addPart("foot_l.png", {});
    }
    if (t == 2) {
        addPart("hand_r.png", {swing(15)});
        addPart("hand_l.png", {swing(-15)});
    } else if (t == 3) {
        addPart("hand_r.png", {});
        addPart("hand_l.png", {});
    } else {
        addPart("hand_r.png", {easedSwing(15)});
        addPart("hand_l.png", {easedSwing(-15)});
    }
    addPart("body.png", {});

    // The eyes: which picture they rest on and how they blink.
    std::string eyes = "eye1.png";
    Motion blinkMotion = defaultBlink();
    switch (t) {
    case 2: blinkMotion = sixFrameBlink(0.125); break;
    case 3:
        eyes = "eye3.png";
        blinkMotion = blink({"eye2.png", "eye1.png", "eye2.png", "eye3.png"}, 0.125);
        break;
    case 4:
        if (m == themes::MOMMY || m == themes::SISTER) {
            eyes = "eye2.png";
            blinkMotion = blink({"eye3.png", "eye1.png", "eye2.png", "eye2.png"}, 0.125);
        } else if (baby) {
            eyes = "eye3.png";
            blinkMotion = blink({"eye2.png", "eye1.png", "eye2.png", "eye3.png"}, 0.125);
        }
        break;
    case 5: blinkMotion = sixFrameBlink(0.1); break;
    case 8: blinkMotion = blink({"eye2.png", "eye3.png", "eye2.png", "eye1.png"}, 0.1); break;
    case 9: blinkMotion = sixFrameBlink(0.1); break;
    case 10: blinkMotion = blink({"eye2.png", "eye3.png", "eye2.png", "eye1.png"}, 0.12); break;
    default: break;
    }

    // Dogs and horses: the grown-ups have no head part; mouth before eyes, both on the neck pivot.
    if ((t == 9 || t == 10) && !baby) {
        addPart("mouth1.png", withNod({defaultTalk()}), kTalkingTag);
        addPart(eyes, withNod({blinkMotion}), kEyesTag);
        return;
    }
    addPart("head.png", withNod({}));
    addPart(eyes, withNod({blinkMotion}), kEyesTag);

    if (!baby || t == 12) {
        addPart("mouth1.png", withNod({defaultTalk()}), kTalkingTag);
        return;
    }
    if (t == 14) {
        addPart("mouth.png", withNod({talking(pausedSwing(-30, 1))}), kTalkingTag);
        return;
    }
    const Pacifier pacifier = pacifierOf(t);
    if (pacifier.mouthBefore) addPart(pacifier.mouthBefore, withNod({}));
    addPart(pacifier.file, withNod({talking(pacifier.motion)}), kTalkingTag);
}

}  // namespace rig
