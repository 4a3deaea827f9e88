// The pictures of the costume family's puppets (the human family and the dressed-up themes) and
// their finger puppets. Every part is drawn by the family model in its puppet's container space and
// cut out of it by the box the game places it by (read from the rig), so the pictures join into one
// figure and turn about the joints they are drawn round. A part the rig lists that the family model
// does not know, or a box with no size, fails its job with a message.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "assets/puppets_costume.h"
#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "framework/registry.h"

namespace artgen::costume {

using namespace family;

Figure figureOf(int theme, int member, rig::Fit fit) {
    const rig::Boxes b = rig::costumeSkeleton(theme, member, fit);
    if (b.empty()) throw std::runtime_error("no costume skeleton for theme " + std::to_string(theme));
    auto rect = [&](const std::string& name) -> Mark {
        auto it = b.find(name);
        if (it == b.end()) return {};
        const auto& box = it->second;
        const double hw = box.size.width / 2, hh = box.size.height / 2;
        return {box.position.x - hw, box.position.y - hh, box.position.x + hw, box.position.y + hh};
    };
    auto need = [&](const std::string& name) -> Mark {
        if (!b.count(name)) throw std::runtime_error("costume skeleton lacks " + name);
        return rect(name);
    };
    auto point = [&](const std::string& name) { return need(name).c(); };
    Figure f;
    f.theme = theme;
    f.member = member;
    f.face = need("face");
    f.hair = need("hair");
    f.eye[0] = point("eye_r");
    f.eye[1] = point("eye_l");
    f.eyeR = need("eye_r").rx();
    const char* side[2] = {"r", "l"};
    for (int s = 0; s < 2; ++s) {
        const std::string a = std::string("arm_") + side[s];
        ArmPose& p = f.arm[s];
        p.pivot = point(a + ".pivot");
        p.joint = point(a + ".joint");
        p.upper = need(a + ".joint").rx();
        p.elbow = point(a + ".elbow");
        p.fore = need(a + ".elbow").rx();
        p.hand = point(a + ".hand");
        p.palm = need(a + ".hand").rx();
        if (b.count(a + ".held")) p.holds = true, p.held = rect(a + ".held");
    }
    f.hat = rect("hat");
    for (const auto& [name, box] : b) {
        if (name.rfind("piece:", 0) == 0) f.pieces[name.substr(6)] = rect(name);
        if (name.rfind("pivot:", 0) == 0) f.piecePivots[name.substr(6)] = rect(name).c();
    }
    if (member == BABY) {
        f.paci = point("paci");
        f.body = need("body");
        for (int s = 0; s < 2; ++s) {
            f.hip[s] = point(std::string("hip_") + side[s]);
            f.thighR = need(std::string("hip_") + side[s]).rx();
            f.knee[s] = point(std::string("knee_") + side[s]);
            f.shinR = need(std::string("knee_") + side[s]).rx();
            f.ankle[s] = point(std::string("ankle_") + side[s]);
            f.foot[s] = need(std::string("foot_") + side[s]);
        }
        return f;
    }
    f.nose = point("nose");
    f.mouth = need("mouth");
    f.torso = need("torso");
    const Mark waist = need("waist");
    f.waistY = waist.c().y, f.waistHalf = waist.rx();
    f.beltY = need("belt").c().y;
    f.leg[0] = need("leg_r"), f.leg[1] = need("leg_l");
    f.shoe[0] = need("shoe_r"), f.shoe[1] = need("shoe_l");
    f.skirt = rect("skirt");
    f.flare = rect("flare");
    f.tail = rect("tail");
    f.braid = rect("braid");
    return f;
}

bool lookOf(int theme, int member, family::Look& look) {
    if (!themes::isMember(member)) return false;
    return humanLook(theme, member, look) || worldLookA(theme, member, look) || worldLookB(theme, member, look);
}

}  // namespace artgen::costume

