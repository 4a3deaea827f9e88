// The costume family's looks: what each member wears in the human family (theme 0) and in every
// dressed-up theme (13, 15 to 19, 23 to 30). The family model (draw/family_kit.h) draws the
// members; a look gives the colours, fabrics and the theme's own pieces. The looks live in
// puppets_costume_*.cpp, a group of themes per file; puppets_costume.cpp draws every puppet's
// pictures and finger puppets from them, and host_figures.cpp the brother and sister who host the
// mini-games.
#pragma once

#include "characters/PuppetRig.h"
#include "characters/rigs/layouts.h"
#include "draw/family_kit.h"

namespace rig {
// The skeleton of a costume-family puppet: landmark name -> rectangle (position its centre, size
// its extent; a point has size 0). Defined beside the layout its boxes are cut from.
Boxes costumeSkeleton(int theme, int member, Fit fit);
}  // namespace rig

namespace artgen::costume {

// A member's skeleton from the art layout (the puppet's, or the member's own build for the finger
// pictures and the hosts); throws std::runtime_error if the layout has none.
family::Figure figureOf(int theme, int member, rig::Fit fit = rig::Fit::Puzzle);

// The themes drawn here, in the order of the theme table.
constexpr int kThemes[] = {0, 13, 15, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 30};

// The finger puppets' size, the same for every member of every theme.
constexpr int kFingerWidth = 190, kFingerHeight = 250;

// A theme's look for a member; false when the theme's costumes are not drawn yet.
bool lookOf(int theme, int member, family::Look& look);

// Per group of themes (a file each).
bool humanLook(int theme, int member, family::Look& look);
bool worldLookA(int theme, int member, family::Look& look);
bool worldLookB(int theme, int member, family::Look& look);

// Shared costume pieces, drawn into a member's skeleton.
namespace piece {
// A shirt collar: two pointed flaps under the chin.
void shirtCollar(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour);
// A round neckline band under the chin.
void roundNeck(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour);
// A standing (mandarin) collar.
void standingCollar(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour);
// A line of buttons down the front, from under the chin to the waist.
void buttons(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour, int count);
// A belt at the top of the trousers, with a buckle.
void belt(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour, Colour buckle);
// A sash round the waist (the top of the trousers or skirt).
void sash(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour, double height);
// A band along the hem of the skirt.
void hemBand(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour, double height,
             const family::Pattern& pattern = {});
// A band along the hem of a tunic (the figure's tail).
void tailBand(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour, double height,
              const family::Pattern& pattern = {});
// A band across the chest of the torso, `at` its height as a fraction from the waist (0) to the
// shoulders (1).
void chestBand(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour, double at, double height,
               const family::Pattern& pattern = {});
// An open vest over the torso.
void vest(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour, const family::Pattern& pattern = {});
// A sash from one shoulder across the chest to the other hip (`fromRight`: from the figure's
// right shoulder).
void diagonalSash(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour, double width, bool fromRight,
                  const family::Pattern& pattern = {});
// A crossed (wrap) collar: two bands meeting in a V under the chin.
void wrapCollar(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour, double width);
// Knotted (frog) buttons down the front.
void frogButtons(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour, int count);
// A neckerchief knotted under the chin.
void neckerchief(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour);
// A string of beads round the neck, or a garland of flowers.
void necklace(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour bead, double size);
void garland(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour petals, Colour heart);
// Round earrings at the ears.
void earrings(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour colour);

// Headwear, fitted into a rectangle of the head's picture (the layout's "hat").
// A hat with a round brim across the bottom of `area` (`brim` of its height) and a crown above,
// `crown` of its width; `dent` puts a crease in the crown's top (a cowboy hat).
void brimHat(Canvas& c, const family::Mark& area, const family::Pen& pen, Colour colour, Colour band, double brim,
             double crown, bool dent, double tilt = 0);
// The crown for a brimmed hat in `area` on this head, as a fraction of the brim's width: at least
// `least`, and wide enough that the head and its hair fit inside it above the brim.
double headCrown(const family::Figure& f, const family::Mark& area, const family::Pen& pen, double least);
// A brimless round cap filling `area` (a kufi, a peci, a tam's band).
void skullCap(Canvas& c, const family::Mark& area, const family::Pen& pen, Colour colour,
              const family::Pattern& pattern = {});
// A knitted tam: a puffed crown over a band.
void tam(Canvas& c, const family::Mark& area, const family::Pen& pen, const std::vector<Colour>& stripes);
// A hood round the face: the hood behind the head, and its fur ruff framing the face.
void hoodBack(Canvas& c, const family::Figure& f, const family::Pen& pen, const family::Mark& area, Colour colour);
void hoodRuff(Canvas& c, const family::Figure& f, const family::Pen& pen, const family::Mark& area, Colour fur);
// A hair bun on the crown, with flowers or a pin.
void bun(Canvas& c, const family::Figure& f, const family::Pen& pen, Colour hair);
}  // namespace piece

}  // namespace artgen::costume
