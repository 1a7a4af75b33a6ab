/*
 * Checks how native classes and functions behave when Lua scripts call them. Small classes and
 * echo functions are bound into a "props" table once, on the shared Lua state, and each test gets
 * fresh objects as globals. The tests then run lines of script and compare the results as text. A
 * refused call returns no values, so its expected text is empty; parentheses around such a call
 * turn the nothing into one nil, which keeps its place visible among other results.
 */
#include <fmt/format.h>

#include "engine/events/Touch.h"
#include "engine/lua/Binding.h"
#include "engine/lua/State.h"
#include "engine/scene/Node.h"
#include "tests/support/ScriptTest.h"

using namespace engine;

namespace {

enum class Wood { kOak = 2 };

// Gives Crate a first base that is not a Ref; hinges() reads 2 only through a correctly adjusted
// pointer.
struct Lid {
    virtual ~Lid() = default;
    int hinges() const { return hinges_; }

    int hinges_ = 2;
};

// Its Ref is not its first base, so a cast that did not adjust the pointer would show.
class Crate : public Lid, public Node {
public:
    // A sealed crate has its weight negated, so getWeight() reveals which constructor arguments
    // arrived.
    explicit Crate(int weight = 1, bool sealed = false) : weight_(sealed ? -weight : weight) {}
    static Crate* create(int weight) { return construct<Crate>(weight); }

    PROPERTY(int, Weight, weight_, 0);
    virtual std::string sound() const { return "thud"; }
    std::string shake(int times, float strength, const std::string& how) {
        return fmt::format("{} {} {}", times, strength, how);
    }
    const char* open(int) { return "by number"; }
    const char* open(const std::string&) { return "by name"; }
    // Tells a null that reached the method, which gives false, from a call refused before it,
    // which gives nothing.
    bool stackOn(Crate* other) { return other != nullptr; }
    // Uses the touch at once, so the binding has to refuse a nil before the call gets here.
    bool onTouchBegan(Touch* touch) { return touch->getId() == 7; }
    int settle() { return 1; }
};

// Bound without methods of its own: scripts reach its sound() through Crate's virtual one.
class GlassCrate : public Crate {
    std::string sound() const override { return "clink"; }
};

// Never bound, so scripts have to see it as its nearest bound base, GlassCrate.
class UnboundCrate : public GlassCrate {};

// Not a Ref, so no reference count governs its life; `alive` counts the instances, the shared one
// included once it has been asked for.
struct Ledger {
    Ledger() { ++alive; }
    ~Ledger() { --alive; }
    static Ledger* getInstance() {
        static Ledger shared;
        return &shared;
    }

    PROPERTY(int, Total, total_, 0);
    static inline int alive = 0;
};

// Hands its argument straight back, so a result shows the conversion both from Lua and to it.
template <class T>
T echo(T value) {
    return value;
}

void bindCrate(lua_State* L) {
    lua::Class<Crate, Node> bind(L, "props", "Crate");
    bind.constructor<>();
    // The default for `sealed` is true here, unlike the C++ one, so new(4) gives a weight of -4
    // and proves that the binding's default was used.
    bind.constructor<int, bool>(true);
    BIND(Crate, create);
    BIND_PROPERTY(Crate, Weight);
    BIND(Crate, sound);
    BIND(Crate, hinges);
    // Defaults fill the parameters from the end: 0.3 is the strength and "gently" the manner,
    // while `times` must be given.
    BIND(Crate, shake, 0.3, "gently");
    // The order of these two matters, as the first overload whose arguments convert is taken: '1'
    // converts to an int and so goes by number.
    BIND_OVERLOAD(Crate, open, (int));
    BIND_OVERLOAD(Crate, open, (const std::string&));
    BIND(Crate, stackOn);
    bind.method("stackOnReal", &Crate::stackOn).refuseNil();
    BIND_TOUCH(Crate, onTouchBegan);
    // Scripts may pass a float that settle() never receives; it is still checked, so 'soon' is
    // refused.
    BIND_IGNORING(Crate, settle, float, 0);
}

void bindEchoes(lua_State* L) {
    lua::Table echoes(L, "props", "echo");
    echoes.function("int", echo<int>);
    echoes.function("unsigned", echo<unsigned>);
    echoes.function("long", echo<int64_t>);
    echoes.function("wood", echo<Wood>, Wood::kOak);
    echoes.function("float", echo<float>);
    echoes.function("double", echo<double>);
    echoes.function("bool", echo<bool>);
    echoes.function("text", echo<std::string>);
    echoes.function("chars", echo<const char*>);
    echoes.function("point", echo<Point>);
    echoes.function("size", echo<Size>);
    echoes.function("color", echo<Color>, color::kYellow);
    echoes.function("texts", echo<std::vector<std::string>>);
    echoes.function("nodes", echo<std::vector<RefPtr<Node>>>);
    echoes.function("ref", echo<Ref*>);
    // Reports false even for a Lua function: whatever is passed arrives as an empty std::function,
    // though leaving the argument out is refused.
    echoes.function("isSet", [](const std::function<void()>& function) { return static_cast<bool>(function); });
    echoes.function("shout", [](std::string& text) { return text += "!"; });
}

void bindProps(lua_State* L) {
    bindCrate(L);
    const lua::Class<GlassCrate, Crate> glass(L, "props", "GlassCrate");
    lua::Class<Ledger> bind(L, "props", "Ledger");
    bind.constructor<>();
    BIND(Ledger, getInstance);
    BIND_PROPERTY(Ledger, Total);
    bindEchoes(L);
}

class ProtocolTest : public ScriptTest {
protected:
    struct Case {
        const char* source;
        const char* results;
    };

