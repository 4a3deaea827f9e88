// The title screen's art against the screen it is shown on: apples hanging inside their canopies,
// touch boxes without big empty margins, nothing cut off where it shows, the balloon's envelope
// behind the play button and its note, the snail peeking out of the bushes; the menu's effects
// short and at the effect level; and the background music looping seamlessly, the loop kit's
// notation and fold included.
#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "framework/registry.h"
#include "scenes/layouts/MenuLayout.h"
#include "sound/loudness.h"
#include "sound/mp3.h"
#include "sound/music_kit.h"
#include "sound/synth.h"

namespace artgen {
// The menu music's score (assets/menu_music.cpp), for its bar grid and its rendered loop.
Arrangement titleMusicScore();
}  // namespace artgen

using namespace artgen;
using namespace menu;

namespace {

constexpr int kScreenW = 2048, kScreenH = 1536;

bool ours(const std::string& path) {
    static const std::set<std::string> sounds = {"snd/apple.mp3", "snd/apple2.mp3", "snd/tree.mp3",
                                                 "snd/snail.mp3", "snd/backsound.mp3"};
    return (path.rfind("img/ui/menu/", 0) == 0 && path != "img/ui/menu/bg.png") ||
           path.rfind("img/ui/snail/", 0) == 0 || sounds.count(path);
}

// A picture as the scene places it: the alpha at a screen point.
struct Placed {
    std::unique_ptr<Canvas> pic;
    eng::Vec2 at;
    eng::Vec2 anchor{0.5, 0.5};
    double left() const { return at.x - pic->width() * anchor.x; }
    double bottom() const { return at.y - pic->height() * anchor.y; }
    int alpha(double x, double y) const { return pic->alphaAt(int(std::floor(x - left())), int(std::floor(y - bottom()))); }
};

// The menu's pictures and sounds, made in memory by their generators.
class MenuArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        files_ = std::make_unique<std::map<std::string, Bytes>>();
        std::vector<std::future<Output>> running;
        for (const Job& job : allAssets().jobs()) {
            if (!ours(job.paths.front())) continue;
            running.push_back(std::async(std::launch::async, [&job] {
                Output out;
                job.make(out);
                return out;
            }));
        }
        for (auto& r : running) {
            const Output out = r.get();
            for (const auto& [path, bytes] : out.files()) (*files_)[path] = bytes;
        }
    }
    static void TearDownTestSuite() { files_.reset(); }

    static std::unique_ptr<Canvas> picture(const std::string& path) {
        const auto it = files_->find(path);
        if (it == files_->end()) throw std::runtime_error(path + " was not generated");
        return Canvas::fromPng(it->second);
    }
    // A picture where the menu scene places it.
    static Placed placed(const layout::Sprite& p) { return {picture(p.picture), p.position, p.anchor}; }
    static Sound sound(const std::string& path) {
        const auto it = files_->find(path);
        if (it == files_->end()) throw std::runtime_error(path + " was not generated");
        return decodeMp3(it->second);
    }

    // The music's score, for its bar grid and its loop as rendered before encoding.
    static const Arrangement& score() {
        static const Arrangement made = titleMusicScore();
        return made;
    }

    static std::unique_ptr<std::map<std::string, Bytes>> files_;
};
std::unique_ptr<std::map<std::string, Bytes>> MenuArt::files_;

struct Box {
    int x0, y0, x1, y1;  // inclusive pixel bounds; x1 < x0 when empty
};

// Bounds of the pixels at least `threshold` opaque, within the part of the picture on screen.
Box opaqueBox(const Placed& p, int threshold = 16) {
    Box b{1 << 30, 1 << 30, -1, -1};
    for (int y = 0; y < p.pic->height(); ++y)
        for (int x = 0; x < p.pic->width(); ++x) {
            const double sx = p.left() + x, sy = p.bottom() + y;
            if (sx < 0 || sy < 0 || sx >= kScreenW || sy >= kScreenH) continue;
            if (p.pic->alphaAt(x, y) < threshold) continue;
            b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x),
            b.y1 = std::max(b.y1, y);
        }
    return b;
}