namespace {

using namespace artgen;
using namespace artgen::family;
using artgen::costume::kFingerHeight;
using artgen::costume::kFingerWidth;

std::string describe(int theme, int member) {
    return std::string(themes::kFolders[theme]) + "/" + themes::kMemberNames[member];
}

using PartDraw = std::function<void(Canvas&)>;

// What a part file shows, drawn in container space; empty when the family model has no such part.
PartDraw partDrawing(const std::shared_ptr<const Figure>& f, const std::shared_ptr<const Look>& look,
                     const std::string& file) {
    const Pen pen;
    auto arm = [&](Side side, family::Arm piece) -> PartDraw {
        return [f, look, pen, side, piece](Canvas& c) { drawArm(c, *f, *look, pen, side, piece); };
    };
    if (file == "head.png") return [f, look, pen](Canvas& c) { drawHead(c, *f, *look, pen); };
    if (file == "body.png") return [f, look, pen](Canvas& c) { drawBody(c, *f, *look, pen); };
    if (file == "leg.png") return [f, look, pen](Canvas& c) { drawLegs(c, *f, *look, pen); };
    const EyeState eyes[3] = {EyeState::Open, EyeState::Half, EyeState::Closed};
    for (int i = 0; i < 3; ++i)
        if (file == "eye" + std::to_string(i + 1) + ".png") {
            const EyeState state = eyes[i];
            return [f, look, pen, state](Canvas& c) { drawEyes(c, *f, *look, pen, state); };
        }
    if (file == "mouth1.png" || file == "mouth.png") return [f, look, pen](Canvas& c) { drawMouth(c, *f, *look, pen, false); };
    if (file == "mouth2.png") return [f, look, pen](Canvas& c) { drawMouth(c, *f, *look, pen, true); };
    if (file == "mouth3.png") return [f, look, pen](Canvas& c) { drawMouth(c, *f, *look, pen, MouthShape::Half); };
    if (file == "mouth4.png") return [f, look, pen](Canvas& c) { drawMouth(c, *f, *look, pen, MouthShape::Round); };
    const bool humanMommy = f->theme == 0 && f->member == MOMMY;
    if (file == "hand_r.png") return arm(Right, family::Arm::Whole);
    if (file == "hand_l.png") return arm(Left, family::Arm::Whole);
    // The human mommy's forearms are "1" and her upper arms "2" (they are drawn behind her).
    if (file == "hand_r1.png") return arm(Right, humanMommy ? family::Arm::Fore : family::Arm::Upper);
    if (file == "hand_l1.png") return arm(Left, humanMommy ? family::Arm::Fore : family::Arm::Upper);
    if (file == "hand_r2.png") return arm(Right, humanMommy ? family::Arm::Upper : family::Arm::Fore);
    if (file == "hand_l2.png") return arm(Left, humanMommy ? family::Arm::Upper : family::Arm::Fore);
    for (const char* prefix : {"foot_", "leg_"}) {
        const std::string p = prefix;
        if (file.size() == p.size() + 6 && file.rfind(p, 0) == 0 && (file[p.size()] == 'r' || file[p.size()] == 'l')) {
            const Side side = file[p.size()] == 'r' ? Right : Left;
            const int piece = file[p.size() + 1] - '0';
            if (piece < 1 || piece > 3) break;
            return [f, look, pen, side, piece](Canvas& c) { drawBabyLeg(c, *f, *look, pen, side, piece); };
        }
    }
    auto it = look->pieces.find(file);
    if (it != look->pieces.end()) {
        const Hook hook = it->second;
        return [f, pen, hook](Canvas& c) { hook(c, *f, pen); };
    }
    return {};
}

// A job that fails with `why`, standing in for a picture the generator cannot make.
void failing(Registry& r, const std::string& path, const std::string& why) {
    r.add(Job{{path}, [why](Output&) -> void { throw std::runtime_error(why); }});
}

// The rectangle of container space a part's picture covers: by the rig's box, or by the box of the
// member's own build where `own` is given.
Mark coverage(const rig::Puppet& p, const rig::Part& part, const rig::Boxes* own = nullptr) {
    const rig::PartBox& b = own && own->count(part.file) ? own->at(part.file) : part.box;
    double x0 = b.position.x - b.anchor.x * b.size.width, y0 = b.position.y - b.anchor.y * b.size.height;
    if (part.parent >= 0) {
        const Mark parent = coverage(p, p.parts[std::size_t(part.parent)], own);
        x0 += parent.x0, y0 += parent.y0;
    }
    return {x0, y0, x0 + b.size.width, y0 + b.size.height};
}

// Costume pieces worn on the head, drawn with it on the finger puppet.
bool onHead(int theme, int member, const std::string& file) {
    if (file == "hat.png") return true;
    if (file == "glasses.png") return true;
    return false;
}

void declarePuppet(Registry& r, int theme, int member) {
    auto look = std::make_shared<Look>();
    costume::lookOf(theme, member, *look);
    auto figure = std::make_shared<const Figure>(costume::figureOf(theme, member));
    // The finger puppet wears the member's own build (a puzzle lays out only the puppet).
    auto fingerFigure = std::make_shared<const Figure>(costume::figureOf(theme, member, rig::Fit::Own));
    const rig::Boxes own = rig::costumeBoxes(theme, member, rig::Fit::Own);
    const rig::Puppet* puppet = rig::puppet(theme, member);
    const std::string folder = puppet->folder();
    Mark headArea{};
    std::vector<std::string> headPieces;
    for (const rig::Part& part : puppet->parts) {
        std::vector<std::string> files{part.file};
        for (const rig::Motion& m : part.motions)
            for (const std::string& frame : m.frames)
                if (std::find(files.begin(), files.end(), frame) == files.end()) files.push_back(frame);
        if (const auto* mouths = rig::mouthsOf(part))
            for (const std::string& frame : *mouths)
                if (std::find(files.begin(), files.end(), frame) == files.end()) files.push_back(frame);
        const int w = int(std::lround(part.box.size.width)), h = int(std::lround(part.box.size.height));
        if (w < 1 || h < 1) {
            failing(r, folder + part.file, describe(theme, member) + ": no box for part " + part.file);
            continue;
        }
        const Mark area = coverage(*puppet, part);
        if (part.file == "head.png") headArea = coverage(*puppet, part, &own);
        if (onHead(theme, member, part.file) && look->pieces.count(part.file)) headPieces.push_back(part.file);
        for (const std::string& file : files) {
            const PartDraw draw = partDrawing(figure, look, file);
            if (!draw) {
                failing(r, folder + file, describe(theme, member) + ": the family model has no picture " + file);
                continue;
            }
            r.picture(folder + file, w, h, [draw, area](Canvas& c) {
                cairo_translate(c.cr(), -area.x0, -area.y0);
                draw(c);
            });
        }
    }
    for (const rig::Part& part : puppet->parts)
        if (std::find(headPieces.begin(), headPieces.end(), part.file) != headPieces.end()) {
            const Mark a = coverage(*puppet, part, &own);
            headArea = {std::min(headArea.x0, a.x0), std::min(headArea.y0, a.y0), std::max(headArea.x1, a.x1),
                        std::max(headArea.y1, a.y1)};
        }
    r.picture(themes::fingerPicture(theme, member), kFingerWidth, kFingerHeight, [fingerFigure, look, headArea, headPieces](Canvas& c) {
        drawFinger(c, *fingerFigure, *look, headArea, headPieces, kFingerWidth, kFingerHeight);
    });
}

}  // namespace

ARTGEN_FAMILY(puppets_costume) {
    for (int theme : costume::kThemes) {
        // A theme joins the pack once its costumes are drawn.
        Look look;
        if (!costume::lookOf(theme, 0, look)) continue;
        for (int member = 0; member < themes::kMemberCount; ++member) declarePuppet(r, theme, member);
    }
}
