// The brother and sister who host the mini-games: the human family's brother and sister standing
// full-body (a friendly pose and a cheering one with arms up and mouth open) and their eyes (open,
// half-closed, closed), drawn as pictures of their own so the game can blink them over either
// pose. The pictures, their size and the eyes' place are the shared table's
// (characters/HostFigures.h). Both poses are drawn without eyes and the eye pictures with the same
// transform, centred on the point the game puts them at, so the eyes land exactly where the face
// expects them.
#include <algorithm>
#include <cmath>

#include "assets/puppets_costume.h"
#include "characters/HostFigures.h"
#include "framework/registry.h"

namespace {

using namespace artgen;
using namespace artgen::family;

// A host figure of the shared table (its pictures, their size and where the eyes go) and the
// family member drawn as it.
struct Host {
    int member;
    const hosts::HostFigure& figure;
    int w() const { return int(figure.size.width); }
    int h() const { return int(figure.size.height); }
    Vec eyesAt() const { return {figure.eyesAt.x, figure.eyesAt.y}; }
};

const Host kHosts[] = {
    {BROTHER, hosts::kFigures[hosts::BROTHER_FIGURE]},
    {SISTER, hosts::kFigures[hosts::SISTER_FIGURE]},
};

constexpr double kInk = 6;  // outline width in the figure's pixels

// The member drawn as a host: the human family's figure, scaled so the face sits where the eyes
// go and the head clears the top, with legs long enough to stand on the bottom of the picture.
struct Staging {
    Figure f;
    Look look;
    Vec eyeMid;
    double scale = 0.5;
};

Staging stage(const Host& host) {
    Staging s;
    s.f = costume::figureOf(0, host.member, rig::Fit::Own);
    costume::humanLook(0, host.member, s.look);
    s.eyeMid = (s.f.eye[0] + s.f.eye[1]) * 0.5;
    const double headTop = s.f.hair.y1;
    const double room = host.h() - 8 - host.eyesAt().y;
    s.scale = std::min(0.6, room / (headTop - s.eyeMid.y));
    // Lower the feet until they stand 6 px above the bottom edge.
    const double ground = s.eyeMid.y - (host.eyesAt().y - 6) / s.scale;
    const double drop = std::max(0.0, s.f.shoe[0].y0 - ground);
    for (int k = 0; k < 2; ++k) {
        s.f.shoe[k].y0 -= drop, s.f.shoe[k].y1 -= drop;
        s.f.leg[k].y0 -= drop;
    }
    return s;
}

// The cheering pose: both arms thrown up and out beside the head.
ArmPose cheering(const Figure& f, Side side) {
    ArmPose a = f.arm[side];
    const double out = side == Right ? -1 : 1;
    const double u = f.unit();
    a.elbow = a.joint + Vec{out * u * 0.55, u * 0.6};
    a.hand = a.elbow + Vec{out * u * 0.25, u * 0.75};
    return a;
}

// A relaxed pose: arms hanging a little out from the body.
ArmPose relaxed(const Figure& f, Side side) {
    ArmPose a = f.arm[side];
    const double out = side == Right ? -1 : 1;
    const double u = f.unit();
    a.elbow = a.joint + Vec{out * u * 0.28, -u * 0.78};
    a.hand = a.elbow + Vec{out * u * 0.08, -u * 0.74};
    return a;
}

void enter(Canvas& c, const Host& host, const Staging& s, Vec at) {
    cairo_translate(c.cr(), at.x, at.y);
    cairo_scale(c.cr(), s.scale, s.scale);
    cairo_translate(c.cr(), -s.eyeMid.x, -s.eyeMid.y);
}

void drawPose(Canvas& c, const Host& host, bool cheer) {
    const Staging s = stage(host);
    enter(c, host, s, host.eyesAt());
    const Pen pen{kInk / s.scale};
    ArmPose arms[2];
    for (int k = 0; k < 2; ++k) arms[k] = cheer ? cheering(s.f, Side(k)) : relaxed(s.f, Side(k));
    for (int k = 0; k < 2; ++k) drawArmPose(c, s.f, s.look, pen, Side(k), arms[k], family::Arm::Upper);
    drawBody(c, s.f, s.look, pen);
    drawHead(c, s.f, s.look, pen);
    drawLegs(c, s.f, s.look, pen);
    for (int k = 0; k < 2; ++k) drawArmPose(c, s.f, s.look, pen, Side(k), arms[k], family::Arm::Fore);
    drawMouth(c, s.f, s.look, pen, cheer);
}

// The eye pictures' size: both eyes with their lashes and outline, the same for every frame.
void eyeSize(const Host& host, int& w, int& h) {
    const Staging s = stage(host);
    const double halfW = (s.f.eye[1].x - s.f.eye[0].x) / 2 + s.f.eyeR * 1.6;
    const double halfH = s.f.eyeR * 1.45;
    w = 2 * int(std::ceil(halfW * s.scale + kInk));
    h = 2 * int(std::ceil(halfH * s.scale + kInk));
}

}  // namespace

ARTGEN_FAMILY(host_figures) {
    for (const Host& host : kHosts) {
        Look look;
        if (!costume::humanLook(0, host.member, look)) continue;
        for (int p = 0; p < hosts::POSES; ++p)
            r.picture(host.figure.poses[p], host.w(), host.h(),
                      [&host, p](Canvas& c) { drawPose(c, host, p == hosts::CHEERING); });
        int w = 0, h = 0;
        eyeSize(host, w, h);
        const EyeState states[hosts::EYE_PICTURES] = {EyeState::Open, EyeState::Half, EyeState::Closed};
        for (int e = 0; e < hosts::EYE_PICTURES; ++e) {
            const EyeState state = states[e];
            r.picture(host.figure.eyes[e], w, h, [&host, w, h, state](Canvas& c) {
                const Staging s = stage(host);
                enter(c, host, s, {w / 2.0, h / 2.0});
                // The blink rests on the second picture between blinks, so its lid is only a
                // little lowered: a calm, friendly look rather than a sleepy one.
                drawEyes(c, s.f, s.look, Pen{kInk / s.scale}, state, 0.22);
            });
        }
    }
}