// Border pixels with ink on them that land on screen at or above `hiddenBelow` (a picture's
// content cut by its own edge shows there as a straight line).
int visibleCuts(const Placed& p, double hiddenBelow = -1e9) {
    const int w = p.pic->width(), h = p.pic->height();
    int cuts = 0;
    auto check = [&](int x, int y) {
        if (p.pic->alphaAt(x, y) <= 8) return;
        const double sx = p.left() + x, sy = p.bottom() + y;
        // Pixels on the screen's own edge continue beyond it, as if the world went on.
        if (sx < 1 || sy < 1 || sx >= kScreenW - 1 || sy >= kScreenH - 1 || sy < hiddenBelow) return;
        ++cuts;
    };
    for (int x = 0; x < w; ++x) check(x, 0), check(x, h - 1);
    for (int y = 0; y < h; ++y) check(0, y), check(w - 1, y);
    return cuts;
}

int differingPixels(const Canvas& a, const Canvas& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += std::abs(a.alphaAt(x, y) - b.alphaAt(x, y)) > 64;
    return n;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pictures

TEST_F(MenuArt, PicturesAreTheSizesTheScreenIsLaidOutFor) {
    const struct {
        const char* path;
        int w, h, tolerance;
    } sizes[] = {
        {"img/ui/menu/cloud1.png", 450, 230, 40},  {"img/ui/menu/cloud2.png", 380, 200, 40},
        {"img/ui/menu/apple.png", 90, 95, 10},     {"img/ui/menu/brick.png", 2048, 260, 30},
        {"img/ui/menu/title/title.png", 1100, 230, 60},
        {"img/ui/menu/title/button_play.png", 230, 230, 20},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.path);
        const auto pic = picture(s.path);
        EXPECT_NEAR(pic->width(), s.w, s.tolerance);
        EXPECT_NEAR(pic->height(), s.h, s.tolerance);
    }
    // The balloon hangs from its bottom centre, and the play button sits on that centre line.
    EXPECT_EQ(picture(kScenery[BALLOON].picture)->width(), int(2 * kPlayButton.position.x));
    // The wall spans the screen.
    EXPECT_GE(picture(kScenery[BRICK].picture)->width(), kScreenW);
    // The snail's frames replace each other in one sprite: one size for all.
    const auto first = picture(kScenery[SNAIL].picture);
    EXPECT_NEAR(first->width(), 170, 20);
    EXPECT_NEAR(first->height(), 120, 20);
    for (const char* frame : kSnailFrames) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(picture(frame)->width(), first->width());
        EXPECT_EQ(picture(frame)->height(), first->height());
    }
}

TEST_F(MenuArt, ApplesHangInsideTheirCanopies) {
    const Placed left = placed(kScenery[LEFT_TREE1]), right = placed(kScenery[RIGHT_TREE1]);
    for (const Apple& apple : kApples) {
        SCOPED_TRACE(testing::Message() << "apple at " << apple.position.x << "," << apple.position.y);
        const Placed& tree = apple.leftTree ? left : right;
        // The whole apple (about 45 px round its centre) is over leaves, not sky.
        EXPECT_EQ(tree.alpha(apple.position.x, apple.position.y), 255);
        for (int k = 0; k < 16; ++k) {
            const double a = k * M_PI / 8;
            EXPECT_EQ(tree.alpha(apple.position.x + 42 * std::cos(a), apple.position.y + 42 * std::sin(a)), 255)
                << "at " << k * 22.5 << " degrees";
        }
    }
}

