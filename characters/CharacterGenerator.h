// CharacterGenerator: builds the animated family puppets and the still finger pictures of any costume
// theme and member, the family's own puppets (each member in the theme that GlobalVar::IDX_FINGER
// holds for it at the call), and the brother and sister host figures. It keeps no state; every call
// builds new nodes with their own actions.
#pragma once

#include <string>
#include <vector>

#include "engine/core/sprite.h"

class CharacterGenerator {
public:
    // A new puppet of `member` 0 (daddy) .. 4 (baby) in costume `theme` 0 .. 30, not yet attached,
    // its parts already moving once it is on stage. The mouth part (tag 2) runs the talking action
    // (action tag 1). A member or theme out of range gives a bare 0 x 0 container.
    eng::SpritePtr puppet(int theme, int member) const;
    // The frames the puppet's mouth part (tag 2) sings with, by shape: closed, half open, open and
    // round ("oo"), each the whole of the part's picture; empty for a puppet whose mouth does not
    // sing (the babies' pacifiers, the robots' light-up smiles) or out of range.
    std::vector<eng::SpriteFrame> mouthShapes(int theme, int member) const;
    // The member's puppet in the theme GlobalVar::IDX_FINGER holds for it now (read once, here).
    eng::SpritePtr getCharacter(int member) const;
    // A still sprite of the member's finger picture in `theme` ("img/finger/<folder>/<member>.png");
    // a member or theme out of range gives a bare 0 x 0 container.
    eng::SpritePtr fingerPuppet(int theme, int member) const;
    // A host figure: 1 the brother, 2 the sister; anything else a bare container.
    eng::SpritePtr getCharacter2(int type) const;

    // Every picture the builds above load (their parts and every frame of their motions), for
    // decoding them before they show: a puppet's, and a host figure's (1 the brother, 2 the sister);
    // empty out of range.
    static std::vector<std::string> puppetPictures(int theme, int member);
    static std::vector<std::string> hostPictures(int type);
};
