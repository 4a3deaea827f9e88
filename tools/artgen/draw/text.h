// Every piece of lettering the generator sets, in the house font (Comfortaa Bold, rounded and
// friendly) through FreeType and cairo: the font (one face for the whole run), the measurer (the
// ink box of a text however long), the fitter (the largest em size at which a text fits a box)
// and the two letterings:
// - plain lettering: words or a whole line with a dark outline outside the letters, an optional
//   white sticker rim, and a fill that can run lighter at the top or change colour letter by
//   letter;
// - bubbly lettering: fat rounded letters, each its own colour, bouncing a little on the line,
//   with a white sticker rim, a dark outline and a soft shadow.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "draw/color.h"
#include "draw/paint.h"

namespace artgen {

class Registry;

// The font file the lettering is set in (the build's ARTGEN_FONT: Debian's Comfortaa Bold).
const char* houseFontFile();

// The ink box of lettering: outline (and a bubbly lettering's shadow) included.
struct TextSize {
    double width = 0, height = 0;
};

// ---------------------------------------------------------------------------------------------
// Plain lettering

struct TextStyle {
    double size = 160;                  // em size in pixels
    Colour fill = palette::yellow;
    std::vector<Colour> letters;        // per-letter fills; empty: `fill` for every letter
    double lighterTop = 0.35;           // how much lighter the top of the letters is (0: flat)
    Ink outline{palette::ink, 12};      // width outside the letters (the rim included)
    double rim = 0;                     // white sticker rim between the fill and the outline
    Colour rimColour = palette::white;
    double tracking = 0;                // extra pixels between letters
};

TextSize measureText(const std::string& utf8, const TextStyle& style);

// Draws the text so that the centre of its ink box (outline included) lands on `centre`.
void drawText(Canvas& c, const std::string& utf8, Vec centre, const TextStyle& style);

// Registers a picture holding just the text with `pad` pixels of margin all round.
void textPicture(Registry& r, const std::string& path, const std::string& utf8,
                 const TextStyle& style, double pad = 6);

// Per-letter fills for `text` (one per character, as TextStyle::letters takes them): `fill`
// everywhere but in each occurrence of `word` (any case), which takes `wordFill`.
std::vector<Colour> wordColours(const std::string& text, Colour fill, const std::string& word,
                                Colour wordFill);

// ---------------------------------------------------------------------------------------------
// Bubbly lettering

struct BubblyStyle {
    double size = 200;                 // em size in pixels
    std::vector<Colour> letters{palette::red};  // fills, letter by letter (spaces take none)
    double fatten = 7;                 // the letters grow by this much all round (rounder, bolder)
    double rim = 8;                    // white sticker rim round the letters
    Colour rimColour = palette::white;
    Ink outline{palette::ink, 8};      // dark outline outside the rim
    double bounce = 10;                // letters sit alternately this much above and below the line
    double tilt = 4;                   // and lean alternately by this many degrees
    double tracking = 0;               // extra pixels between letters
    Vec shadowOffset{6, -12};          // the soft shadow under the whole word
    Colour shadow = Colour::hex(0x26305e, 0.28);
    double shadowSoftness = 10;
};

// The titles' look: letters in the rainbow's colours with a slim rim and outline and a gentle
// bounce, `size` em, `tracking` pixels further apart than plain spacing puts them.
BubblyStyle rainbowTitle(double size, double tracking);

TextSize measureBubbly(const std::string& utf8, const BubblyStyle& style);

// Draws the lettering with the centre of its ink box (outline and shadow included) at `centre`.
void drawBubbly(Canvas& c, const std::string& utf8, Vec centre, const BubblyStyle& style);

// ---------------------------------------------------------------------------------------------
// Fitting

// The largest whole em size up to `largest` (but no less than 4) at which `fits` holds, or
// `largest` itself if it fits; `fits` must hold at every size below one at which it holds.
double largestSize(double largest, const std::function<bool(double size)>& fits);

// The style at the largest em size up to `style.size` at which `utf8` fits in
// `maxWidth` x `maxHeight` (ink box, outline and shadow included).
TextStyle fitted(const std::string& utf8, TextStyle style, double maxWidth, double maxHeight = 1e9);
BubblyStyle fitted(const std::string& utf8, BubblyStyle style, double maxWidth, double maxHeight = 1e9);

}  // namespace artgen