    ProtocolTest() {
        // A static, so the binding happens only for the first test, and before any global below
        // needs the classes.
        [[maybe_unused]] static const bool bound = (bindProps(lua::state()), true);
        setGlobal("crate", Crate::create(5));
        setGlobal("unbound", construct<UnboundCrate>());
        setGlobal("node", Node::create());
        setGlobal("touch", construct<Touch>(7, Point()));
        run("echo = props.echo");
    }

    // The cases run in order on one Lua state, so what one line sets is there for the next.
    static void expect(std::initializer_list<Case> cases) {
        for (const Case& each : cases) EXPECT_EQ(run(each.source), each.results) << each.source;
    }
};

TEST_F(ProtocolTest, CountsAndDefaults) {
    // Too many arguments are refused just like too few, and an explicit nil does not stand for a
    // default. Refused setters leave the weight at 5. Calling create with a dot puts 3 where the
    // class belongs, so it is refused.
    expect({
        {"return crate:shake(2, 1.5, 'hard')", "2 1.5 hard"},
        {"return crate:shake(2, 1.5)", "2 1.5 gently"},
        {"return crate:shake(2)", "2 0.3 gently"},
        {"return crate:shake()", ""},
        {"return crate:shake(2, 1.5, 'hard', 1)", ""},
        {"return crate:shake(2, nil)", ""},
        {"crate:setWeight(9, 9); crate:setWeight('heavy'); return crate:getWeight()", "5"},
        {"return crate:setWeight(6)", ""},
        {"return props.Crate:create(3):getWeight()", "3"},
        {"return props.Crate.create(3)", ""},
        {"return crate:settle(), crate:settle(0.5), (crate:settle('soon'))", "1, 1, nil"},
        {"return crate:onTouchBegan(touch, nil), (crate:onTouchBegan(nil, nil))", "true, nil"},
    });
}

TEST_F(ProtocolTest, Conversions) {
    // Integers are cut towards zero and NaN becomes 0; -1 as unsigned wraps to 4294967295, while a
    // color channel of 300 stops at 255. Numeric strings suit int and unsigned but not float,
    // double or long. Fields missing from a table read as 0, without calling its __index.
    expect({
        {"return echo.int(2.9), echo.int(-2.9), echo.int('12'), echo.int(0/0)", "2, -2, 12, 0"},
        {"return (echo.int('twelve')), (echo.int(nil)), (echo.int(true)), (echo.int({}))", "nil, nil, nil, nil"},
        {"return echo.unsigned(4294967295), echo.unsigned(-1), echo.long(2^40)",
         "4294967295, 4294967295, 1099511627776"},
        {"return echo.wood(), echo.wood(5)", "2, 5"},
        {"return echo.float(0.1) == 0.1, echo.double(0.1) == 0.1", "false, true"},
        {"return (echo.float('0.5')), (echo.double('2')), (echo.long('2')), echo.unsigned('2')", "nil, nil, nil, 2"},
        {"return echo.bool(true), echo.bool(nil), (echo.bool(1))", "true, false, nil"},
        {"return echo.text(12), echo.text(nil), #echo.text('a\\0b'), (echo.text({}))", "12, , 3, nil"},
        {"return echo.chars('%s%n'), echo.chars(nil)", "%s%n, "},
        {"local p = echo.point{x = 1.5} return p.x, p.y, (echo.point(1))", "1.5, 0, nil"},
        {"return echo.point(setmetatable({}, {__index = error})).x", "0"},
        {"local s = echo.size{width = 3, height = 4} return s.width, s.height", "3, 4"},
        {"local c = echo.color{r = 1, g = 300} return c.r, c.g, c.b, echo.color().g", "1, 255, 0, 255"},
        {"return table.concat(echo.texts{'a', 2}), (echo.texts{'a', {}})", "a2, nil"},
        {"return echo.nodes{node, crate}[2] == crate, (echo.nodes{touch})", "true, nil"},
        {"return echo.isSet(print), echo.isSet(1), (echo.isSet())", "false, false, nil"},
        {"local word = 'hey' return echo.shout(word), word", "hey!, hey"},
    });
}

TEST_F(ProtocolTest, OverloadsAreTriedInOrder) {
    expect({
        {"return crate:open(1), crate:open('1'), crate:open('lid')", "by number, by number, by name"},
        {"return crate:open({})", ""},
        {"return props.Crate:new():getWeight()", "1"},
        {"return props.Crate:new(4):getWeight(), props.Crate:new(4, false):getWeight()", "-4, 4"},
    });
}

TEST_F(ProtocolTest, ObjectsKeepTheirIdentityAndRunTimeType) {
    // An object keeps one Lua value for as long as it lives, so the note set on the crate is found
    // again through its parent, even after the script dropped the crate and collected garbage.
    expect({
        {"return crate:stackOn(unbound), crate:stackOn(nil), (crate:stackOn(node))", "true, false, nil"},
        {"return crate:stackOnReal(crate), (crate:stackOnReal(nil))", "true, nil"},
        {"return rawequal(echo.ref(crate), crate), echo.ref(nil)", "true, nil"},
        {"return tolua.type(echo.ref(crate)), tolua.type(unbound)", "Crate, GlassCrate"},
        {"unbound:setTag(4) return unbound:sound(), unbound:hinges(), unbound:getTag()", "clink, 2, 4"},
        {"return tolua.cast(crate, 'Node') == crate, tolua.cast(node, 'Crate')", "true, nil"},
        {"return props.Crate.getWeight(node)", ""},
        {"node:addChild(crate, 0, 3) crate.note = 'mine' crate = nil collectgarbage()"
         "return node:getChildByTag(3).note",
         "mine"},
    });
}

TEST_F(ProtocolTest, ADeadObjectAnswersNothingEvenWhenItsAddressIsReused) {
    run("old = crate");
    // Holding a value in a script does not keep its object alive, so the unowned crate dies here.
    stepFrames();
    // Several new crates make it likely that one takes the freed address; `old` must not then
    // answer with their weight of 8.
    for (int i = 0; i < 8; ++i) setGlobal("crate", Crate::create(8));
    expect({
        {"return tolua.isnull(old), tolua.isnull(crate), old == crate", "true, false, false"},
        {"return old:getWeight()", ""},
        {"return crate:stackOn(old)", ""},
    });
}

TEST_F(ProtocolTest, AScriptCanReleaseOnlyWhatItRetained) {
    setGlobal("staged", stage(Node::create()));
    // The script never retained `staged`, so its five releases must change nothing, while its one
    // retain carries the crate over the coming frames.
    run("crate:retain(); for i = 1, 5 do staged:release() end");
    stepFrames();
    EXPECT_EQ(run("return crate:getWeight(), staged:isRunning()"), "5, true");
    // The first release gives back the retain and ends the crate; the second must do no harm.
    EXPECT_EQ(run("crate:release(); crate:release(); return tolua.isnull(crate)"), "true");
}

TEST_F(ProtocolTest, APlainObjectDiesWithItsValueOnlyIfAScriptMadeIt) {
    run("props.Ledger:getInstance():setTotal(7); own = props.Ledger:new(); own:setTotal(1); collectgarbage()");
    // The shared ledger and the script's own; the collection must spare both, as `own` is still
    // referenced.
    EXPECT_EQ(Ledger::alive, 2);
    expect({
        {"return own:getTotal(), props.Ledger:getInstance():getTotal()", "1, 7"},
        {"return rawequal(props.Ledger:getInstance(), props.Ledger:getInstance())", "true"},
        {"return (echo.ref(own)), (props.Ledger.getTotal(crate)), own.__gc(5)", "nil, nil"},
        {"own = nil collectgarbage() collectgarbage()", ""},
    });
    // Dropping `own` destroyed the ledger the script made, while the shared one outlives its Lua
    // value.
    EXPECT_EQ(Ledger::alive, 1);
}

}  // namespace