TEST_F(MenuArt, TouchBoxesOfTreesBushesAndApplesHoldLittleEmptySpace) {
    // The scene tests touches against picture boxes: the visible part of each box should be
    // mostly picture, with no wide empty margin that would catch touches meant for the sky.
    for (const layout::Sprite& p : {kScenery[LEFT_TREE1], kScenery[LEFT_TREE2], kScenery[RIGHT_TREE1],
                                  kScenery[RIGHT_TREE2], kScenery[BUSH1], kScenery[BUSH2]}) {
        SCOPED_TRACE(p.picture);
        const Placed s = placed(p);
        const int w = s.pic->width(), h = s.pic->height();
        const int x0 = std::max(0, int(-s.left())), y0 = std::max(0, int(-s.bottom()));
        const int x1 = std::min(w - 1, int(kScreenW - 1 - s.left()));
        const int y1 = std::min(h - 1, int(kScreenH - 1 - s.bottom()));
        const Box b = opaqueBox(s);
        ASSERT_GE(b.x1, b.x0);
        const double slackX = std::max(12.0, 0.06 * w), slackY = std::max(12.0, 0.06 * h);
        EXPECT_LE(b.x0 - x0, slackX);
        EXPECT_LE(x1 - b.x1, slackX);
        EXPECT_LE(b.y0 - y0, slackY);
        EXPECT_LE(y1 - b.y1, slackY);
    }
    const Placed apple{picture(kApplePicture), {500, 500}};
    const Box b = opaqueBox(apple);
    EXPECT_LE(b.x0, 6);
    EXPECT_GE(b.x1, apple.pic->width() - 7);
    EXPECT_LE(b.y0, 6);
    EXPECT_GE(b.y1, apple.pic->height() - 7);
}

TEST_F(MenuArt, NothingIsCutOffWhereItShows) {
    // Pictures that move about or are seen whole: clear of all four edges.
    for (const char* path : {"img/ui/menu/apple.png", "img/ui/menu/cloud1.png", "img/ui/menu/cloud2.png",
                             "img/ui/menu/title/title.png", "img/ui/menu/title/balloon.png",
                             "img/ui/menu/title/button_play.png", "img/ui/menu/title/music-note.png",
                             "img/ui/snail/1.png", "img/ui/snail/2.png", "img/ui/snail/3.png",
                             "img/ui/snail/4.png", "img/ui/snail/5.png"}) {
        SCOPED_TRACE(path);
        const Placed p{picture(path), {1024, 768}};
        EXPECT_EQ(visibleCuts(p), 0);
    }
    // The scenery runs off the screen's edges, and the back trees' trunks down behind the wall
    // (which is drawn over them); nowhere else may an edge cut through them.
    const double wallTop = kScenery[BRICK].position.y + picture(kScenery[BRICK].picture)->height() / 2.0 - 14;
    const struct {
        layout::Sprite where;
        double hiddenBelow;
    } scenery[] = {
        {kScenery[LEFT_TREE1], -1e9}, {kScenery[RIGHT_TREE1], -1e9}, {kScenery[LEFT_TREE2], wallTop},
        {kScenery[RIGHT_TREE2], wallTop}, {kScenery[BUSH1], -1e9},  {kScenery[BUSH2], -1e9},
        {kScenery[BRICK], -1e9},
    };
    for (const auto& s : scenery) {
        SCOPED_TRACE(s.where.picture);
        EXPECT_EQ(visibleCuts(placed(s.where), s.hiddenBelow), 0);
    }
}

