// The costume family (the human family and the dressed-up themes): two-piece arms on shoulder
// pivots, a still body, head and leg, blinking eyes and a talking mouth; the babies bounce, kick
// their legs and swing their mouths.
#include "characters/rigs/motions.h"
#include "characters/Themes.h"

namespace rig {

namespace {

using namespace themes::members;

// The eyes and the mouth are the only parts here given a tag, one of each per puppet, with the
// same two numbers the animal families use.
constexpr int kTalkingTag = 2;
constexpr int kEyesTag = 1;

// The arm motions of the themes with standard arms, per side (right, left), for members 0 to 3.
void standardArms(int member, Motion& right, Motion& left) {
    // Apart from the father, whose arms share one motion, the sides get opposite angles so the
    // arms mirror each other. The default case is the sister: babies never come here, as
    // costumeStructure sends them to baby().
    switch (member) {
    case DADDY: right = left = sway(); break;
    case MOMMY: right = swing(20); left = swing(-20); break;
    case BROTHER: right = swing(-6); left = swing(6); break;
    default: right = swing(10); left = swing(-10); break;
    }
}

// Builds members 0 to 3 in three steps: limbs and body by theme, then eyes and mouth, then the
// costume pieces, which are placed relative to parts already in the list. Parts of equal z-order
// are drawn in list order, so what is added before the body lies behind it and what is added after
// lies in front; reordering the calls changes the picture.
void grownUp(Puppet& p) {
    PartList parts(p);
    const int t = p.theme, m = p.member;
    const Motion eyes = defaultBlink();
    const Motion mouth = defaultTalk();

    if (t == 0) {
        // The human family moves its hands on their own.
        if (m == DADDY) {
            parts.add("hand_r1.png", {sway()});
            parts.add("hand_l1.png", {sway()});
            parts.add("body.png");
            parts.add("head.png");
            parts.add("leg.png");
            parts.add("hand_r2.png", {doubleShuttle({9, -17}, {-13, 25})});
            parts.add("hand_l2.png", {doubleShuttle({12, 16}, {-13, -24})});
        } else if (m == MOMMY) {
            // The file numbers are swapped for her: the "2" halves go behind the body and swing,
            // the "1" halves come in front and shuttle, the reverse of the father and brother.
            parts.add("hand_r2.png", {swing(8)});
            parts.add("hand_l2.png", {swing(-8)});
            parts.add("body.png");
            parts.add("head.png");
            parts.add("leg.png");
            parts.add("hand_r1.png", {shuttle({-11, 15})});
            parts.add("hand_l1.png", {shuttle({13, 16})});
        } else if (m == BROTHER) {
            parts.add("hand_r1.png", {swing(-10)});
            parts.add("hand_l1.png", {swing(10)});
            parts.add("body.png");
            parts.add("head.png");
            parts.add("leg.png");
            parts.add("hand_r2.png", {shuttle({17, -14})});
            parts.add("hand_l2.png", {shuttle({-18, -17})});
        } else {
            // Her arms are single pictures, so nothing is added in front of the body and no second
            // half needs to follow the first.
            parts.add("hand_l.png", {swing(-10)});
            parts.add("hand_r.png", {swing(10)});
            parts.add("body.png");
            parts.add("head.png");
            parts.add("leg.png");
        }
    } else if (t == 13 && m != DADDY) {
        if (m == MOMMY) {
            parts.add("hand_r1.png");
            parts.add("hand_l1.png");
            parts.add("body.png");
            parts.add("head.png");
            parts.add("leg.png");
            parts.add("hand_r2.png", {swing(20)});
            parts.add("hand_l2.png", {swing(-20)});
        } else if (m == BROTHER) {
            parts.add("hand_r1.png", {swing(-10)});
            parts.add("hand_l1.png", {swing(10)});
            parts.add("body.png");
            parts.add("head.png");
            parts.add("leg.png");
            // shuttleTo takes two points for each hand where shuttle takes one small vector, so
            // figures cannot be copied between them. The right hand's points differ by (-9, 24),
            // the left hand's by (16, 10).
            parts.add("hand_r2.png", {shuttleTo({182, 402}, {173, 426})});
            parts.add("hand_l2.png", {shuttleTo({500, 411}, {516, 421})});
        } else {
            // Both halves of each arm precede the body, so her forearms pass behind it. The upper
            // halves keep still and only the forearms swing.
            parts.add("hand_r1.png");
            parts.add("hand_r2.png", {swing(10)});
            parts.add("hand_l1.png");
            parts.add("hand_l2.png", {swing(-10)});
            parts.add("body.png");
            parts.add("head.png");
            parts.add("leg.png");
        }
    } else {
        // Standard arms: upper arm and forearm of a side turn together about the shoulder.
        Motion right, left;
        standardArms(m, right, left);
        // The same motions as the other standard arms, but with the forearms listed before the
        // body, so they are drawn behind it instead of across it.
        if (t == 15 && m == SISTER) {
            parts.add("hand_r1.png", {right});
            parts.add("hand_r2.png", {right});
            parts.add("hand_l1.png", {left});
            parts.add("hand_l2.png", {left});
            parts.add("body.png");
            parts.add("head.png");
            parts.add("leg.png");
        } else {
            parts.add("hand_r1.png", {right});
            parts.add("hand_l1.png", {left});
            parts.add("body.png");
            parts.add("head.png");
            parts.add("leg.png");
            parts.add("hand_r2.png", {right});
            parts.add("hand_l2.png", {left});
        }
    }
    // Added after the branches so that they lie over the head in each of them. They must also
    // precede the costume pieces, one of which is inserted before "mouth1.png" by name.
    parts.add("eye1.png", {eyes}, kEyesTag);
    parts.add("mouth1.png", {mouth}, kTalkingTag);

    // Costume pieces.
    if (t == 15 && m == MOMMY) parts.insertBefore(p.parts.front().file, "back.png");
    if (t == 17) {
        // Copied, so that it goes on naming the old first part once "back.png" has taken the front
        // of the list.
        const std::string first = p.parts.front().file;
        if (m == DADDY) parts.insertBefore(first, "back.png", {sway()}, -1, 0);
        else if (m == SISTER) parts.insertBefore(first, "back.png", {nod()}, -1, -1);
        else parts.insertBefore(first, "back.png", {sway()}, -1, -1);
        // Between the eyes and the mouth in the list: over the eyes, under the mouth.
        if (m == DADDY) parts.insertBefore("mouth1.png", "glasses.png");
    }
    if (t == 18 && (m == DADDY || m == BROTHER)) parts.insertBefore(p.parts.front().file, "hat.png", {}, -1, 1);
    if (t == 16 && (m == MOMMY || m == SISTER)) parts.add("coat.png");
    // Over the body but under the head and the leg, whereas the mother's coat, inserted later in
    // the list, also covers the leg.
    if (t == 19 && m == DADDY) parts.insertBefore("head.png", "coat.png");
    if (t == 19 && m == MOMMY) parts.insertBefore("hand_r2.png", "coat.png");  // just after the leg
    if ((t == 28 && (m == MOMMY || m == SISTER)) || (t == 30 && m == SISTER)) parts.add("over.png");
    if (t == 13 && m == MOMMY) {
        // Her hat rides on her head: a child of the head part, so it nods with whatever the head does.
        Part& hat = parts.add("hat.png");
        // The parent is kept as an index, here 3 (two arm halves and the body come first), so a
        // part inserted ahead of the head afterwards would leave the hat on the wrong parent.
        // Though the hat is last in the list, a nested part is drawn right after its parent, hence
        // before the leg, arms and eyes.
        for (size_t i = 0; i < p.parts.size(); ++i)
            if (p.parts[i].file == "head.png") hat.parent = static_cast<int>(i);
    }
}

// Everything above the legs carries bounce() beside its own motion, so arms, body, head and face
// rise together; a part added there without it would come apart from the rest. The legs do not
// bounce.
void baby(Puppet& p) {
    PartList parts(p);
    const int t = p.theme;
    const bool shuttlingHands = t == 0 || t == 13;
    // The prefix has to match the art's file names. Puzzle pieces are also matched to a limb's
    // parts by how their file names begin.
    const std::string leg = (t == 29 || t == 30) ? "leg_" : "foot_";
    const Motion rightArm = swing(-5), leftArm = swing(8);
    parts.add("hand_r1.png", {rightArm, bounce()});
    parts.add("hand_l1.png", {leftArm, bounce()});
    // Each leg is listed from its "3" part to its "1" part, so the later ones overlap the earlier,
    // and the body then covers them all. The "1" part is still, while the other two swing in
    // opposite directions.
    parts.add(leg + "r3.png", {pausedSwing(12, 0.5)});
    parts.add(leg + "r2.png", {pausedSwing(-14, 0.5)});
    parts.add(leg + "r1.png");
    parts.add(leg + "l3.png", {pausedSwing(-12, 0.5)});
    parts.add(leg + "l2.png", {pausedSwing(10, 0.5)});
    parts.add(leg + "l1.png");
    parts.add("body.png", {bounce()});
    if (shuttlingHands) {
        parts.add("hand_r2.png", {shuttle({7, 0}), bounce()});
        parts.add("hand_l2.png", {shuttle({-6, -3}), bounce()});
    } else {
        // The forearm repeats its upper arm's swing so the arm turns as one; in themes 0 and 13 it
        // shuttles instead while the upper arm swings.
        parts.add("hand_r2.png", {rightArm, bounce()});
        parts.add("hand_l2.png", {leftArm, bounce()});
    }
    parts.add("head.png", {bounce()});
    parts.add("eye1.png", {defaultBlink(), bounce()}, kEyesTag);
    // The baby's file is "mouth.png", not the grown-ups' "mouth1.png", and talking turns this one
    // picture instead of changing frames.
    parts.add("mouth.png", {talking(pausedSwing(-30, 1)), bounce()}, kTalkingTag);
    if (t == 18) parts.add("hat.png", {bounce()});
}

}  // namespace

// Any member other than the baby goes to grownUp, whose final branches take whoever is left to be
// the sister.
void costumeStructure(Puppet& p) {
    if (p.member == BABY) baby(p);
    else grownUp(p);
}

}  // namespace rig
