/*
 * Plays the finger family song as a timed show and then opens a paged grid where a costume is
 * picked for the next showing. One sequence on the scene node drives the show: its callbacks start
 * each verse and the finale, and finally AnimasiButton, which clears the stage and brings in the
 * thumbnails. GlobalVar::MAIN_SONG chooses the way in (2 skips the show), and
 * GlobalVar::IDX_FINGER carries the chosen themes into the scene that replaces this one. Touches
 * on the scenery run beside the show; each animated prop has a ready flag that is lowered while it
 * is busy.
 */
#include "scenes/SceneMainSong.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/GlobalVar.h"
#include "app/LayoutNodes.h"
#include "app/SceneFactory.h"
#include "app/SceneRegistry.h"
#include "app/SoundSetting.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/services.h"
#include "engine/core/stage.h"
#include "scenes/SceneMenu.h"

using namespace eng;
using namespace song;

namespace {

// The song scene's own timings (the timeline itself is in the description).
constexpr eng::Vec2 kCloudDrift{-4096, 0};
constexpr double kCloudDriftSeconds = 45;
constexpr double kCloudSquash[3] = {0.6, 0.8, 0.4};  // the scale each cloud squashes to
constexpr eng::Vec2 kBirdTurn{-200, 1300};           // where the bird turns back, off the left edge
constexpr double kWingFrameSeconds = 0.1;
constexpr double kGridFlyIn = 2;
constexpr double kSwipe = 40;  // a sideways move beyond this turns the grid's page
// Each verse puppet waits d1 on stage before its here moment and d2 after it.
struct VerseDelays {
    double d1, d2;
};
// Indexed by family member. With the two half-second moves in verse, the first row keeps its
// puppet busy for 0.5 + 4.5 + 3.5 + 0.5 = 9 s; the third comes to 8.8 s.
constexpr VerseDelays kVerseDelays[5] = {{4.5, 3.5}, {4.5, 3.5}, {4.5, 3.3}, {4.3, 3.7}, {4.0, 4.0}};
// A sung syllable shows its mouth for most of its note, then the mouth closes for this long (at
// most this share of the note) before the next, so that even a run of one shape reads as words.
constexpr double kMouthCloses = 0.07, kMouthClosesShare = 0.3;
// The tag of the mouth sprite within a generated puppet, and the tag of the action that moves that
// mouth. Both familyPuppet and sing rely on them to silence a puppet.
constexpr int kMouthTag = 2, kTalkingActionTag = 1;

// A wing beat: the frames in beat order, each the whole picture at the sprite's size.
ActionPtr wings(const char* const (&files)[4], Size size) {
    std::vector<SpriteFrame> frames;
    for (int i : kWingBeat) frames.push_back(SpriteFrame::fromFile(files[i], Rect(0, 0, size.width, size.height)));
    return act::animate(frames, kWingFrameSeconds);
}

}  // namespace

ScenePtr SceneMainSong::createScene() { return createSceneOf<SceneMainSong>("SceneMainSong"); }

// initSrc has to come before buildHand, which reads the finger pictures it stores, and the stage,
// thumbnails and buttons must exist before AnimasiButton can run at the end.
bool SceneMainSong::init() {
    if (!Layer::init()) return false;
    gridOpen_ = gridTouch_ = pressed_ = false;
    initSrc();
    buildButtons();
    buildThumbnails();
    buildStage();
    buildHand();

    touchEnabled_ = false;
    auto listener = TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](const Touch& t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](const Touch& t) { onTouchEnded(t); };
    addTouchListener(listener);

    opening();
    // With 2 the show is skipped and the grid opens at once over the music already playing;
    // AnimasiButton sets the value back to 0.
    if (GlobalVar::MAIN_SONG == 2) AnimasiButton();
    else startAnimation();
    // This does not undo AnimasiButton: it allows paging from an action that fires kGridFlyIn
    // seconds later.
    pagingEnabled_ = false;
    page_ = 0;
    return true;
}

