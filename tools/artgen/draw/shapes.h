// Path builders for the house style's rounded shapes.
//
// A Shape appends a closed (or, for strokes, open) path to a cairo context in the current user
// space; the paint functions (paint.h) fill, shade and outline it. Shapes are values: build them
// once, transform them, reuse them for fill, clip and outline.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "draw/canvas.h"

namespace artgen {

using Shape = std::function<void(cairo_t*)>;

Shape circle(Vec centre, double radius);
Shape ellipse(Vec centre, double rx, double ry, double degreesClockwise = 0);
Shape roundRect(double x, double y, double w, double h, double radius);
// A smooth closed curve through the points (a closed Catmull-Rom spline); `tension` 1 is the
// usual curve, lower values pull it tighter toward the polygon.
Shape blob(std::vector<Vec> points, double tension = 1);
// A smooth open curve through the points, for strokes (tails, smiles, grass).
Shape curve(std::vector<Vec> points, double tension = 1);
// Appends the open spline through the points to the current path: a line to points[0] (or a
// move, with no current point), then curves through the rest. For building custom outlines.
void splineThrough(cairo_t* cr, const std::vector<Vec>& points, double tension = 1);
// A straight-edged polygon with every corner rounded by `radius`.
Shape roundedPolygon(std::vector<Vec> points, double radius);
// A thick line from a to b with round ends, as a closed shape (limbs, stalks).
Shape capsule(Vec a, Vec b, double radius);
// A heart whose bounding box is centred at `centre`, `size` wide.
Shape heart(Vec centre, double size);

// Several shapes as one path (filled together with the nonzero rule).
Shape group(std::vector<Shape> parts);
Shape translated(Shape s, Vec by);
Shape rotated(Shape s, Vec centre, double degreesClockwise);
Shape scaled(Shape s, Vec centre, double sx, double sy);

}  // namespace artgen
