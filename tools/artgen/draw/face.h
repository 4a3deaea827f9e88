// Faces: the features that carry every character of the game. Big round eyes with a white
// highlight (open, half-closed and closed frames that read at 40 % scale), rosy cheeks, smiling
// mouths and the open, half-open and round mouths they sing with. Sizes are in pixels of the picture being drawn.
#pragma once

#include "draw/color.h"
#include "draw/paint.h"

namespace artgen {

enum class EyeState { Open, Half, Closed };

struct EyeStyle {
    bool sclera = true;              // white of the eye around the dark iris
    Colour iris = palette::eyeDark;
    Colour lid = palette::cream;     // skin colour of the lid in the half-closed frame
    Ink ink{};
};

// An eye of radius `r` (the white's radius, or the iris's without a white), looking toward
// `look` (-1..1 in x and y: how far the iris sits off centre).
void eye(Canvas& c, Vec centre, double r, EyeState state, Vec look = {0, 0},
         const EyeStyle& style = {});

// A rosy cheek: a soft-edged pink ellipse.
void cheek(Canvas& c, Vec centre, double rx, double ry, Colour colour = palette::cheek);

// A smile: an ink arc `width` wide that dips `depth` below its ends.
void smile(Canvas& c, Vec centre, double width, double depth, const Ink& ink = {});

// An open smiling mouth: a rounded D (flat top, round bottom) with a tongue.
void openMouth(Canvas& c, Vec centre, double width, double height, const Ink& ink = {});

// The shapes a singing mouth takes, in the order the puppets' rigs list their pictures: closed
// (the smile), half open, open, and round for an "oo".
enum class MouthShape { Closed, Half, Open, Round };
constexpr double openness(MouthShape s) {
    return s == MouthShape::Closed ? 0 : s == MouthShape::Half ? 0.5 : s == MouthShape::Open ? 1 : 0.8;
}

// A singing mouth in the box of the open mouth, `width` x `height` about `centre`: the open D, a
// half-open one (as wide, half as deep, its top where the open one's is) or a round "oo" (narrow
// and tall). Closed draws nothing: each face draws its own smile.
void singingMouth(Canvas& c, Vec centre, double width, double height, MouthShape shape, const Ink& ink = {});

}  // namespace artgen