void SceneMainSong::initSrc() {
    cloudReady_ = treeReady_ = flowerReady_ = birdReady_ = beeReady_ = true;
    // The table is flat, theme by theme: with five members, theme 3 and member 2 land at 3 * 5 + 2
    // = 17. fingerPicture uses the same formula.
    for (int t = 0; t < themes::kThemeCount; ++t)
        for (int m = 0; m < themes::kMemberCount; ++m) fingerPictures_[t * themes::kMemberCount + m] = themes::fingerPicture(t, m);
}

const std::string& SceneMainSong::fingerPicture(int theme, int member) const {
    // A theme outside the table shows the human family's finger rather than reading past it.
    if (!themes::isTheme(theme)) theme = 0;
    // Only the theme is checked above; `member` must be 0 to 4.
    return fingerPictures_[theme * themes::kMemberCount + member];
}

// Building -------------------------------------------------------------------------------------------

void SceneMainSong::buildButtons() {
    auto cb = [this](Button* b) { defaultButtonCallback(b); };
    home_ = makeButton(kHome, cb);
    gridButton_ = makeButton(kGridButton, cb);
    previousPage_ = makeButton(kPreviousPage, cb);
    nextPage_ = makeButton(kNextPage, cb);
    addChild(ButtonGroup::create({home_, gridButton_, previousPage_, nextPage_}), BUTTONS_Z);
}

// thumbnailThemes_ remembers which theme each slot shows, so that onTouchEnded can turn a pressed
// slot back into a theme.
void SceneMainSong::buildThumbnails() {
    for (int i = 0; i < kThumbnails; ++i) {
        thumbnailThemes_[i] = themes::kGridThemes[i];
        thumbnails_[i] = addSprite(*this, song::thumbnail(i), themes::gridThumbnailPicture(thumbnailThemes_[i]));
    }
}

void SceneMainSong::buildStage() {
    for (int i = 0; i < STAGE_SPRITES; ++i) stage_[i] = addSprite(*this, kStage[i]);
    // The drift is relative, so each round has to end by placing the cloud back at its start;
    // otherwise it would move further away with every repeat. The actions run on the clouds
    // themselves and survive the scene's stopAllActions.
    for (int i = 0; i < 3; ++i)
        cloud(i)->runAction(act::repeatForever(
            act::sequence({act::moveBy(kCloudDriftSeconds, kCloudDrift), act::place(kStage[CLOUD1 + i].position)})));
}

// Each finger takes its own member's theme from IDX_FINGER, so the hand can mix costumes. here and
// animAll look the fingers up by member number, so their tags must be 0 to 4.
void SceneMainSong::buildHand() {
    hand_ = makeSprite(kHand);
    for (int m = 0; m < themes::kMemberCount; ++m) addSprite(*hand_, kFingers[m], fingerPicture(GlobalVar::IDX_FINGER[m], m));
    addChild(hand_, kHand.z, kHand.tag);
}

// The show -------------------------------------------------------------------------------------------

void SceneMainSong::closing() const { stopBackgroundMusic(); }