TEST_F(MenuArt, BalloonCarriesThePlayButtonAndItsNote) {
    const auto balloon = picture(kScenery[BALLOON].picture);
    const eng::Vec2 button = kPlayButton.position, noteAt = kMusicNote.position;
    const double buttonR = picture(kPlayButton.picture)->width() / 2.0;
    // The envelope fills the space behind the button...
    for (double r = 0; r <= buttonR + 6; r += 12)
        for (int k = 0; k < 24; ++k) {
            const double a = k * M_PI / 12;
            EXPECT_EQ(balloon->alphaAt(int(button.x + r * std::cos(a)), int(button.y + r * std::sin(a))), 255)
                << "r " << r << " at " << k * 15 << " degrees";
        }
    // ...and reads as a round balloon above the game strip: everything below screen y 800 hides
    // behind it, 440 px above the balloon's foot at rest.
    const double stripTop = kStripPosition.y + kStripSize.height - kScenery[BALLOON].position.y;
    int widest = 0;
    for (int y = int(stripTop); y < balloon->height(); ++y) {
        int row = 0;
        for (int x = 0; x < balloon->width(); ++x) row += balloon->alphaAt(x, y) == 255;
        widest = std::max(widest, row);
    }
    EXPECT_GT(widest, 0.9 * balloon->width());

    // The note: a decoration at the button's upper right, touching its rim but off its middle,
    // and over the envelope wherever it bobs (kNoteBob up).
    const auto note = picture(kMusicNote.picture);
    const double nx = noteAt.x - note->width() / 2.0, ny = noteAt.y - note->height() / 2.0;
    double sumX = 0, sumY = 0;
    int count = 0, onRim = 0, onMiddle = 0, offBalloon = 0;
    for (int y = 0; y < note->height(); ++y)
        for (int x = 0; x < note->width(); ++x) {
            if (note->alphaAt(x, y) < 128) continue;
            const double bx = nx + x, by = ny + y, d = std::hypot(bx - button.x, by - button.y);
            sumX += bx, sumY += by, ++count;
            onRim += d < buttonR && d > buttonR * 0.7;
            onMiddle += d < buttonR * 0.5;
            for (int lift : {0, int(kNoteBob.y)}) offBalloon += balloon->alphaAt(int(bx), int(by) + lift) < 255;
        }
    ASSERT_GT(count, 1500) << "the note is too small to see";
    EXPECT_GT(sumX / count - button.x, 0.5 * buttonR);
    EXPECT_GT(sumY / count - button.y, 0.4 * buttonR);
    EXPECT_GT(onRim, 50);
    EXPECT_EQ(onMiddle, 0);
    EXPECT_EQ(offBalloon, 0);
}

TEST_F(MenuArt, SnailCrawlsRightAndPeeksOutOfTheBushesAtHome) {
    std::vector<std::unique_ptr<Canvas>> frames;
    for (int i = 1; i <= 5; ++i) frames.push_back(picture("img/ui/snail/" + std::to_string(i) + ".png"));
    // Facing right: its eyes, the highest point, are in the front half.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Canvas& f = *frames[i];
        int topX = -1;
        for (int y = f.height() - 1; y >= 0 && topX < 0; --y)
            for (int x = 0; x < f.width(); ++x)
                if (f.alphaAt(x, y) > 128) topX = x;
        EXPECT_GT(topX, f.width() * 0.6) << "frame " << i + 1;
    }
    // The crawl is a real cycle in the order the scene shows it (2, 3, 4, 5, 2, 5).
    const int order[] = {1, 2, 3, 4, 1, 4, 1};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k)
        EXPECT_GT(differingPixels(*frames[order[k]], *frames[order[k + 1]]), 150)
            << "frames " << order[k] + 1 << " and " << order[k + 1] + 1 << " look the same";

    // At home behind the bushes, some of it shows (a child can spot it) but most is hidden.
    auto scene = [&](bool withSnail) {
        auto c = std::make_unique<Canvas>(600, 300);
        auto put = [&](const char* path, eng::Vec2 at) {
            placePicture(*c, *picture(path), {at.x, at.y});
        };
        if (withSnail) put(kScenery[SNAIL].picture, kScenery[SNAIL].position);
        put(kScenery[BUSH1].picture, kScenery[BUSH1].position);
        put(kScenery[BUSH2].picture, kScenery[BUSH2].position);
        return c;
    };
    int snailPixels = 0;
    for (int y = 0; y < frames[0]->height(); ++y)
        for (int x = 0; x < frames[0]->width(); ++x) snailPixels += frames[0]->alphaAt(x, y) > 64;
    const int showing = differingPixels(*scene(true), *scene(false));
    EXPECT_GT(showing, 0.04 * snailPixels);
    EXPECT_LT(showing, 0.35 * snailPixels);
}

