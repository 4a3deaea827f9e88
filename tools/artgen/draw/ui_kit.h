// Interface pieces in the style of the home button, shared by the menu's buttons, the parent gate,
// the exit dialog and the game thumbnails: button bodies (round, pill, key), white symbols with the
// ink outline (speaker, cross, check, arrows, stars), button lettering, and the little
// finger-puppet family (faces on fingertips, a hand, music notes, bubbles) that the thumbnails show.
#pragma once

#include <string>

#include "characters/Themes.h"
#include "draw/color.h"
#include "draw/paint.h"
#include "draw/text.h"

namespace artgen::ui {

// ---------------------------------------------------------------------------------------------
// Buttons

// A button body like the home button: flat bright fill, a soft band of light over its upper part,
// a shadow crescent toward the lower right and the even ink outline.
void buttonBody(Canvas& c, const Shape& body, Colour fill, double inkWidth = 7);

// A pill (a rounded rectangle whose ends are half circles) centred at `centre`.
Shape pill(Vec centre, double width, double height);

// A symbol on a button: white (or `fill`) with a hint of shading and the ink outline.
void symbol(Canvas& c, const Shape& s, double inkWidth, Colour fill = palette::white);

// An open stroke in the symbol style: an ink line with a narrower coloured line on top of it.
void inkedStroke(Canvas& c, const Shape& path, double width, double inkWidth,
                 Colour fill = palette::white);

// White button lettering with the ink outline, `size` pixels em.
TextStyle buttonLettering(double size, double inkWidth = 6);

// ---------------------------------------------------------------------------------------------
// Symbols (shapes; paint them with `symbol` or `toon`)

// A star with `points` tips of radius `outer`, the notches at `inner`, corners rounded by
// `rounding`, one tip straight up.
Shape star(Vec centre, double outer, double inner, double rounding = 4, int points = 5);
// A rounded X of two crossing bars.
Shape cross(Vec centre, double size, double thickness);
// A loudspeaker facing right: a small box and a cone, `height` tall, centred at `centre`.
Shape speaker(Vec centre, double height);
// A fat arrow pointing right (`direction` +1) or left (-1), filling a w x h box about `centre`.
Shape fatArrow(Vec centre, double w, double h, int direction, double rounding = 14);
// A question mark `height` tall in the symbol style: a thick hook and its dot, ink-outlined.
void drawQuestionMark(Canvas& c, Vec centre, double height, Colour fill, double inkWidth = 7);

// ---------------------------------------------------------------------------------------------
// The finger family

using themes::Member;

namespace skin {
constexpr Colour tone = Colour::hex(0xffd3b0);
constexpr Colour nail = Colour::hex(0xffe6d6);
}  // namespace skin

// The costume colour each member wears on its finger.
Colour costumeOf(Member m);

// A finger-puppet head of radius `r`: the face (big eyes, cheeks, a smile) with the member's own
// hair, so a child tells daddy, mommy, brother, sister and baby apart at any size.
void puppetHead(Canvas& c, Vec centre, double r, Member m);

// A finger from `base` to `tip`, `width` thick, wearing the member's costume over its upper part
// and the member's head on its tip.
void fingerPuppet(Canvas& c, Vec base, Vec tip, double width, Member m, double headRadius);

// A right hand seen from the back, wrist at `wrist`, `scale` 1 being about 340 px from the wrist
// to the middle fingertip (the arm runs on below the wrist). Fingers are raised where `raised`
// says (thumb first); a lowered finger curls into a knuckle. With `puppets` every raised finger
// wears its family member: thumb daddy, then mommy, brother, sister and the little finger baby.
struct HandLook {
    bool raised[5] = {true, true, true, true, true};
    bool puppets = false;
    double degrees = 0;   // the whole hand turned clockwise about the wrist
    bool mirrored = false;  // a left hand
};
void hand(Canvas& c, Vec wrist, double scale, const HandLook& look);
// Where the hand puts each fingertip (thumb first), for placing things on them.
Vec fingertip(Vec wrist, double scale, const HandLook& look, int finger);

// An eighth note (or two beamed ones) `height` tall in `colour` with the ink outline.
void musicNote(Canvas& c, Vec centre, double height, Colour colour, bool beamed = false);

// A soap bubble: a faint tint, a rim and a white glint; draw what floats in it first.
void bubble(Canvas& c, Vec centre, double r);

// ---------------------------------------------------------------------------------------------
// Cards

// The catalogue card: a rounded card of `frame` colour with a pastel picture window and a band
// along the bottom for the game's name. `picture` draws inside the window (clipped to it); the
// name is set in white outlined lettering as large as fits.
struct CardLook {
    Colour frame;
    Colour window;        // the picture's background
    Colour windowLow;     // the background's colour at the window's bottom
};
void card(Canvas& c, const CardLook& look, const std::string& name,
          const std::function<void(Canvas&, const Box& window)>& picture);

}  // namespace artgen::ui