void SceneMainSong::startAnimation() {
    if (auto* a = services().audio) {
        a->stopBackgroundMusic();
        a->setBackgroundMusicVolume(kSongVolume);
        a->playBackgroundMusic(kSong, false);
    }
    // The delays add up: the second verse starts at kIntroSeconds + kVerseSeconds and the finale
    // at kIntroSeconds + 5 * kVerseSeconds. The prefetch splits the ending in two without
    // lengthening it, which needs kEndingSeconds to be at least kGridPrefetchLead. The sequence
    // belongs to the scene node, so stopAllActions on the scene ends the show.
    runAction(act::sequence({
        act::delay(kIntroSeconds), act::callFunc([this] { animDaddy(); }),
        act::delay(kVerseSeconds), act::callFunc([this] { animMommy(); }),
        act::delay(kVerseSeconds), act::callFunc([this] { animBrother(); }),
        act::delay(kVerseSeconds), act::callFunc([this] { animSister(); }),
        act::delay(kVerseSeconds), act::callFunc([this] { animBaby(); }),
        act::delay(kVerseSeconds), act::callFunc([this] { animAll(); }),
        act::delay(kEndingSeconds - kGridPrefetchLead), act::callFunc([this] { prefetchGrid(); }),
        act::delay(kGridPrefetchLead), act::callFunc([this] { AnimasiButton(); }),
    }));
    // The family on stage, silent, swaying, until the first verse.
    for (int m = 0; m < themes::kMemberCount; ++m) {
        auto p = familyPuppet(m, {kFamilyX[m], kIntroBelow});
        // Half a second up, 8 s of swaying and half a second down make 9 s. The puppets stay below
        // as children afterwards, until the first verse removes them by tag.
        p->runAction(act::sequence({act::moveTo(0.5, {kFamilyX[m], kIntroStand}), familySway(), act::moveBy(0.5, {0, -1400})}));
        addChild(p);
    }
}

// Returns a puppet not yet added to the scene, tagged with its member number. The anchor at the
// bottom centre makes familySway rock it about its feet. Its talking is stopped because the family
// stands silent.
SpritePtr SceneMainSong::familyPuppet(int member, Vec2 start) {
    auto p = generator_.getCharacter(member);
    if (Node* mouth = p->getChildByTag(kMouthTag)) mouth->stopActionByTag(kTalkingActionTag);
    p->setTag(member);
    p->setAnchorPoint({0.5, 0});
    p->setScale(kFamilyScale);
    p->setPosition(start);
    return p;
}

// The puppet's mouth follows the singing: each syllable's shape from its note's beat, closed in
// the rests. It replaces the puppet's own talking (and, like it, stops by the talking tag); a
// puppet whose mouth does not sing keeps what its rig gives it.
void SceneMainSong::sing(Node& puppet, int member, std::initializer_list<MouthLine> lines) const {
    auto* mouth = dynamic_cast<Sprite*>(puppet.getChildByTag(kMouthTag));
    const std::vector<SpriteFrame> shapes = generator_.mouthShapes(GlobalVar::IDX_FINGER[member], member);
    // The shapes are indexed by Mouth value below, so a set of any other size cannot be used.
    if (!mouth || shapes.size() != MOUTH_SHAPES) return;
    mouth->stopActionByTag(kTalkingActionTag);
    mouth->setSpriteFrame(shapes[CLOSED]);
    auto show = [mouth, shapes](Mouth m) { return act::callFunc([mouth, frame = shapes[m]] { mouth->setSpriteFrame(frame); }); };
    std::vector<ActionPtr> steps;
    double now = 0;
    for (const MouthLine& line : lines) {
        // Only gaps between lines become waits, so the lines must come in time order and must not
        // overlap.
        if (line.at > now) steps.push_back(act::delay(line.at - now));
        now = line.at;
        for (int i = 0; i < line.count; ++i) {
            const Syllable& s = line.syllables[i];
            const double length = s.eighths * kEighth;
            // A note of 0.4 s closes for min(0.07, 0.12) = 0.07 s and is open for 0.33 s; a note
            // of 0.2 s closes for 0.06 s. Either way the steps add up to the note's length, which
            // keeps the mouth in time with the song. A CLOSED syllable is a rest, shut for its
            // whole length.
            const double closes = s.mouth == CLOSED ? length : std::min(kMouthCloses, length * kMouthClosesShare);
            if (s.mouth != CLOSED) steps.push_back(act::sequence({show(s.mouth), act::delay(length - closes)}));
            steps.push_back(act::sequence({show(CLOSED), act::delay(closes)}));
            now += length;
        }
    }
    auto singing = act::sequence(steps);
    singing->setTag(kTalkingActionTag);
    mouth->runAction(singing);
}

