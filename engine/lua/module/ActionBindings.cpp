/*
 * Fills the table `engine.act` with functions that make actions, and binds the class `Action` for
 * what scripts do with a finished one. bindActions binds the class first, then passes one Table by
 * reference through three helpers, which add the changes, the combinations and the eases. The
 * macros derive the script name from the C++ name, so the two cannot drift apart; lambdas step in
 * where the parameters need other types.
 */
#include "engine/actions/Actions.h"
#include "engine/lua/Binding.h"
#include "engine/lua/module/EngineModule.h"
#include "engine/render/Animation.h"
#include "engine/scene/Node.h"

// Actions have the names that they have in C++: `engine.act.moveTo(0.2, engine.point(10, 20))`.
#define ACTION(name, ...) actions.function(#name, &act::name __VA_OPT__(, ) __VA_ARGS__)
// A bare `&act::scaleTo` is ambiguous. `void` and the list in brackets join into a function type,
// such as `void (float, float)`, by which Pick chooses.
#define ACTION_OVERLOAD(name, Parameters) actions.function(#name, Pick<void Parameters>::from(&act::name))

namespace engine::lua {
namespace {

using Actions = std::vector<Action*>;

void bindAction(lua_State* L) {
    Class<Action, Ref> bind(L, kEngineModule, "Action");
    BIND(Action, getDuration);
    BIND(Action, clone);
    BIND(Action, reverse);
    BIND_PROPERTY(Action, Tag);
}

void bindChanges(Table& actions) {
    ACTION(moveTo);
    ACTION(moveBy);
    ACTION(jumpTo);
    ACTION(jumpBy);
    ACTION(bezierTo);
    ACTION(bezierBy);
    ACTION(place);
    ACTION_OVERLOAD(scaleTo, (float, float));
    ACTION_OVERLOAD(scaleTo, (float, float, float));
    ACTION_OVERLOAD(scaleBy, (float, float));
    ACTION_OVERLOAD(scaleBy, (float, float, float));
    ACTION(rotateTo);
    ACTION(rotateBy);
    ACTION(fadeTo);
    ACTION(fadeIn);
    ACTION(fadeOut);
    ACTION(tintTo);
    ACTION(tintBy);
    ACTION(blink);
    ACTION(show);
    ACTION(hide);
    ACTION(animate);
    // A function pointer carries no default arguments, so a value for the parameter is handed over
    // with it.
    ACTION(removeSelf, true);
}

void bindCombinations(Table& actions) {
    ACTION(delay);
    actions.function("call", [](const Function& function) { return act::call(function); });
    actions.function("after", [](float delay, const Function& function) { return act::after(delay, function); });
    // Bound twice: `sequence(a, b)` takes loose arguments, `sequence({a, b})` one list.
    actions.function("sequence", [](const Rest<Action*>& steps) { return act::sequence(steps); });
    actions.function("sequence", [](const Actions& steps) { return act::sequence(steps); });
    actions.function("spawn", [](const Rest<Action*>& parts) { return act::spawn(parts); });
    actions.function("spawn", [](const Actions& parts) { return act::spawn(parts); });
    // "repeat" is a keyword of Lua.
    actions.function("repeatTimes", &act::repeat).refuseNil();
    ACTION(repeatForever).refuseNil();
}

void bindEases(Table& actions) {
    // An ease wraps another action, so it refuses nil, as the repeats do.
    ACTION(easeIn).refuseNil();
    ACTION(easeOut).refuseNil();
    ACTION(easeInOut).refuseNil();
    ACTION(easeSineIn).refuseNil();
    ACTION(easeSineOut).refuseNil();
    ACTION(easeSineInOut).refuseNil();
    ACTION(easeExponentialIn).refuseNil();
    ACTION(easeExponentialOut).refuseNil();
    ACTION(easeExponentialInOut).refuseNil();
    ACTION(easeBackIn).refuseNil();
    ACTION(easeBackOut).refuseNil();
    ACTION(easeBackInOut).refuseNil();
    ACTION(easeBounceIn).refuseNil();
    ACTION(easeBounceOut).refuseNil();
}

}  // namespace

void bindActions(lua_State* L) {
    bindAction(L);
    Table actions(L, kEngineModule, "act");
    bindChanges(actions);
    bindCombinations(actions);
    bindEases(actions);
}

}  // namespace engine::lua
