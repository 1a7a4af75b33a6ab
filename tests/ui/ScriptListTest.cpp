/*
 * Runs a scripted list from creation to removal: the list and its cells call Lua functions whose
 * names begin with the given `my_`, these note their calls in a global table, and the test reads
 * the table back as one string.
 */
#include "engine/values/Values.h"
#include "tests/support/ScriptTest.h"
#include "ui/Build.h"
#include "ui/list/LuaCustomPageView.h"
#include "ui/list/LuaCustomPageViewItem.h"

namespace {

// `calls` survives a repeated run of the file, which the list and its cells both name. The item's
// init turns its id into the tag that `select` later notes.
constexpr char kScript[] = R"(
    calls = calls or {}
    local function note(text) calls[#calls + 1] = text end
    function my_pageview_init(view) note("view") end
    function my_pageview_select_handler(view, cell) note("select " .. cell:getTag()) end
    function my_pageviewitem_init(cell, id) cell:setTag(id:getValue()) end
    function my_pageviewitem_show(cell, id) note("show " .. id:getValue()) end
    function on_event(...) note("event " .. select("#", ...)) end
    function on_menu(cell, item) note("menu " .. item:getTag()) end
)";

class ScriptListTest : public ScriptTest {
protected:
    ScriptListTest() { folder().write("list.lua", kScript); }
    // Empties the table as it reads, so the next check sees only newer calls.
    static std::string takeCalls() { return run("local text = table.concat(calls, ', ') calls = {} return text"); }
};

TEST_F(ScriptListTest, CallsItsScriptToBuildAndAnswer) {
    LuaCustomPageView* list = stage(LuaCustomPageView::create("list.lua", "my_"));
    Array* cells = Array::create();
    for (int id = 10; id < 30; ++id) cells->add(LuaCustomPageViewItem::create("list.lua", "my_", id));
    list->init({200, 100}, {200, 100});
    list->setWithAnimation(false);
    list->showAll(cells);
    tap({100, 50});
    EXPECT_EQ(takeCalls(), "view, show 10, show 11, show 12, select 10");
    // Twenty cells of height 100 in a view of 100: 100 - 2000 = -1900.
    EXPECT_EQ(list->getMinY(), -1900);

    auto* cell = list->getItem<LuaCustomPageViewItem>(0);
    MenuItem* item = ui::tagged(MenuItem::create(), 3);
    cell->registerEventListener("ping", "on_event");
    cell->registerMenuCallback(item, "on_menu");
    // Without data the function gets one argument; with a dictionary or an array it gets two.
    dispatch("ping");
    dispatch("ping", Dictionary::create());
    dispatch("ping", Array::create());
    item->activate();
    EXPECT_EQ(takeCalls(), "event 1, event 2, event 2, menu 3");

    // Staged apart from the list, this node must still leave its parent when the list whose data
    // holds it goes.
    const RefPtr<Node> kept = stage(Node::create());
    list->getData()->set("badge", kept);
    list->removeFromParent();
    stepFrames();
    EXPECT_FALSE(kept->getParent());
}

}  // namespace