// The turns 10, -20, 20, -20 and 10 sum to 0, so the node ends upright after 8 s.
ActionPtr SceneMainSong::familySway() const {
    return act::sequence({act::rotateBy(1, 10), act::rotateBy(2, -20), act::rotateBy(2, 20), act::rotateBy(2, -20),
                          act::rotateBy(1, 10)});
}

// getChildByTag gives one child at a time, so this repeats until none with the tag is left.
void SceneMainSong::removeChildrenTagged(int tag) {
    while (Node* n = getChildByTag(tag)) n->removeFromParent();
}

// Keeps a single lyric line on screen. The row has to carry LINE_TAG, or the next call could not
// find the sprite to remove it; animAll also fetches its line by that tag.
void SceneMainSong::showLine(const layout::Sprite& row) {
    removeChildrenTagged(LINE_TAG);
    addSprite(*this, row);
}

void SceneMainSong::verse(int member) {
    if (member == themes::DADDY) {
        // One child of each tag 0 to 4: the intro family (drawn before the hand, which is tagged 2 too).
        for (int tag = 0; tag < themes::kMemberCount; ++tag)
            if (Node* n = getChildByTag(tag)) n->removeFromParent();
    } else {
        if (Node* n = getChildByTag(LINE_TAG)) n->removeFromParent();
        if (Node* n = getChildByTag(VERSE_PUPPET_TAG)) n->removeFromParent();
    }
    // reactPuppet reads this to choose the dance for a tapped puppet.
    verseMember_ = member;
    showLine(kVerseLines[member]);

    auto puppet = generator_.getCharacter(member);
    const Question asked = question(member);
    // sing turns the syllables into actions before it returns, so the pointers into `asked` need
    // not outlive this call. The answer begins kAnswerAfter seconds into the verse, whatever the
    // question's length.
    sing(*puppet, member, {{0, asked.syllables, int(std::size(asked.syllables))}, {kAnswerAfter, kAnswer, int(std::size(kAnswer))}});
    puppet->setTag(VERSE_PUPPET_TAG);
    puppet->setAnchorPoint({0.5, 0});
    puppet->setPosition(kVerseStart);
    void (SceneMainSong::*hereOf[5])() = {&SceneMainSong::animDaddyHere, &SceneMainSong::animMommyHere,
                                          &SceneMainSong::animBrotherHere, &SceneMainSong::animSisterHere,
                                          &SceneMainSong::animBabyHere};
    auto hereCall = hereOf[member];
    // The puppet can be tapped once it has arrived on stage. After going back to its start it
    // stays a child of the scene; the next verse or AnimasiButton removes it.
    puppet->runAction(act::sequence({
        act::moveTo(0.5, kVerseStage),
        act::callFunc([this] { bTouchF(); }),
        act::delay(kVerseDelays[member].d1),
        act::callFunc([this, hereCall] { (this->*hereCall)(); }),
        act::delay(kVerseDelays[member].d2),
        act::moveTo(0.5, kVerseStart),
    }));
    addChild(puppet);
}

// Shows the hand with one finger up. It grows from scale 0, turns by 10, -20 and 10 degrees, which
// sum to 0, and shrinks away again, ready for the next verse: 4.6 s in all, or 4.2 s for the baby.
void SceneMainSong::here(int member) {
    showLine(kHereLine);
    for (int m = 0; m < themes::kMemberCount; ++m) hand_->getChildByTag(m)->setVisible(m == member);
    const double wiggle = member == themes::BABY ? 1.6 : 2.0;
    hand_->runAction(act::sequence({act::easeBackOut(act::scaleTo(0.5, 1)), act::rotateBy(0.8, 10),
                                    act::rotateBy(wiggle, -20), act::rotateBy(0.8, 10),
                                    act::easeBackIn(act::scaleTo(0.5, 0))}));
}