TEST_F(MenuArt, TitleStaysOnScreenClearOfTheCornerButtons) {
    const auto title = picture(kScenery[TITLE].picture);
    int top = -1, x0 = title->width(), x1 = -1;
    for (int y = 0; y < title->height(); ++y)
        for (int x = 0; x < title->width(); ++x)
            if (title->alphaAt(x, y) > 64) top = std::max(top, y), x0 = std::min(x0, x), x1 = std::max(x1, x);
    const double left = kScenery[TITLE].position.x - title->width() / 2.0;
    // It bobs up from its place.
    EXPECT_LE(kScenery[TITLE].position.y - title->height() / 2.0 + top + kTitleBob.y, kScreenH);
    // The rate button (its 240 px at its scale) and the sound switch (150 px) sit in the corners.
    EXPECT_GT(left + x0, menu::kRate.position.x + menu::kRate.scale * 240 / 2);
    EXPECT_LT(left + x1, kSoundOn.position.x - 150 / 2);
}

// ---------------------------------------------------------------------------------------------
// Sounds

TEST_F(MenuArt, EffectsAreShortSoftAndAtTheEffectLevel) {
    const struct {
        const char* path;
        double minSeconds, maxSeconds;
    } effects[] = {
        {"snd/apple.mp3", 0.3, 0.5},
        {"snd/apple2.mp3", 0.3, 0.5},
        {"snd/tree.mp3", 1.0, 1.4},
        // Played ten times in the snail's 12 s crawl, once a 1.2 s step.
        {"snd/snail.mp3", 0.4, 0.75},
    };
    for (const auto& e : effects) {
        SCOPED_TRACE(e.path);
        const Sound s = sound(e.path);
        EXPECT_GE(s.seconds(), e.minSeconds);
        EXPECT_LE(s.seconds(), e.maxSeconds);
        EXPECT_NEAR(loudness(s), targetLoudness(Level::Effect), 1);
        EXPECT_LT(peak(s), 0.9);
        // Soft edges: no click where it starts or stops.
        EXPECT_LT(std::fabs(s.samples.front()), 0.02 * peak(s));
        EXPECT_LT(std::fabs(s.samples.back()), 0.02 * peak(s));
    }
}

TEST_F(MenuArt, MusicIsAWholeNumberOfBarsAndDecodesToExactlyWhatWasRendered) {
    const double bpm = 60 / score().secondsPerBeat();
    EXPECT_GE(bpm, 100);
    EXPECT_LE(bpm, 120);
    Sound rendered = score().loop();
    ASSERT_EQ(rendered.frames(), score().loopFrames());
    EXPECT_EQ(score().loopFrames(), score().framesPerBar() * score().bars());
    EXPECT_GE(rendered.seconds(), 30);
    EXPECT_LE(rendered.seconds(), 60);

    // Gapless: the MP3 decodes to the rendered samples, frame for frame, without an offset.
    normalise(rendered, Level::Music);
    const Sound decoded = sound("snd/backsound.mp3");
    EXPECT_EQ(decoded.channels, 2);
    ASSERT_EQ(decoded.frames(), rendered.frames());
    double err = 0, ref = 0;
    for (std::size_t i = 0; i < rendered.samples.size(); ++i) {
        err += std::pow(decoded.samples[i] - rendered.samples[i], 2);
        ref += std::pow(rendered.samples[i], 2);
    }
    EXPECT_LT(err / ref, 0.01);
    // Quieter than the effects, at the music level.
    EXPECT_NEAR(loudness(decoded), targetLoudness(Level::Music), 1);
    EXPECT_LT(peak(decoded), 0.9);
}

