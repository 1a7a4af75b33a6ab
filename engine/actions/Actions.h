#pragma once

#include <concepts>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Animation;
class Node;
}  // namespace engine

/// Every kind of action. Durations are seconds, and the results are autoreleased.
namespace engine::act {

// Movement. Moves that run on a node at the same time add up.
Action* moveTo(float duration, Point position);
Action* moveBy(float duration, Point offset);
Action* jumpTo(float duration, Point position, float height, int jumps);
Action* jumpBy(float duration, Point offset, float height, int jumps);
Action* bezierTo(float duration, Point control1, Point control2, Point end);
Action* bezierBy(float duration, Point control1, Point control2, Point end);
Action* place(Point position);

Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float x, float y);
Action* scaleBy(float duration, float factor);
Action* scaleBy(float duration, float x, float y);
/// Goes the shorter way round.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);
/// Turns the node like a card, about its upright axis: 0 faces the viewer, and 90 and 270 are edge on.
Action* cardFlip(float duration, float fromDegrees, float byDegrees);

// Fades start from the opacity that the node has.
Action* fadeTo(float duration, int opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color color);
Action* tintBy(float duration, int red, int green, int blue);
/// Leaves the node as visible as it found it, also when stopped early.
Action* blink(float duration, int blinks);
Action* show();
Action* hide();

/// Shows the animation's frames on a sprite. A null or empty animation lasts 0 s.
Action* animate(Animation* animation);
/// For a ProgressTimer.
Action* progressTo(float duration, float percent);

/// What a call runs: `[] { ... }`, `[](Node* node) { ... }` to be given the node that runs the action, or a member of
/// a reference-counted object, `{this, &Shop::refresh}`. The object is held weakly: once it has died nothing is called,
/// also when the action runs on another node than the object, and while the member runs the object stays alive.
class Task : public Callback<Node*> {
public:
    Task() = default;
    Task(std::nullptr_t) {}
    // A Task itself is copied and moved by the implicit constructors: asking whether a Callback can be made from one
    // would ask it of this constructor while it is being declared.
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Task> && std::is_constructible_v<Callback<Node*>, F>)
        Task(F function)
        : Callback<Node*>(std::move(function)) {}
    template <class T, class Member>
    requires std::is_member_function_pointer_v<Member> Task(T* object, Member member)
        : Callback<Node*>([alive = WeakPtr<T>(object), callback = Callback<Node*>(object, member)](Node* node) {
              if (const RefPtr<T> held = alive.lock()) callback(node);
          }) {}
};

Action* delay(float duration);
Action* call(Task task);
/// `call(this, &Shop::refresh)`, the same as `call({this, &Shop::refresh})`.
template <class T, class Member>
Action* call(T* object, Member member) {
    return call(Task(object, member));
}
Action* removeSelf(bool cleanup = true);

// Combinations. Null parts are skipped. When a step of a sequence stops it or removes its node, the instant steps
// that directly follow still happen.
Action* sequence(const std::vector<Action*>& steps);
Action* spawn(const std::vector<Action*>& parts);
template <class... More>
Action* sequence(Action* first, const More&... more) {
    return sequence(std::vector<Action*>{first, more...});
}
template <class... More>
Action* spawn(Action* first, const More&... more) {
    return spawn(std::vector<Action*>{first, more...});
}
Action* repeat(Action* action, int times);
/// An action that takes no time is played only once.
Action* repeatForever(Action* action);
/// A delay and then a call: `after(0.5f, {this, &Shop::refresh})`.
Action* after(float duration, Task task);

// Eases
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);
Action* easeBackInOut(Action* action);
Action* easeBounceIn(Action* action);
Action* easeBounceOut(Action* action);

}  // namespace engine::act