void SceneMainSong::animAll() {
    // here left just one finger visible, so all five are turned on again.
    for (int m = 0; m < themes::kMemberCount; ++m) hand_->getChildByTag(m)->setVisible(true);
    showLine(kEndLine);
    // The fade's 3 s are taken off the delay, so the coda line appears kCodaAfter seconds after
    // this call; kCodaAfter must therefore be at least 3.
    getChildByTag(LINE_TAG)->runAction(
        act::sequence({act::fadeIn(3), act::delay(kCodaAfter - 3), act::callFunc([this] { showLine(kCodaLine); })}));
    hand_->setScale(0);
    hand_->setPosition(kHandInEnding);
    hand_->runAction(act::sequence({act::delay(0.5), act::easeBackOut(act::scaleTo(0.5, kHandScaleInEnding)), familySway(),
                                    act::easeBackIn(act::scaleTo(0.5, 0))}));
    // The finale family uses the member tags again. Unlike the intro family, these puppets remove
    // themselves, after 9 s.
    for (int m = 0; m < themes::kMemberCount; ++m) {
        auto p = familyPuppet(m, {kFamilyX[m], kFinaleBelow});
        p->runAction(act::sequence({act::moveTo(0.5, {kFamilyX[m], kFinaleStand}), familySway(), act::moveBy(0.5, {0, -1400}),
                                    act::removeSelf()}));
        addChild(p);
    }
}

// Called kGridPrefetchLead seconds before the grid opens at the song's end. When the grid is
// opened earlier, this step is skipped.
void SceneMainSong::prefetchGrid() const {
    std::vector<std::string> paths(kGridPictures.begin(), kGridPictures.end());
    for (const auto& t : thumbnails_) paths.push_back(t->getSpriteFrame().path);
    prefetchPictures(paths);
}

// Reached at the end of the song, from init when MAIN_SONG is 2, and from the grid button in
// mid-show, so it must cope with any point of the timeline.
void SceneMainSong::AnimasiButton() {
    if (GlobalVar::MAIN_SONG == 2) {
        GlobalVar::MAIN_SONG = 0;  // the music that was playing goes on
    } else {
        stopBackgroundMusic();
        if (isSoundOn()) playBackgroundLoop();
    }
    gridOpen_ = true;
    for (int tag : {int(LINE_TAG), int(VERSE_PUPPET_TAG), int(HAND_TAG), 0, 3, 4}) removeChildrenTagged(tag);
    // The show's puppets, hand and lines are gone for good: their pictures go with them.
    Stage::getInstance()->requestRelease();
    if (GlobalVar::MAIN_SONG == 0) gridButton_->setVisible(false);
    // Ends the show's sequence on the scene node. Without this, opening the grid in mid-song would
    // let later verses bring puppets on over the thumbnails.
    stopAllActions();
    showLine(kGridTitle);
    for (int i = 0; i < kThumbnails; ++i) {
        thumbnails_[i]->setVisible(true);
        thumbnails_[i]->runAction(act::moveTo(kGridFlyIn, gridPosition(i)));
    }
    // Paging is allowed only after the thumbnails have landed, because page turns are relative
    // moves and would mix with the flight to gridPosition.
    nextPage_->runAction(act::sequence({act::delay(kGridFlyIn), act::show(), act::callFunc([this] { pagingEnabled_ = true; })}));
}

// Band i starts i/7 s late and lasts 4 s, so band 3 runs from about 0.43 s to 4.43 s. A band below
// 7 is gone before the 5 s that the tapped cloud waits before calling bCloudF.
void SceneMainSong::animasiRainbow() {
    for (int i = 0; i < kRainbowBands; ++i)
        stage(StageSprite(RAINBOW1 + i))->runAction(act::sequence({act::delay(i / 7.0), act::fadeIn(1), act::delay(2), act::fadeOut(1)}));
}

// Touches --------------------------------------------------------------------------------------------

