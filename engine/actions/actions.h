// Actions: the factory functions for every timed change the game runs on its nodes — motion, turns,
// scale, jumps, fades, tints, frame animations, instant changes and call-backs, the composites that
// chain, overlap and repeat them, and the eases that reshape their progress.
//
// How they behave:
// - A node steps its actions once a frame; an action's first step comes in the frame after the one
//   it was added in. Each step hands back the time the action did not use, and composites pass that
//   time straight on, so long chains land on the frame their clock reaches, without drift.
// - Relative motion stacks: move-by, jump-by and rotate-by, and move-to and jump-to (whose total
//   change is fixed at their start as target minus position), apply only their own change since
//   their last step. Two moves on one node add up, and a move keeps a position someone else set
//   meanwhile. Scale-to, scale-by (from the scale at its start), rotate-to, the fades and tint-to are
//   absolute: they go from the value at their start to their target.
// - Composites check after each child whether a call-back stopped them (or their node's actions, or
//   removed their node) and then touch nothing more.
// - Sequence, spawn and repeat(n) are interval actions, so an ease can wrap them: they then seek
//   through their children by time. Endless actions (repeat-forever, or a sequence or spawn holding
//   one) have no progress to reshape and do nothing under an ease.
// - An action object runs on one node at a time; make a new one for each node (the factories are
//   cheap). Reusing one inside a single sequence, one run after the other, is fine.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/geometry.h"
#include "engine/core/sprite.h"

namespace eng::act {

// Motion. Positions in points; the -to forms fix their change at their start and then stack like the
// -by forms.
IntervalPtr moveBy(double duration, Vec2 delta);
IntervalPtr moveTo(double duration, Vec2 target);
// Hops along a straight line: x = Δx·t, y = Δy·t + height·4f(1 − f) with f = frac(t·jumps); the last
// hop lands exactly on the line's end.
IntervalPtr jumpBy(double duration, Vec2 delta, double height, unsigned jumps);
IntervalPtr jumpTo(double duration, Vec2 target, double height, unsigned jumps);

// Turns, in degrees, positive clockwise. rotateTo goes straight from the start angle to the target
// (no wrapping at 360).
IntervalPtr rotateBy(double duration, double degrees);
IntervalPtr rotateTo(double duration, double degrees);

// Scale. scaleBy multiplies the scale the node has when the action starts.
IntervalPtr scaleTo(double duration, double scale);
IntervalPtr scaleTo(double duration, double scaleX, double scaleY);
IntervalPtr scaleBy(double duration, double scale);
IntervalPtr scaleBy(double duration, double scaleX, double scaleY);

// Opacity (0–255) and colour tint, from the node's values at the start.
IntervalPtr fadeIn(double duration);
IntervalPtr fadeOut(double duration);
IntervalPtr fadeTo(double duration, int opacity);
IntervalPtr tintTo(double duration, int r, int g, int b);

IntervalPtr delay(double duration);

// Frame animation on a Sprite (other nodes are left alone): n frames, delayPerFrame each; frame i
// shows from t = i/n, and once played the last frame stays.
IntervalPtr animate(std::vector<SpriteFrame> frames, double delayPerFrame);

// Instant actions: they take no time, so in a sequence the next action starts in the same step.
IntervalPtr show();
IntervalPtr hide();
IntervalPtr place(Vec2 position);
// Sets the flip of a Sprite (other nodes are left alone).
IntervalPtr flipX(bool flipped);
IntervalPtr callFunc(std::function<void()> fn);
// Removes the node from its parent with clean-up, which stops all its actions. The node lives on
// until the step that removed it returns (the stepping code holds it).
IntervalPtr removeSelf();

// Composites. Null entries are skipped.
// Runs the actions one after the other; duration is the sum.
IntervalPtr sequence(std::vector<ActionPtr> actions);
// Runs the actions together; it ends when the longest ends.
IntervalPtr spawn(std::vector<ActionPtr> actions);
// Runs the action `times` times, restarting it each time. An action that takes no time repeats at
// most once a frame.
IntervalPtr repeat(ActionPtr action, unsigned times);
// Restarts the action each time it ends, for as long as it runs (never done; stop it by tag or with
// its node).
ActionPtr repeatForever(ActionPtr action);

// Eases: the wrapped action sees a reshaped progress. easeIn t^rate; easeOut t^(1/rate); back-in
// t²((s+1)t − s) and back-out u²((s+1)u + s) + 1 with u = t − 1 and s = 1.70158 (they overshoot,
// and relative actions come back exactly).
IntervalPtr easeIn(IntervalPtr action, double rate);
IntervalPtr easeOut(IntervalPtr action, double rate);
IntervalPtr easeBackIn(IntervalPtr action);
IntervalPtr easeBackOut(IntervalPtr action);

}  // namespace eng::act
