// Where the studio mascot's four parts sit in the mascot's own 600 x 500 space (origin
// bottom-left, y up), as the splash scene places them, and the size of each part's picture. The
// sizes are chosen so the parts join into one cow in that box; the generator draws every part in
// mascot coordinates through this table, so a part lands where the scene puts it.
#pragma once

namespace artgen::mascot {

struct Part {
    const char* path;
    double x, y;    // position in mascot space
    double ax, ay;  // anchor, fraction of the picture's size
    int w, h;       // picture size in pixels

    // Bottom-left corner of the picture in mascot space, at scale 1.
    double left() const { return x - ax * w; }
    double bottom() const { return y - ay * h; }
};

constexpr double kWidth = 600, kHeight = 500;

// In drawing order.
constexpr Part kTail{"img/mascot/mub_tail.png", 435, 382, 0, 0, 160, 118};
constexpr Part kMouth{"img/mascot/mub_mouth.png", 90, 258, 1, 1, 88, 108};
constexpr Part kBody{"img/mascot/mub_body.png", 317, 201, 0.5, 0.5, 540, 402};
constexpr Part kHead{"img/mascot/mub_head.png", 191, 336, 0.5, 0.5, 340, 320};

// The mouth rests at half size and opens to full size; the head tilts clockwise.
constexpr double kMouthClosedScale = 0.5;
constexpr double kHeadTiltDegrees = 20;

}  // namespace artgen::mascot