bool SceneMainSong::onTouchBegan(const Touch& t) {
    const Vec2 p = t.getLocation();
    addChild(GlobalVar::particleEffect(p, 1), PARTICLES_Z);

    // The blocks below do not exclude each other: one touch can press a thumbnail and also set off
    // scenery behind it.
    if (gridOpen_) {
        gridTouch_ = true;
        touchStart_ = p;
        for (int i = 0; i < kThumbnails; ++i)
            if (thumbnails_[i]->getBoundingBox().containsPoint(p)) {
                selected_ = i;
                pressed_ = true;
                thumbnails_[i]->setColor(kPressedTintGrey);
            }
    }
    if (touchEnabled_) {
        Node* puppet = getChildByTag(VERSE_PUPPET_TAG);
        if (puppet && puppet->getBoundingBox().containsPoint(p)) {
            touchEnabled_ = false;
            reactPuppet(puppet);
        }
    }
    if (cloudReady_) {
        for (int i = 0; i < 3; ++i) {
            if (!cloud(i)->getBoundingBox().containsPoint(p)) continue;
            cloudReady_ = false;
            prefetchPictures(kRainbowPictures);
            // The scale returns to the layout's own value, not to 1, and the drift goes on
            // meanwhile since it changes only the position. The rainbow starts after the 0.4 s
            // squash.
            cloud(i)->runAction(act::sequence({act::scaleTo(0.2, kCloudSquash[i]), act::scaleTo(0.2, kStage[CLOUD1 + i].scale),
                                                 act::callFunc([this] { animasiRainbow(); }), act::delay(5),
                                                 act::callFunc([this] { bCloudF(); })}));
            break;
        }
    }
    if (treeReady_) {
        if (stage(TREE1)->getBoundingBox().containsPoint(p) || stage(TREE2)->getBoundingBox().containsPoint(p) ||
            stage(TREE3)->getBoundingBox().containsPoint(p)) {
            treeReady_ = false;
            shakeTrees();
            // The exact comparison works because flyBird ends with a moveTo to this same position;
            // a bird in flight or in mid-hop is not sent off again.
            if (stage(BIRD)->getPosition() == kStage[BIRD].position) flyBird();
        } else if (birdReady_ && stage(BIRD)->getBoundingBox().containsPoint(p)) {
            birdReady_ = false;
            stage(BIRD)->runAction(act::sequence({act::jumpBy(0.6, {0, 0}, 150, 1), act::callFunc([this] { bBirdF(); })}));
        }
    }
    if (flowerReady_ && stage(FLOWER)->getBoundingBox().containsPoint(p)) {
        flowerReady_ = false;
        stage(FLOWER)->runAction(act::sequence({act::rotateBy(0.8, -20), act::rotateBy(1.2, 30), act::rotateBy(1.2, -30),
                                          act::rotateBy(0.8, 20)}));
        visitBee();
    }
    Sprite* bee = stage(BEE);
    if (beeReady_ && bee->getBoundingBox().containsPoint(p)) {
        if (bee->isFlippedX()) {
            sendBeeHome();
        } else {
            beeReady_ = false;
            bee->runAction(act::sequence({act::jumpBy(0.6, {0, 0}, 150, 1), act::callFunc([this] { bBeeF(); })}));
        }
    }
    return true;
}

