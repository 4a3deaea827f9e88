// Art layout of the penguin, robot, dinosaur and monster puppets: for every part, the rectangle its
// picture covers in the puppet's container (left, bottom, right, top; origin bottom-left, y up) and
// its pivot, the point the part turns, bobs or squashes about, where the puppet places it. A still
// part without a pivot is placed by its centre. The rectangles follow the art: each is the part's
// drawing (every frame of it) with a few points of clear margin, and the pivots are the joints the
// art is drawn around (the shoulders, the neck, the root of an ear, the top of a pacifier).
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/rigs/layouts.h"
#include "characters/rigs/puzzle_cut.h"

namespace rig {

namespace {

// NaN equals nothing, itself included, so a coordinate holding this mark has to be tested with
// std::isnan; a comparison with == would always be false and let NaN run on into the anchor.
constexpr double kCentre = NAN;

// A row is found by theme, member and file together, since the same file name recurs for nearly
// every puppet. These are the places as drawn; specialMove works out separately how far a puzzle
// shifts them, so a row is never changed at run time.
struct Row {
    int theme, member;
    // Compared letter for letter, folder and case included: "Body.png" and "body.png" are
    // different parts here, as are "Lfoot.png" and "LFoot.png".
    const char* file;
    // Edges in whole points. A bottom may lie below the container's floor, as the robots' legs do
    // at -1, so code reading these must not take them for unsigned.
    int left, bottom, right, top;
    // Set both or neither: boxOf looks only at pivotX to decide, so a row with a real x and a
    // kCentre y would get a NaN position and anchor.
    double pivotX, pivotY;  // kCentre: the middle of the rectangle
};

// clang-format off
const Row kRows[] = {
    // Penguins (700 x 900).
    // daddy
    {1, 0, "Body.png", 98, 41, 602, 877, kCentre, kCentre},
    {1, 0, "Lwing.png", 85, 153, 203, 495, 154, 452.56},
    {1, 0, "Rwing.png", 509, 154, 624, 495, 546, 452.56},
    {1, 0, "Lfoot.png", 163, 5, 333, 82, kCentre, kCentre},
    {1, 0, "Rfoot.png", 367, 5, 536, 82, kCentre, kCentre},
    {1, 0, "eyes/1.png", 241, 588, 459, 691, kCentre, kCentre},
    {1, 0, "mouth/1.png", 293, 490, 407, 606, kCentre, kCentre},
    // mommy
    {1, 1, "Body.png", 117, 41, 583, 797, kCentre, kCentre},
    {1, 1, "Lwing.png", 103, 148, 214, 474, 169.2, 433.84},
    {1, 1, "Rwing.png", 496, 149, 604, 475, 530.8, 433.84},
    {1, 1, "Lfoot.png", 177, 7, 335, 79, kCentre, kCentre},
    {1, 1, "Rfoot.png", 365, 7, 523, 79, kCentre, kCentre},
    {1, 1, "eyes/1.png", 235, 564, 463, 675, kCentre, kCentre},
    {1, 1, "mouth/1.png", 297, 473, 403, 581, kCentre, kCentre},
    // brother
    {1, 2, "Body.png", 135, 41, 565, 773, kCentre, kCentre},
    {1, 2, "Lwing.png", 125, 133, 226, 418, 183.6, 381.84},
    {1, 2, "Rwing.png", 484, 134, 583, 418, 516.4, 381.84},
    {1, 2, "Lfoot.png", 191, 8, 337, 76, kCentre, kCentre},
    {1, 2, "Rfoot.png", 363, 8, 509, 76, kCentre, kCentre},
    {1, 2, "eyes/1.png", 257, 492, 443, 581, kCentre, kCentre},
    {1, 2, "mouth/1.png", 301, 409, 399, 509, kCentre, kCentre},
    // sister
    {1, 3, "body.png", 145, 41, 555, 702, kCentre, kCentre},
    {1, 3, "Lwing.png", 135, 129, 232, 401, 191.6, 366.24},
    {1, 3, "Rwing.png", 477, 130, 572, 401, 508.4, 366.24},
    {1, 3, "Lfoot.png", 198, 9, 338, 74, kCentre, kCentre},
    {1, 3, "Rfoot.png", 362, 9, 502, 74, kCentre, kCentre},
    {1, 3, "eyes/1.png", 249, 471, 450, 562, kCentre, kCentre},
    {1, 3, "mouth/1.png", 303, 392, 397, 488, kCentre, kCentre},
    // baby
    {1, 4, "Body.png", 138, 37, 562, 583, kCentre, kCentre},
    {1, 4, "Lwing.png", 137, 104, 230, 317, 186, 288.92},
    {1, 4, "Rwing.png", 482, 106, 575, 318, 514, 288.92},
    {1, 4, "LFoot.png", 193, 5, 337, 72, kCentre, kCentre},
    {1, 4, "RFoot.png", 363, 5, 507, 72, kCentre, kCentre},
    {1, 4, "eyes/1.png", 242, 321, 458, 432, kCentre, kCentre},
    {1, 4, "mouth.png", 297, 265, 403, 341, kCentre, kCentre},
    {1, 4, "Pacifer.png", 288, 195, 412, 308, 350, 300.74},
    // Robots.
    // daddy
    {20, 0, "hand_r.png", 17, 237, 224, 580, 176, 532.6},
    {20, 0, "hand_l.png", 476, 237, 683, 580, 524, 532.6},
    {20, 0, "leg_r.png", 171, -1, 330, 327, kCentre, kCentre},
    {20, 0, "leg_l.png", 370, -1, 529, 327, kCentre, kCentre},
    {20, 0, "body.png", 157, 255, 543, 645, kCentre, kCentre},
    {20, 0, "head.png", 135, 601, 565, 951, kCentre, kCentre},
    {20, 0, "eye1.png", 214, 715, 486, 832, kCentre, kCentre},
    // mommy
    {20, 1, "hand_r.png", 44, 225, 241, 553, 196, 508.76},
    {20, 1, "hand_l.png", 459, 225, 656, 553, 504, 508.76},
    {20, 1, "leg_r.png", 187, -1, 333, 313, kCentre, kCentre},
    {20, 1, "leg_l.png", 367, -1, 513, 313, kCentre, kCentre},
    {20, 1, "body.png", 177, 241, 523, 619, kCentre, kCentre},
    {20, 1, "head.png", 147, 575, 586, 889, kCentre, kCentre},
    {20, 1, "eye1.png", 221, 683, 477, 800, kCentre, kCentre},
    // brother
    {20, 2, "hand_r.png", 74, 204, 254, 503, 212, 460.88},
    {20, 2, "hand_l.png", 446, 204, 626, 503, 488, 460.88},
    {20, 2, "leg_r.png", 199, -1, 337, 289, kCentre, kCentre},
    {20, 2, "leg_l.png", 363, -1, 501, 289, kCentre, kCentre},
    {20, 2, "body.png", 193, 221, 507, 561, kCentre, kCentre},
    {20, 2, "head.png", 159, 517, 541, 824, kCentre, kCentre},
    {20, 2, "eye1.png", 231, 593, 469, 697, kCentre, kCentre},
    // sister (her puzzle sets her head lower on her body: her neck reaches just under her chin)
    {20, 3, "hand_r.png", 94, 184, 262, 460, 222, 419.56},
    {20, 3, "hand_l.png", 438, 184, 606, 460, 478, 419.56},
    {20, 3, "leg_r.png", 207, -1, 338, 269, kCentre, kCentre},
    {20, 3, "leg_l.png", 362, -1, 493, 269, kCentre, kCentre},
    {20, 3, "body.png", 203, 201, 497, 473, kCentre, kCentre},
    {20, 3, "head.png", 161, 471, 539, 761, kCentre, kCentre},
    {20, 3, "eye1.png", 232, 559, 467, 661, kCentre, kCentre},
    // baby
    {20, 4, "hand_r.png", 129, 121, 265, 335, 228, 297.6},
    {20, 4, "hand_l.png", 435, 121, 571, 335, 472, 297.6},
    {20, 4, "leg_r.png", 211, -1, 340, 203, kCentre, kCentre},
    {20, 4, "leg_l.png", 360, -1, 489, 203, kCentre, kCentre},
    {20, 4, "body.png", 209, 143, 491, 351, kCentre, kCentre},
    {20, 4, "head.png", 157, 307, 543, 611, kCentre, kCentre},
    {20, 4, "eye1.png", 221, 391, 479, 513, kCentre, kCentre},
    // Dinosaurs.
    // daddy
    {21, 0, "arm_r.png", 37, 365, 216, 495, 176.16, 455.04},
    {21, 0, "arm_l.png", 484, 365, 663, 495, 523.84, 455.04},
    {21, 0, "leg_r.png", 146, -3, 310, 236, kCentre, kCentre},
    {21, 0, "leg_l.png", 390, -3, 554, 236, kCentre, kCentre},
    {21, 0, "body.png", 131, 89, 688, 647, kCentre, kCentre},
    {21, 0, "head.png", 133, 569, 567, 973, 350, 606},
    {21, 0, "eye1.png", 213, 713, 487, 823, 350, 606},
    {21, 0, "glasses.png", 161, 687, 539, 849, 350, 606},
    {21, 0, "mouth1.png", 275, 597, 425, 688, 350, 606},
    // mommy: slim, so her little arms show beside her at her puzzle's places, the tail tucked
    // behind her with its tip curling out by her foot
    {21, 1, "arm_r.png", 114, 341, 280, 462, 243.4, 424.6},
    {21, 1, "arm_l.png", 420, 341, 586, 462, 456.6, 424.6},
    {21, 1, "leg_r.png", 161, -3, 315, 220, kCentre, kCentre},
    {21, 1, "leg_l.png", 385, -3, 539, 220, kCentre, kCentre},
    {21, 1, "body.png", 213, 5, 501, 605, kCentre, kCentre},
    {21, 1, "head.png", 149, 531, 565, 906, 350, 566},
    {21, 1, "eye1.png", 208, 664, 490, 784, 350, 566},
    {21, 1, "mouth1.png", 280, 557, 420, 642, 350, 566},
    // brother
    {21, 2, "arm_r.png", 82, 301, 237, 415, 202.4, 379.64},
    {21, 2, "arm_l.png", 463, 301, 618, 415, 497.6, 379.64},
    {21, 2, "leg_r.png", 174, -3, 318, 201, kCentre, kCentre},
    {21, 2, "leg_l.png", 382, -3, 526, 201, kCentre, kCentre},
    {21, 2, "body.png", 163, 73, 638, 541, kCentre, kCentre},
    {21, 2, "head.png", 161, 473, 539, 826, 350, 500},
    {21, 2, "eye1.png", 231, 595, 469, 691, 350, 500},
    {21, 2, "mouth1.png", 284, 496, 416, 576, 350, 500},
    // sister
    {21, 3, "arm_r.png", 95, 284, 245, 394, 210.6, 359.8},
    {21, 3, "arm_l.png", 455, 284, 605, 394, 489.4, 359.8},
    {21, 3, "leg_r.png", 182, -3, 322, 191, kCentre, kCentre},
    {21, 3, "leg_l.png", 378, -3, 518, 191, kCentre, kCentre},
    {21, 3, "body.png", 173, 69, 623, 513, kCentre, kCentre},
    {21, 3, "head.png", 167, 451, 533, 787, 350, 474},
    {21, 3, "eye1.png", 221, 570, 477, 670, 350, 474},
    {21, 3, "flower.png", 153, 615, 245, 713, 350, 474},
    {21, 3, "mouth1.png", 286, 473, 414, 552, 350, 474},
    // baby
    {21, 4, "body.png", 165, 10, 535, 367, kCentre, kCentre},
    {21, 4, "head.png", 169, 289, 531, 608, 350, 312},
    {21, 4, "eye1.png", 232, 404, 468, 505, 350, 312},
    {21, 4, "mouth1.png", 287, 312, 413, 390, 350, 312},
    // Monsters.
    // daddy
    {22, 0, "ear_r.png", 147, 699, 293, 914, 236, 742},
    {22, 0, "ear_l.png", 407, 699, 554, 910, 464, 742},
    {22, 0, "hand_r.png", 4, 312, 193, 478, 151.76, 437.24},
    {22, 0, "hand_l.png", 507, 312, 696, 478, 548.24, 437.24},
    {22, 0, "leg_r.png", 129, -2, 315, 183, kCentre, kCentre},
    {22, 0, "leg_l.png", 385, -2, 571, 183, kCentre, kCentre},
    {22, 0, "body.png", 94, 99, 609, 831, kCentre, kCentre},
    {22, 0, "eye1.png", 258, 513, 442, 711, kCentre, kCentre},
    {22, 0, "mouth1.png", 236, 331, 464, 469, kCentre, kCentre},
    // mommy
    {22, 1, "ear_r.png", 158, 661, 297, 858, 246, 700},
    {22, 1, "ear_l.png", 403, 661, 542, 858, 454, 700},
    {22, 1, "hand_r.png", 31, 293, 205, 446, 166.88, 407.92},
    {22, 1, "hand_l.png", 495, 293, 669, 446, 533.12, 407.92},
    {22, 1, "leg_r.png", 145, -2, 315, 173, kCentre, kCentre},
    {22, 1, "leg_l.png", 385, -2, 555, 173, kCentre, kCentre},
    {22, 1, "body.png", 107, 87, 587, 779, kCentre, kCentre},
    {22, 1, "eye1.png", 195, 517, 502, 665, kCentre, kCentre},
    {22, 1, "mouth1.png", 251, 327, 449, 447, kCentre, kCentre},
    // brother
    {22, 2, "ear_r.png", 190, 597, 303, 762, 256, 630},
    {22, 2, "ear_l.png", 396, 597, 509, 760, 444, 630},
    {22, 2, "hand_r.png", 51, 262, 215, 406, 178.64, 370.32},
    {22, 2, "hand_l.png", 485, 262, 649, 406, 521.36, 370.32},
    {22, 2, "leg_r.png", 157, -2, 319, 163, kCentre, kCentre},
    {22, 2, "leg_l.png", 381, -2, 543, 163, kCentre, kCentre},
    {22, 2, "body.png", 127, 74, 574, 777, kCentre, kCentre},
    {22, 2, "eye1.png", 220, 473, 480, 595, kCentre, kCentre},
    {22, 2, "mouth1.png", 257, 298, 443, 412, kCentre, kCentre},
    // sister
    {22, 3, "ear_r.png", 191, 568, 307, 719, 262, 600},
    {22, 3, "ear_l.png", 393, 568, 509, 719, 438, 600},
    {22, 3, "hand_r.png", 63, 250, 220, 389, 185.36, 354.36},
    {22, 3, "hand_l.png", 480, 250, 637, 389, 514.64, 354.36},
    {22, 3, "leg_r.png", 165, -2, 319, 157, kCentre, kCentre},
    {22, 3, "leg_l.png", 381, -2, 535, 157, kCentre, kCentre},
    {22, 3, "body.png", 130, 75, 568, 734, kCentre, kCentre},
    {22, 3, "eye1.png", 206, 453, 491, 580, kCentre, kCentre},
    {22, 3, "mouth1.png", 261, 288, 439, 397, kCentre, kCentre},
    // baby
    {22, 4, "ear_r.png", 202, 425, 312, 557, 270, 456},
    {22, 4, "ear_l.png", 388, 425, 498, 557, 430, 456},
    {22, 4, "body.png", 126, -4, 570, 571, kCentre, kCentre},
    {22, 4, "eye1.png", 270, 247, 430, 421, kCentre, kCentre},
    {22, 4, "mouth.png", 295, 118, 405, 219, 350, 212},
};
// clang-format on

PartBox boxOf(const Row& r, const SpecialMove& move) {
    // Turns a drawn rectangle into the size, position and anchor the puppet uses, after applying
    // the puzzle's move. Size and position are in container points, while the anchor is a fraction
    // of the box measured from its bottom-left corner.
    PartBox b;
    // Held as doubles so that the halves below keep their fraction: a leg from 171 to 330 is 159
    // wide and its half is 79.5. Growth is added to the height alone, which raises the top edge
    // and leaves the bottom where it was.
    const double w = r.right - r.left, h = r.top - r.bottom + move.growth;
    const double left = r.left + move.shift.x, bottom = r.bottom + move.shift.y;
    b.size = {w, h};
    // Without a pivot the anchor keeps PartBox's own default, and the position is the middle of
    // the grown box. The first penguin's body, 98 to 602 by 41 to 877, becomes 504 x 836 placed at
    // (350, 459) when nothing moves it.
    if (std::isnan(r.pivotX)) {
        b.position = {left + w / 2, bottom + h / 2};
        return b;
    }
    // The pivot travels with the picture, so a shift cancels out of the anchor and the part still
    // turns about the same spot of its drawing. For the first penguin's left wing the anchor is
    // (154 - 85) / 118 = 0.585 across and (452.56 - 153) / 342 = 0.876 up, whatever the shift.
    b.position = {r.pivotX + move.shift.x, r.pivotY + move.shift.y};
    b.anchor = {(b.position.x - left) / w, (b.position.y - bottom) / h};
    return b;
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
// The penguins' "Lfoot.png" and "Rfoot.png" fail it and are therefore moved without being
// stretched.
bool isLeg(const std::string& file) { return file.rfind("leg_", 0) == 0; }

}  // namespace

// Works out how far a part must go from its drawn place so that the puppet at rest matches its
// solved puzzle. Each move is the piece's target centre less the drawn centre of the same parts.
// Three cases are tried in order: legs, which also stretch; parts the puzzle names, which move
// alone; and the rest, which move together as the head piece. The leg test has to come first,
// because a leg is usually a named piece too and would otherwise be lifted off the floor.
SpecialMove specialMove(int theme, int member, const std::string& file) {
    const puzzle::Puzzle* z = puzzleOf(theme, member);
    // A puppet that no puzzle pictures stays exactly as the table draws it.
    if (!z) return {};
    // Centre of the smallest rectangle round all of this puppet's rows whose file the predicate
    // accepts. It reads the drawn rectangles and never the moved ones, so the answer does not
    // depend on which parts were handled before. When no row matches, the opposite starting bounds
    // cancel and the result is (0, 0), which looks like a real point; callers must ask for parts
    // the table has.
    auto centre = [&](auto&& in) {
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const Row& r : kRows)
            if (r.theme == theme && r.member == member && in(std::string(r.file))) {
                // The type is spelled out because the bounds are doubles and the edges ints, and
                // std::min and std::max cannot deduce one type from the two.
                x0 = std::min<double>(x0, r.left), y0 = std::min<double>(y0, r.bottom);
                x1 = std::max<double>(x1, r.right), y1 = std::max<double>(y1, r.top);
            }
        return eng::Vec2((x0 + x1) / 2, (y0 + y1) / 2);
    };
    // Whether a puzzle piece other than the head is called exactly like this file. A mismatch,
    // even in case, is not reported: the part then counts as belonging to the head piece, moves
    // with it and widens the rectangle the head's centre is taken from.
    auto named = [&](const std::string& f) {
        for (int i = 0; i < z->pieces; ++i)
            if (std::string(z->parts[i].part) != puzzle::kHeadPart && f == std::string(z->parts[i].part) + ".png") return true;
        return false;
    };
    // Piece names carry no extension, so the four characters of ".png" come off; every file in the
    // table ends that way.
    const std::string part = file.substr(0, file.size() - 4);
    if (isLeg(file)) {
        // Both legs grow alike from the floor, so that on average they reach their pieces' places.
        double need = 0;
        int legs = 0;
        // Both legs are measured whichever one was asked for, so the two calls, one per leg,
        // arrive at the same growth. A leg the puzzle lacks is left out of the average.
        for (const char* leg : {"leg_r", "leg_l"})
            if (const auto c = pieceCentre(theme, member, leg)) {
                // Only the height is summed here: how far this leg's drawn centre lies below its
                // target, negative when it lies above.
                need += c->y - centre([&](const std::string& f) { return f == std::string(leg) + ".png"; }).y;
                ++legs;
            }
        const auto c = pieceCentre(theme, member, part);
        // With no target for this leg there is no sideways shift to make, and the count guards the
        // division below.
        if (!c || legs == 0) return {};
        SpecialMove m;
        // Twice the average, because a box that grows only upwards raises its centre by half the
        // growth. The first robot's legs run from -1 to 327, centre 163; with targets at 168 and
        // 170 the need is 5 + 7 = 12, the growth 2 * 12 / 2 = 12, and the new centre 169 lies
        // midway between them. Rounding keeps the height in whole points and puts the centre at
        // most a quarter point off. A negative need shortens the legs.
        m.growth = std::round(2 * need / legs);
        // Sideways each leg goes to its own target, but the vertical shift stays zero so that the
        // soles keep their drawn height; the growth has already dealt with the height.
        m.shift = {c->x - centre([&](const std::string& f) { return f == file; }).x, 0};
        return m;
    }
    if (named(file)) {
        // The result is used unchecked below: the puzzle exists and named() has just found this
        // piece in it, which is what pieceCentre needs to give a centre.
        const auto c = pieceCentre(theme, member, part);
        return {*c - centre([&](const std::string& f) { return f == file; }), 0};
    }
    // The head and everything on it move as one piece.
    const auto c = pieceCentre(theme, member, puzzle::kHeadPart);
    if (!c) return {};
    // The predicate does not mention the file asked for, so each part of the head piece gets the
    // same shift and the face keeps its arrangement. If the first robot's head piece is its head
    // and eyes, the eyes lie inside the head's rectangle and the centre is (350, 776); a target of
    // (350, 770) lowers both by 6. Adding an unnamed part that sticks out of the head changes this
    // centre, and with it the place of the whole head.
    return {*c - centre([&](const std::string& f) { return !named(f); }), 0};
}

// Boxes for one puppet, keyed by the file name as the table spells it, so lookups must use the
// same spelling. A theme or member without rows gives an empty result. Each row asks for its move
// afresh, and since moves come from the drawn table, the order of rows does not affect them.
Boxes specialBoxes(int theme, int member) {
    Boxes boxes;
    for (const Row& r : kRows)
        if (r.theme == theme && r.member == member) boxes[r.file] = boxOf(r, specialMove(theme, member, r.file));
    return boxes;
}

}  // namespace rig
