// The rigs of their own: the penguins (wings and feet, eyes and beak in sub-folders), the robots
// (no mouth), the dinosaurs (a nodding head) and the monsters (swinging ears, no head part).
#include "characters/Themes.h"
#include "characters/rigs/motions.h"

namespace rig {

namespace {
// Each rig below puts this tag on its eye part, whatever its picture is called.
constexpr int kEyesTag = 1;
// Marks the part that moves in speech; the robots add none.
constexpr int kTalkingTag = 2;
}  // namespace

void penguinStructure(Puppet& p) {
    using namespace themes;
    PartList parts(p);
    const int m = p.member;
    p.size = {700, 900};
    // Picture names differ in letter case between members, here and at the feet, and must match
    // exactly where the file system is case-sensitive.
    parts.add(m == SISTER ? "body.png" : "Body.png");
    parts.add("Lwing.png", {pausedSwing(30, 1)});
    parts.add("Rwing.png", {pausedSwing(-30, 1)});
    parts.add(m == BABY ? "LFoot.png" : "Lfoot.png");
    parts.add(m == BABY ? "RFoot.png" : "Rfoot.png");
    // SISTER, like any member not named here, falls through to 2.
    const double pause = m == DADDY ? 3 : m == BROTHER ? 2.5 : m == BABY ? 1.5 : 2;
    // The list ends on eyes/1.png, the picture the part starts with, so a run through it finishes
    // where it began.
    parts.add("eyes/1.png", {blink({"eyes/2.png", "eyes/3.png", "eyes/4.png", "eyes/1.png"}, 0.125, pause)}, kEyesTag);
    if (m == BABY) {
        parts.add("mouth.png");
        // The baby's mouth.png gets no motion or tag; the talking motion sits on this part
        // instead.
        parts.add("Pacifer.png", {talking(squash(1, 0.75))}, kTalkingTag);
    } else {
        parts.add("mouth/1.png", {talk("mouth/2.png", "mouth/1.png", m == DADDY ? 0.4 : 0.2, "mouth/3.png", "mouth/4.png")},
                  kTalkingTag);
    }
}

void robotStructure(Puppet& p) {
    PartList parts(p);
    parts.add("hand_r.png", {sway()});
    parts.add("hand_l.png", {sway()});
    parts.add("leg_r.png");
    parts.add("leg_l.png");
    parts.add("body.png");
    parts.add("head.png");
    parts.add("eye1.png", {defaultBlink()}, kEyesTag);
}

void dinosaurStructure(Puppet& p) {
    PartList parts(p);
    if (p.member != themes::BABY) {
        parts.add("arm_r.png", {sway()});
        parts.add("arm_l.png", {sway()});
        parts.add("leg_r.png");
        parts.add("leg_l.png");
    }
    parts.add("body.png");
    // Eyes, glasses, flower and mouth are separate parts, so each carries its own nod() to go with
    // the head's; one added without it would not nod.
    parts.add("head.png", {nod()});
    parts.add("eye1.png", {defaultBlink(), nod()}, kEyesTag);
    if (p.member == themes::DADDY) parts.add("glasses.png", {nod()});
    if (p.member == themes::SISTER) parts.add("flower.png", {nod()});
    parts.add("mouth1.png", {defaultTalk(), nod()}, kTalkingTag);
}

void monstersStructure(Puppet& p) {
    PartList parts(p);
    parts.add("ear_r.png", {swing(-20)});
    parts.add("ear_l.png", {swing(20)});
    // The baby keeps the ears above but returns early, without hands or legs, and talks by
    // swinging its mouth.
    if (p.member == themes::BABY) {
        parts.add("body.png");
        parts.add("eye1.png", {defaultBlink()}, kEyesTag);
        parts.add("mouth.png", {talking(pausedSwing(-30, 1))}, kTalkingTag);
        return;
    }
    parts.add("hand_r.png", {sway()});
    parts.add("hand_l.png", {sway()});
    parts.add("leg_r.png");
    parts.add("leg_l.png");
    parts.add("body.png");
    parts.add("eye1.png", {defaultBlink()}, kEyesTag);
    parts.add("mouth1.png", {defaultTalk()}, kTalkingTag);
}

}  // namespace rig