// The dance runs alongside the verse's own sequence, so its turns and jumps sum to zero and leave
// the puppet in place: the brother's are -100 + 200 - 100 and the baby's 80 + 80 - 80 - 80.
void SceneMainSong::reactPuppet(Node* puppet) {
    ActionPtr dance;
    switch (verseMember_) {
    case themes::DADDY: dance = act::sequence({act::rotateBy(0.5, -10), act::rotateBy(1, 20), act::rotateBy(0.5, -10)}); break;
    case themes::MOMMY: dance = act::sequence({act::rotateBy(0.5, 10), act::rotateBy(1, -20), act::rotateBy(0.5, 10)}); break;
    case themes::BROTHER:
        dance = act::sequence({act::spawn({act::rotateBy(0.5, 10), act::jumpBy(0.5, {-100, 0}, 120, 1)}),
                               act::spawn({act::rotateBy(0.5, -20), act::jumpBy(0.5, {200, 0}, 120, 1)}),
                               act::spawn({act::rotateBy(0.5, 10), act::jumpBy(0.5, {-100, 0}, 120, 1)})});
        break;
    case themes::SISTER:
        dance = act::sequence({act::spawn({act::jumpBy(1, {0, 0}, 120, 1),
                                           act::sequence({act::rotateBy(0.5, -10), act::rotateBy(0.5, 10)})}),
                               act::spawn({act::jumpBy(1, {0, 0}, 120, 1),
                                           act::sequence({act::rotateBy(0.5, 10), act::rotateBy(0.5, -10)})})});
        break;
    default:
        dance = act::sequence({act::jumpBy(0.6, {80, 0}, 50, 1), act::jumpBy(0.6, {80, 0}, 50, 1), act::delay(0.5),
                               act::jumpBy(0.6, {-80, 0}, 50, 1), act::jumpBy(0.6, {-80, 0}, 50, 1)});
        break;
    }
    puppet->runAction(act::sequence({dance, act::callFunc([this] { bTouchF(); })}));
}

// Each shake is four rounds of 0.4 s, out and back, so a tree ends where it began after 1.6 s. All
// three take equally long, so one callback on the third is enough.
void SceneMainSong::shakeTrees() {
    auto shake = [](Vec2 d) { return act::repeat(act::sequence({act::moveBy(0.2, d), act::moveBy(0.2, -d)}), 4); };
    stage(TREE1)->runAction(shake({20, 0}));
    stage(TREE2)->runAction(shake({0, 10}));
    stage(TREE3)->runAction(act::sequence({shake({-20, 0}), act::callFunc([this] { bTreeF(); })}));
}

void SceneMainSong::flyBird() {
    Sprite* bird = stage(BIRD);
    const Size size = bird->getContentSize();
    // Twenty wing beats in 12 s fit a beat of 0.6 s, or six frames of 0.1 s. The bee's 10 beats in
    // 6 s and 3 in 1.8 s follow the same rate.
    bird->runAction(act::sequence({
        act::spawn({act::moveTo(12, kBirdTurn), act::repeat(wings(kBirdFrames, size), 20)}),
        act::flipX(true),
        act::spawn({act::moveTo(12, kStage[BIRD].position), act::repeat(wings(kBirdFrames, size), 20)}),
        act::flipX(false),
    }));
}

void SceneMainSong::visitBee() {
    Sprite* bee = stage(BEE);
    const Size size = bee->getContentSize();
    // After the last jump the bee is put home at once, without a flight back. The whole visit
    // takes 6 + 2 + 1.8 = 9.8 s before bFloerF is called.
    bee->runAction(act::sequence({
        act::spawn({act::moveTo(6, kBeeAtFlower), act::repeat(wings(kBeeFrames, size), 10)}),
        act::delay(2),
        act::spawn({act::jumpBy(1.8, {500, 200}, 100, 1), act::repeat(wings(kBeeFrames, size), 3)}),
        act::place(kStage[BEE].position),
        act::callFunc([this] { bFloerF(); }),
    }));
}

void SceneMainSong::sendBeeHome() {
    Sprite* bee = stage(BEE);
    const Vec2 home = kStage[BEE].position;
    bee->setFlippedX(false);
    // This also drops a visit in progress together with its closing bFloerF, which is why the
    // sequence below calls bFloerF itself.
    bee->stopAllActions();
    // Six seconds from the flower, and as much less as the bee is nearer home.
    const double d = (home.y - bee->getPositionY()) / (home.y - kBeeAtFlower.y);
    // At the flower d is 1, giving 6 s and 10 wing beats; at half the height d is 0.5, giving 3 s
    // and 5 beats. The beat count is cut to a whole number.
    bee->runAction(act::sequence({
        act::spawn({act::moveTo(6 * d, home),
                    act::repeat(wings(kBeeFrames, bee->getContentSize()), static_cast<unsigned>(10 * d))}),
        act::flipX(true),
        act::callFunc([this] { bFloerF(); }),
    }));
}

