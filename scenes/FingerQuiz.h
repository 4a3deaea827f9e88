// FingerQuiz: what the finger math and the whose-finger quiz share. A hand rises with the question,
// three cards drop in (card 0 the right answer, the other two different wrong ones, in shuffled
// slots); a tapped card pulses, a wrong one is answered with a try-again voice and the question
// stays, the right one sends the hand away while the hosts cheer, and the next question follows.
#pragma once

#include "app/SceneCommon.h"
#include "characters/CharacterGenerator.h"
#include "engine/input/listeners.h"
#include "scenes/layouts/Row.h"

class FingerQuiz : public GameLayer {
public:
    // Judges the card tapped last.
    void checkAnswer();
    void bTouchF() { touchEnabled_ = true; }
    bool onTouchBegan(const eng::Touch& t);
    void sPop() const;

    // For tests and dumps.
    int cardValue(int card) const { return cardValues_[card]; }
    int cardSlot(int card) const { return cardSlots_[card]; }
    int questionCounter() const { return counter_; }
    int answerAt(int question) const { return order_[question]; }
    bool isTouchEnabled() const { return touchEnabled_; }
    int chosenCard() const { return chosen_; }

protected:
    // The scene's build: the title, the home button (which calls `home`), the table, the hosts, the
    // touch listener; then a new run and, a second later, its first question.
    void buildQuiz(const layout::Sprite& title, const layout::Button& homeButton, std::function<void(eng::Button*)> home);
    // The next question of the run: the counter moves on (past the fifth, `newRun` draws a new run
    // and the question starts over), the old cards go, new ones drop in showing `cardPictures`.
    void nextQuestion(const char* const (&cardPictures)[5], const eng::Vec2 (&cardAt)[3], double drop);
    // The quiz's own: a new run of five questions (the next run may first say so), the hand leaving
    // on a right answer, and what a tapped card does halfway through its pulse (the finger math says
    // its number).
    virtual void RandomIdx() = 0;
    virtual void newRun() { RandomIdx(); }
    virtual void sendHandAway() = 0;
    virtual eng::ActionPtr whileTapped(int value) { return nullptr; }
    virtual void resetFinger() = 0;

    CharacterGenerator generator_;
    int order_[5] = {};
    int cardSlots_[3] = {};
    int cardValues_[3] = {};
    int counter_ = -1;
    int chosen_ = 0;
    bool touchEnabled_ = false;
    eng::ImageButtonPtr home_;
};
