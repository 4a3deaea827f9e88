// Which sounds the games speak: praise, try-again, almost, finished and the numbers go to the audio
// engine's voice channel (one line at a time), clicks and pops stay effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneCommon.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/services.h"
#include "scenes/SceneMathFinger.h"
#include "scenes/SceneMissing.h"
#include "scenes/layouts/QuizLayout.h"
#include "test_support.h"

namespace {

// Records what is played, and how.
class Recorder final : public eng::AudioEngine {
public:
    // Paths in call order, one list for each channel, so a test can tell which way a sound went as
    // well as which sound it was.
    std::vector<std::string> effects, voices;

    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic() override {}
    bool isBackgroundMusicPlaying() const override { return false; }
    void setBackgroundMusicVolume(double) override {}
    double getBackgroundMusicVolume() const override { return 1; }
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    // The id is the same for every call, so it can't tell two sounds apart.
    unsigned playEffect(const std::string& path, bool, double, double, double) override {
        effects.push_back(path);
        return 1;
    }
    unsigned playVoice(const std::string& path, double) override {
        voices.push_back(path);
        return 1;
    }
    void stopAllEffects() override {}
};

// Plays through the recorder while it lives.
struct Listening {
    Recorder recorder;
    // This initializer runs before the constructor's body, so it still reads the engine that was
    // installed earlier.
    eng::AudioEngine* before = eng::services().audio;
    Listening() { eng::services().audio = &recorder; }
    // The body runs before the members are destroyed, so the global pointer is put back while the
    // recorder still exists.
    ~Listening() { eng::services().audio = before; }
};

bool among(const std::string& path, const std::vector<const char*>& paths) {
    // `path` is a std::string, so this compares the text and not the pointers.
    for (const char* p : paths)
        if (path == p) return true;
    return false;
}

}  // namespace

TEST(SpokenLines, FeedbackIsSpokenAndTheClickIsAnEffect) {
    FeedbackSounds feedback;
    // Done before the recorder is installed, so the lists hold only what the five calls below
    // play.
    feedback.fill();
    Listening l;
    feedback.sTrue();
    feedback.sFalse();
    feedback.sAlmost();
    feedback.sFinish();
    playEffect(common::kTouchSound);
    // Stops the test here on a wrong count, since the lines below index up to 3.
    ASSERT_EQ(l.recorder.voices.size(), 4u);
    // The braces hold two iterators, so the list is the whole array; whichever of its lines was
    // picked passes.
    EXPECT_TRUE(among(l.recorder.voices[0], {std::begin(common::kPraise), std::end(common::kPraise)}));
    EXPECT_TRUE(among(l.recorder.voices[1], {std::begin(common::kTryAgain), std::end(common::kTryAgain)}));
    EXPECT_TRUE(among(l.recorder.voices[2], {std::begin(common::kAlmost), std::end(common::kAlmost)}));
    EXPECT_EQ(l.recorder.voices[3], common::kFinish);
    // Comparing the whole list also shows that no feedback line was played as an effect as well.
    EXPECT_EQ(l.recorder.effects, std::vector<std::string>{common::kTouchSound});
}

TEST(SpokenLines, TheQuizzesSayTheirNumbersInTheVoice) {
    {
        auto h = startGame("SceneMathFinger");
        auto* math = dynamic_cast<SceneMathFinger*>(h->layer());
        ASSERT_NE(math, nullptr);
        // Declared after `h`, so it goes first and hands the engine back before the harness is
        // destroyed.
        Listening l;
        math->sNumber(2);  // the card of three
        EXPECT_EQ(l.recorder.voices, std::vector<std::string>{quiz::kNumberSounds[3]});
        EXPECT_TRUE(l.recorder.effects.empty());
    }
    {
        auto h = startGame("SceneMissing");
        auto* missing = dynamic_cast<SceneMissing*>(h->layer());
        ASSERT_NE(missing, nullptr);
        Listening l;
        // Here the argument is the number itself, 7 for sound 7, while the finger quiz above
        // counts cards from zero, 2 for sound 3.
        missing->sNumber(7);
        EXPECT_EQ(l.recorder.voices, std::vector<std::string>{quiz::kNumberSounds[7]});
        EXPECT_TRUE(l.recorder.effects.empty());
    }
}
