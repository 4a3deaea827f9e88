// The coloring pages as drawings: each page is a set of closed regions a child can fill, in the order
// the page's region files are numbered, plus the lines drawn over them. It is data both programs
// read: the asset generator draws a page's outline and region pictures from it, and the coloring
// book places each region picture by the box this file computes from the same shape, so every
// region sits over its place in the outline.
//
// Coordinates are those of the page's outline picture: pixels from its bottom-left corner, y up.
#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace coloring {

// A shape flattened into points: a closed outline, or an open line.
using Path = std::vector<eng::Vec2>;

Path circle(eng::Vec2 centre, double r);
// An ellipse turned clockwise by `degrees` about its centre.
Path ellipse(eng::Vec2 centre, double rx, double ry, double degrees = 0);
// A rectangle with rounded corners, `w` x `h` about its centre.
Path roundRect(eng::Vec2 centre, double w, double h, double radius);
// A polygon with its corners rounded by `radius` (0: sharp).
Path polygon(const std::vector<eng::Vec2>& corners, double radius = 0);
// The smooth closed curve through the points (a Catmull-Rom spline; `tension` 1 is the usual bend).
Path blob(const std::vector<eng::Vec2>& through, double tension = 1);
// The smooth open curve through the points, for lines.
Path curve(const std::vector<eng::Vec2>& through, double tension = 1);
// An arc of the circle about `centre`, from `fromDegrees` to `toDegrees` (anticlockwise from +x).
Path arc(eng::Vec2 centre, double r, double fromDegrees, double toDegrees);

// The same path mirrored about the vertical line x = `aboutX`, moved, or turned clockwise about a point.
Path mirrored(const Path& p, double aboutX);
Path moved(const Path& p, eng::Vec2 by);
Path turned(const Path& p, eng::Vec2 about, double degrees);
// A closed outline drawn as a line (its first point repeated at the end), for rings and loops.
Path loop(const Path& p);

// One region: its shape (filled in its picture and outlined in the outline picture), the lines
// drawn over it and the marks filled in the line colour over it (pupils, a nose); regions drawn
// later cover all three.
struct Region {
    Path shape;
    std::vector<Path> lines;
    std::vector<Path> marks;
};

struct PageArt {
    eng::Size size;                // of the outline picture
    std::vector<Region> regions;   // by file number: regions[0] is "1.png"
    std::vector<Path> lines;       // drawn over everything
    double lineWidth = 9;          // of outlines and lines, in pixels
};

// Where a region picture goes: its centre (whole numbers, in the outline picture's space) and its
// size (whole, even pixels), the box of its shape with a margin for the edge's smoothing.
struct RegionBox {
    eng::Vec2 centre;
    eng::Size size;
};
RegionBox regionBox(const Path& shape);

// The drawing of a page folder (1 .. 33), built once; null for a folder without one.
const PageArt* pageArt(int folder);

}  // namespace coloring