void SceneMainSong::onTouchMoved(const Touch& t) {
    if (!gridTouch_) return;
    // Positive when the finger has moved left: from x = 900 to 850, dx is 50, which exceeds 40 and
    // turns to the next page. Clearing gridTouch_ limits a touch to one turn and keeps its release
    // from choosing a costume.
    const double dx = touchStart_.x - t.getLocation().x;
    if (dx > kSwipe && pagingEnabled_) {
        gridTouch_ = false;
        if (page_ < 2) nextPage();
    } else if (dx < -kSwipe && pagingEnabled_) {
        gridTouch_ = false;
        if (page_ > 0) previousPage();
    }
    // Checked in the same call as the turn, since later moves return early once gridTouch_ is
    // down. It also cancels the press while paging is not yet allowed.
    if (pressed_ && (dx > kSwipe || dx < -kSwipe)) {
        thumbnails_[selected_]->setColor(Color3B::white());
        pressed_ = false;
    }
}

void SceneMainSong::onTouchEnded(const Touch&) {
    if (!gridTouch_) return;
    gridTouch_ = false;
    if (!pressed_) return;
    pressed_ = false;
    // All five members get the same costume. The new scene reads these values as it builds its
    // hand and puppets.
    for (int& theme : GlobalVar::IDX_FINGER) theme = thumbnailThemes_[selected_];
    Stage::getInstance()->replaceScene(createScene(), 0.5);
}

// page_ changes at once, but the arrows change after the 1 s slide: the next arrow goes on page 2,
// the last, and the previous arrow appears. previousPage mirrors this at page 0.
void SceneMainSong::nextPage() {
    ++page_;
    for (auto& th : thumbnails_) th->runAction(act::moveBy(1, {-kPageWidth, 0}));
    previousPage_->runAction(act::sequence({act::delay(1), act::callFunc([this] {
                                                if (page_ == 2) nextPage_->setVisible(false);
                                                if (!previousPage_->isVisible()) previousPage_->setVisible(true);
                                                pagingEnabled_ = true;
                                            })}));
}

void SceneMainSong::previousPage() {
    --page_;
    for (auto& th : thumbnails_) th->runAction(act::moveBy(1, {kPageWidth, 0}));
    previousPage_->runAction(act::sequence({act::delay(1), act::callFunc([this] {
                                                if (page_ == 0) previousPage_->setVisible(false);
                                                if (!nextPage_->isVisible()) nextPage_->setVisible(true);
                                                pagingEnabled_ = true;
                                            })}));
}

// Buttons --------------------------------------------------------------------------------------------

void SceneMainSong::defaultButtonCallback(Button* sender) {
    sTouch();
    if (sender == home_.get()) {
        closing();
        Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.2);
    } else if (sender == gridButton_.get()) {
        // With MAIN_SONG at 1 this button leads to ScenePlay instead of the grid; if no scene
        // comes back for that name, nothing happens and the music plays on.
        if (GlobalVar::MAIN_SONG != 1) {
            AnimasiButton();
        } else if (auto builder = createSceneByName("ScenePlay")) {
            closing();
            Stage::getInstance()->replaceScene(builder, 0.5);
        }
    } else if (sender == previousPage_.get()) {
        // The same limits as for swipes keep page_ within 0 to 2.
        if (pagingEnabled_ && page_ >= 1) previousPage();
    } else if (sender == nextPage_.get()) {
        if (pagingEnabled_ && page_ <= 1) nextPage();
    }
}
