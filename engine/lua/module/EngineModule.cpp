/*
 * Puts the module `engine` together for a Lua state, mixing C++ bindings with a small piece of Lua
 * source. openEngineModule calls the binding steps in turn; bindBasics leads because Ref, which it
 * binds first, is the base that later classes name, directly or through Node.
 */
#include "engine/lua/module/EngineModule.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/lua/Binding.h"
#include "engine/lua/State.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine::lua {
namespace {

// Points, sizes and colours are plain tables; these only spare scripts the field names.
constexpr std::string_view kValueHelpers = R"(
function engine.point(x, y) return {x = x, y = y} end
function engine.size(width, height) return {width = width, height = height} end
function engine.rect(x, y, width, height) return {x = x, y = y, width = width, height = height} end
function engine.color(r, g, b, a) return {r = r, g = g, b = b, a = a} end
function engine.add(a, b) return {x = a.x + b.x, y = a.y + b.y} end
function engine.subtract(a, b) return {x = a.x - b.x, y = a.y - b.y} end
function engine.distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2) end
)";

void bindRef(lua_State* L) {
    Class<Ref> bind(L, kEngineModule, "Ref");
    // Scripts get these two functions under the usual names, not the methods of Ref itself.
    bind.method("retain", retainForScript);
    bind.method("release", releaseForScript);
    BIND(Ref, getReferenceCount);
}

void bindTouch(lua_State* L) {
    Class<Touch, Ref> bind(L, kEngineModule, "Touch");
    BIND(Touch, getLocation);
    BIND(Touch, getPreviousLocation);
    BIND(Touch, getStartLocation);
    BIND(Touch, getDelta);
}

void bindEvent(lua_State* L) {
    Class<Event, Ref> bind(L, kEngineModule, "Event");
    BIND(Event, getName);
    bind.method("getObject", &Event::getObject<Ref>);
    BIND(Event, getInteger, 0);
    BIND(Event, getFlag, false);
    BIND(Event, getText);
}

void bindDirector(lua_State* L) {
    Table director(L, kEngineModule, "director");
    director.function("getWinSize", winSize);
    // The scene is looked up at each call, since the running one changes.
    director.function("getRunningScene", [] { return Director::getInstance()->getRunningScene(); });
}

}  // namespace

void bindBasics(lua_State* L) {
    bindRef(L);
    bindTouch(L);
    bindEvent(L);
    bindDirector(L);
    // Last, because the helpers are Lua code that writes into the table `engine`, which must exist
    // by then. The chunk name marks their errors in the log.
    runText(kValueHelpers, kEngineModule);
}

void openEngineModule(lua_State* L) {
    bindBasics(L);
    bindNodes(L);
    bindPictures(L);
    bindWidgets(L);
    bindActions(L);
}

}  // namespace engine::lua
