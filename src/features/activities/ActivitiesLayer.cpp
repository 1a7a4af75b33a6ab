/*
 * Fills a row of tabs from the ids that ActivitiesManager lists and leaves the page under it to
 * one Lua script per id. Building the row ends in showActs, which marks the tab and passes the
 * manager, the content layer and the id to the script; a tap on a tab comes to the same place
 * through selectHeadItem. The content layer has to exist before the first showActs, as the script
 * draws into it. Leaving the scene empties that layer, and the destructor then calls a clean-up
 * function in the script of each listed id.
 */
#include "features/activities/ActivitiesLayer.h"

#include "core/LuaDelegate.h"
#include "engine/events/Event.h"
#include "engine/values/Values.h"
#include "features/activities/ActHeadItem.h"
#include "model/Looks.h"
#include "model/notices/ActivitiesManager.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/HomeScene.h"

namespace {

constexpr int kContentZ = 2;
constexpr int kTabsZ = 100;
constexpr Size kTabsSize{276, 59};
constexpr Size kTabSize{87, 59};
constexpr Point kTabsPosition{22, 380};

// Id 7 gives "activities7.lua"; with the suffix "_showAct" the function below gives
// "act7_showAct".
std::string scriptFile(int id) {
    return formatText("activities%d.lua", id);
}

std::string scriptFunction(int id, const char* suffix) {
    return formatText("act%d%s", id, suffix);
}

// Reads the manager's list afresh on every call and copies the plain numbers, so the destructor's
// loop does not walk the manager's own array while scripts run.
std::vector<int> validActivities() {
    std::vector<int> ids;
    for (const Integer* id : ActivitiesManager::getInstance()->getAllAct()->items<Integer>()) {
        ids.push_back(id->getValue());
    }
    return ids;
}

}  // namespace

ActivitiesLayer* ActivitiesLayer::create() {
    return make<ActivitiesLayer>();
}

ActivitiesLayer::~ActivitiesLayer() {
    tabs_ = nullptr;
    view_ = nullptr;
    // Each script may release what it loaded for its page.
    for (const int id : validActivities()) {
        LuaDelegate::lua_direct_call_noret_func(scriptFile(id), scriptFunction(id, "_cleanTexture"), {});
    }
}

bool ActivitiesLayer::init() {
    looks::loadSheet("items.plist");
    looks::loadSheet("act_locale.plist");
    // Made before createHeadPage, whose closing showActs hands this layer to a script.
    content_ = ui::add(this, Layer::create(), {}, kContentZ);
    view_ = ui::add(this, VLUIView::load("template_activities_layer.plist"));
    view_->addMenuHandler("topMenu", 0, {this, &ActivitiesLayer::back});
    createHeadPage();
    return true;
}

void ActivitiesLayer::createHeadPage() {
    Array* tabs = Array::create();
    for (const int id : validActivities()) {
        tabs->add(ActHeadItem::create(id, TextureUtils::getSprite("ui_act_%d_headbutton0.png", id),
                                      TextureUtils::getSprite("ui_act_%d_headbutton1.png", id)));
    }
    // An empty list has no item 0, hence the null check.
    if (auto* first = tabs->at<ActHeadItem>(0)) first->setChosen(true);

    // A second call replaces the earlier row instead of laying another over it.
    if (tabs_) tabs_->removeFromParent();
    tabs_ = PageView::create(kTabsSize, kTabSize, tabs);
    tabs_->setIsVertical(false);
    tabs_->setIsSinglePage(true);
    tabs_->setRows(1);
    // One row as wide as the list: 5 activities make 5 columns, and an empty list still gets 1.
    tabs_->setColumns(std::max(tabs_->getItemCount(), 1));
    tabs_->hidePageNum();
    tabs_->hideScrollBar();
    tabs_->registerItemSelectHandler({this, &ActivitiesLayer::selectHeadItem});
    tabs_->setWithAnimation(false);
    tabs_->show(0);
    ui::add(this, tabs_.get(), kTabsPosition, kTabsZ);

    const auto* first = tabs_->getItem<ActHeadItem>(0);
    // Without tabs the id falls back to 0, so the call goes to "act0_showAct".
    showActs(first ? first->getActId() : 0);
}

void ActivitiesLayer::showActs(int id) {
    int chosenIndex = -1;
    // A layer that a script made without building it has no tabs, but its activity is still asked to draw.
    const int tabCount = tabs_ ? tabs_->getItemCount() : 0;
    for (int index = 0; index < tabCount; ++index) {
        auto* tab = tabs_->getItem<ActHeadItem>(index);
        tab->setChosen(tab->getActId() == id);
        if (tab->getActId() == id) chosenIndex = index;
    }
    // The row is moved at most once, and not for index 0, where it already starts. With the
    // activity on the third tab chosenIndex is 2 and the row moves there; later calls only change
    // the marks. An index above 0 also proves that tabs_ is set.
    if (!scrolledOnce_ && chosenIndex > 0) {
        tabs_->moveToIndex(chosenIndex);
        scrolledOnce_ = true;
    }
    LuaDelegate::lua_direct_call_noret_func(scriptFile(id), scriptFunction(id, "_showAct"),
                                            {{ActivitiesManager::getInstance(), "ActivitiesManager"},
                                             {content_.get(), "Layer"},
                                             {Integer::create(id), "Integer"}});
}

void ActivitiesLayer::selectHeadItem(PageViewItem* tab) {
    // Set before showActs, so a row that the player has tapped stays where it is.
    scrolledOnce_ = true;
    if (auto* head = dynamic_cast<ActHeadItem*>(tab)) showActs(head->getActId());
}

void ActivitiesLayer::back() {
    removeFromParent();
}

void ActivitiesLayer::onEnter() {
    Layer::onEnter();
    setTouchEnabled(true);
    HomeScene::get()->hideStatusBar(false);
    // The news would run across the tabs.
    HomeScene::get()->hideNewsBar();
}

void ActivitiesLayer::onExit() {
    // Null on a layer whose init never ran.
    if (content_) content_->removeAllChildren();
    HomeScene::get()->showStatusBar(false);
    HomeScene::get()->showNewsBar();
    Layer::onExit();
}