TEST_F(MenuArt, MusicRunsFromItsEndIntoItsStartLikeOverAnyBarLine) {
    const Sound loop = sound("snd/backsound.mp3");
    ASSERT_EQ(loop.frames(), score().loopFrames());
    // The seam (frame 0, read round the loop) against the other bar lines.
    const Seam seam = measureSeam(loop, 0), wide = measureSeam(loop, 0, 0.2);
    EXPECT_LE(seam.jump, 1.5 * seam.localStep) << "a click at the seam";
    double quietestBefore = 0, quietestAfter = 0, biggestRise = -100;
    for (int bar = 1; bar < score().bars(); ++bar) {
        const Seam s = measureSeam(loop, bar * score().framesPerBar(), 0.2);
        quietestBefore = std::min(quietestBefore, s.levelBeforeDb);
        quietestAfter = std::min(quietestAfter, s.levelAfterDb);
        biggestRise = std::max(biggestRise, s.levelAfterDb - s.levelBeforeDb);
    }
    // No fade at the end, no missing ring at the start, no step in level beyond the music's own.
    EXPECT_GE(wide.levelBeforeDb, quietestBefore - 1.5);
    EXPECT_GE(wide.levelAfterDb, quietestAfter - 1.5);
    EXPECT_LE(wide.levelAfterDb - wide.levelBeforeDb, biggestRise + 1.5);
}

// ---------------------------------------------------------------------------------------------
// The loop kit

TEST(MusicKit, TuneNotationReadsPitchesAndLengthsAndChecksEveryBar) {
    const std::vector<Note> notes = parseTune("C4-2 r-2 E4-4 | F#4-6 Bb3-2 |", 4);
    ASSERT_EQ(notes.size(), 4u);
    const struct {
        double beat, beats;
        int midi;
    } expected[] = {{4, 1, 60}, {6, 2, 64}, {8, 3, 66}, {11, 1, 58}};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].beat, expected[i].beat) << i;
        EXPECT_EQ(notes[i].beats, expected[i].beats) << i;
        EXPECT_EQ(notes[i].midi, expected[i].midi) << i;
    }
    for (const char* wrong : {"C4-2 E4-4 |", "C4-8 D4-10 |", "H4-8 |", "C-8 |", "C4 |"})
        EXPECT_THROW(parseTune(wrong), std::invalid_argument) << wrong;
    EXPECT_NEAR(midiHz(69), 440, 1e-9);
    EXPECT_NEAR(midiHz(81), 880, 1e-9);
}

TEST(MusicKit, LoopsOnlyOnAWholeSampleBeat) {
    EXPECT_THROW(Arrangement(110, 4, 8), std::invalid_argument);  // 24 054.5 samples a beat
    EXPECT_EQ(Arrangement(108, 4, 8).framesPerBar(), 98000u);
    EXPECT_EQ(Arrangement(120, 3, 2).loopFrames(), 132300u);
}

TEST(MusicKit, AFoldedLoopRingsOnAcrossItsSeam) {
    // A bell struck just before the end of a two-bar loop rings on into the start, as it does
    // when the loop plays again; cut off instead, it clicks.
    Arrangement a(120, 4, 2);
    a.setRoom(0);
    const Sound bell = musicBox(midiHz(76), 0.9);
    a.place(bell, 7.5, 0.5, 0);
    const Sound folded = a.loop();
    ASSERT_EQ(folded.frames(), a.loopFrames());
    const Seam seam = measureSeam(folded);
    EXPECT_LE(seam.jump, 1.5 * seam.localStep);
    EXPECT_GT(seam.levelAfterDb, -40) << "the ring is missing after the seam";

    Sound cut = silence(double(a.loopFrames()) / artgen::kRate, 2);
    cut.samples.resize(a.loopFrames() * 2);
    mixInto(cut, toStereo(bell), 7.5 * a.secondsPerBeat(), 0.5);
    cut.samples.resize(a.loopFrames() * 2);
    const Seam click = measureSeam(cut);
    EXPECT_GT(click.jump, 3 * click.localStep);

    // Folding keeps every sample's contribution: nothing is lost, only moved round.
    double inSum = 0, outSum = 0;
    Sound longer = silence(4.0, 2);
    mixInto(longer, toStereo(bell), 0.3);
    for (float x : longer.samples) inSum += x;
    for (float x : foldLoop(longer, 44100).samples) outSum += x;
    EXPECT_NEAR(inSum, outSum, 1e-3 * std::fabs(inSum) + 1e-3);
}
