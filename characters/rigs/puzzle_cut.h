// How a figure puzzle cuts its puppet: the rig parts each piece is made of and the rectangle of the
// puppet's container a piece covers. A body-part piece is the part it names, or, where the rig
// draws that limb in several parts (a baby's leg of thigh, shin and foot), every part whose file
// begins with its name; the head piece is every part the other pieces leave (the head with its
// eyes, mouth and what it wears). A piece of several parts is one picture of the parts composed at
// rest, cut to the whole pixels round their boxes. The rig lays the puzzle puppets out from these
// rectangles, the asset generator draws the pieces and silhouettes by them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/PuppetRig.h"
#include "scenes/layouts/PuzzleLayout.h"

namespace rig {

// The puzzle that pictures the puppet of this theme and member, or null.
const puzzle::Puzzle* puzzleOf(int theme, int member);

// Where the puppet's container lies under the solved figure: the design point of its bottom-left
// corner. The figure's body stands on the container's middle line and its feet on the
// container's floor, so a piece's place in the container is its target less this point.
eng::Vec2 containerOrigin(const puzzle::Puzzle& z);

// Where the centre of the named piece's picture lies in the container when the puzzle of this
// puppet is solved ("head" for the head piece); nothing for a puppet no puzzle pictures or a piece
// the puzzle does not have.
std::optional<eng::Vec2> pieceCentre(int theme, int member, const std::string& part);

// Indices into p.parts of the parts piece `piece` of puzzle `z` is made of, in drawing order;
// empty when the puppet has no such part.
std::vector<int> pieceParts(const Puppet& p, const puzzle::Puzzle& z, int piece);

// Whether the piece is one part of the puppet shown as it is (its picture is the part's own).
bool isOwnPart(const Puppet& p, const puzzle::Puzzle& z, int piece);

// The rectangle of container space a part's picture covers (a nested part's in its parent's).
eng::Rect partArea(const Puppet& p, int part);

// The rectangle a piece covers: its one part's box, or the union of its parts' boxes grown to whole
// pixels.
eng::Rect pieceArea(const Puppet& p, const puzzle::Puzzle& z, int piece);

// The parts in the order the game draws them: by z-order, ties in list order, each nested part
// right after its parent.
std::vector<int> drawingOrder(const Puppet& p);

}  // namespace rig
