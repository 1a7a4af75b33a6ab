/*
 * Tests the engine's containers as scripts see them. The fixture registers the bindings and
 * defines Lua helpers that build an array from letters and join it again, so an edit can be judged
 * by a short text. The other tests cover how long removed objects live, how dictionary keys are
 * converted and which files a script can reach.
 */
#include "core/LuaDelegate.h"
#include "engine/lua/Dispatch.h"
#include "engine/services/Files.h"
#include "tests/support/ScriptTest.h"

namespace {

class ContainerBindingsTest : public ScriptTest {
protected:
    ContainerBindingsTest() {
        LuaDelegate::register_lua_engine();
        run(R"lua(
            Array, Dictionary, String, Integer = engine.Array, engine.Dictionary, engine.String, engine.Integer
            function letters(text) return String:create(text):componentsSeparatedByString(",") end
            function joined(array)
                local text = ""
                for i = 0, array:count() - 1 do text = text .. array:getObjectAtIndex(i):getCString() end
                return text
            end
        )lua");
    }
};

TEST_F(ContainerBindingsTest, EachTypeHasAllItsFunctions) {
    // A function added to or taken from one of these tables has to be matched by the number here.
    std::map<std::string, int> counts;
    for (const auto& function : engine::lua::boundFunctions()) ++counts[function.table];
    EXPECT_EQ(counts["Dictionary"], 19);
    EXPECT_EQ(counts["Integer"], 4);
    EXPECT_EQ(counts["Array"], 38);
    EXPECT_EQ(counts["String"], 15);
}

TEST_F(ContainerBindingsTest, ArrayEdits) {
    // Indexes count from 0, and inserting at 4 appends. The fast removals fill the gap with the
    // last element, so removing index 0 gives "dbc". Adding an array to itself doubles it once.
    // The last case tries indexes outside the array: 2^32 cut to 32 bits would be 0, a valid
    // index, so it also catches a narrowing conversion.
    const std::pair<std::string, const char*> cases[] = {
        {"a:insertObject(x, 4)", "abcdx"},
        {"a:setObject(x, 1)", "axcd"},
        {"a:fastSetObject(x, 0)", "xbcd"},
        {"a:replaceObjectAtIndex(3, x)", "abcx"},
        {"a:fastRemoveObjectAtIndex(0)", "dbc"},
        {"a:fastRemoveObject(a:getObjectAtIndex(1))", "adc"},
        {"a:exchangeObject(a:getObjectAtIndex(0), a:getLastObject())", "dbca"},
        {"a:removeLastObject() a:removeObjectAtIndex(0) a:reverseObjects()", "cb"},
        {"a:addObjectsFromArray(a)", "abcdabcd"},
        {"a:initWithArray(a)", "abcd"},
        {"a:initWithObject(x)", "x"},
        {"a:addObject(nil) a:removeObject(x) a:fastRemoveObject(x) a:exchangeObject(x, a:getLastObject())", "abcd"},
        {R"(for _, i in ipairs{-1, 5, 2^32, -2^32, 1/0} do
                a:insertObject(x, i) a:setObject(x, i) a:fastSetObject(x, i) a:replaceObjectAtIndex(i, x) a:swap(0, i)
                a:removeObjectAtIndex(i, false) a:fastRemoveObjectAtIndex(i) Array:createWithCapacity(i)
                assert(a:getObjectAtIndex(i) == nil)
            end)",
         "abcd"},
    };
    for (const auto& [edit, expected] : cases) {
        EXPECT_EQ(run("local a, x = letters('a,b,c,d'), String:new('x') " + edit + " return joined(a)"), expected)
            << edit;
    }
    EXPECT_EQ(run("local a = Array:new() a:removeLastObject() return a:getLastObject(), a:getRandomObject()"),
              "nil, nil");
}

TEST_F(ContainerBindingsTest, AnObjectRemovedWithoutReleaseStaysUntilTheScriptReleasesIt) {
    // The first removal takes b without releasing it, and the second takes a and releases it.
    // After a frame a is dead, while b lives until the script gives up the reference that was left
    // over.
    run(R"(local a = letters("a,b")
           dropped, kept = a:getObjectAtIndex(0), a:getObjectAtIndex(1)
           a:removeLastObject(false) a:removeLastObject())");
    stepFrames();
    EXPECT_EQ(run("return tolua.isnull(dropped), kept:getCString()"), "true, b");
    EXPECT_EQ(run("kept:release() return tolua.isnull(kept)"), "true");
}

TEST_F(ContainerBindingsTest, DictionaryKeys) {
    run("d, five = Dictionary:create(), Integer:create(5) d:setObject(five, '7') d:setObject(five, 'hp')");
    // A key stored as the text '7' is found with the number 7 and is later listed as an Integer.
    EXPECT_EQ(run("return d:objectForKey(7) == five, d:objectForKey('absent')"), "true, nil");
    // valueForKey answers an absent key with an empty string where objectForKey gives nil.
    EXPECT_EQ(run("return d:valueForKey('hp'):intValue(), d:valueForKey('absent'):length()"), "5, 0");
    EXPECT_EQ(run("local keys = d:allKeysForObject(five) return tolua.type(keys:getObjectAtIndex(0)), keys:count()"),
              "Integer, 2");
    EXPECT_EQ(run("d:removeObjectsForKeys(d:allKeys()) return d:count(), d:randomObject()"), "0, nil");
}

TEST_F(ContainerBindingsTest, FilesStayInsideTheGamesFolders) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the folder changes below, the copy does not
    const std::string writable = engine::files::writablePath();
    engine::files::setWritablePath(folder().path().string());
    const test::TempDir elsewhere;
    // The file exists, so nil below means that reading was refused and not that nothing was found.
    const std::string secret = elsewhere.write("secret", "hidden").string();

    run("d = Dictionary:create() d:setObject(String:create('v'), 'k')");
    EXPECT_EQ(run("return d:writeToFile('d.plist'), Dictionary:createWithContentsOfFile('d.plist'):count()"),
              "true, 1");
    EXPECT_EQ(run("return d:writeToFile('../d.plist'), d:writeToFile('" + secret + "')"), "false, false");
    EXPECT_EQ(run("return String:createWithContentsOfFile('" + secret + "')"), "nil");
    // The path is shared by the whole process, so later tests need the old one back.
    engine::files::setWritablePath(writable);
}

}  // namespace
