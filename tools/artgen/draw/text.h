// Lettering in the house font (Comfortaa Bold, rounded and friendly) through FreeType and cairo:
// big short words with a dark outline outside the letters, an optional white sticker rim, and a
// fill that can run lighter at the top or change colour letter by letter.
#pragma once

#include <string>
#include <vector>

#include "draw/color.h"
#include "draw/paint.h"

namespace artgen {

class Registry;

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

struct TextSize {
    double width = 0, height = 0;       // ink box, outline included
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

}  // namespace artgen
