#include "features/activities/ActivitiesLayer.h"

#include "app/MainScene.h"
#include "core/LuaDelegate.h"
#include "engine/events/Event.h"
#include "engine/values/Values.h"
#include "model/Looks.h"
#include "model/notices/ActivitiesManager.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr int kContentZ = 2;
constexpr int kTabsZ = 100;
constexpr int kBadgeZ = 100;
constexpr Size kTabsSize{276, 59};
constexpr Size kTabSize{87, 59};
constexpr Point kTabsPosition{22, 380};
constexpr Point kTabPictureOffset{-5, 0};
constexpr Point kBadgePosition{75, 54};

std::string scriptFile(int id) {
    return formatText("activities%d.lua", id);
}

std::string scriptFunction(int id, const char* suffix) {
    return formatText("act%d%s", id, suffix);
}

std::vector<int> validActivities() {
    std::vector<int> ids;
    for (const Integer* id : ActivitiesManager::getInstance()->getAllAct()->items<Integer>()) {
        ids.push_back(id->getValue());
    }
    return ids;
}

}  // namespace

ActHeadItem* ActHeadItem::create(int actId, Sprite* normal, Sprite* selected) {
    return make<ActHeadItem>(actId, normal, selected);
}

ActHeadItem* ActHeadItem::create(int actId, const std::string& normal, const std::string& selected) {
    return create(actId, TextureUtils::getSprite(normal), TextureUtils::getSprite(selected));
}

bool ActHeadItem::init(int actId, Sprite* normal, Sprite* selected) {
    if (!normal || !selected) return false;
    actId_ = actId;
    normalSprite_ = normal;
    selectedSprite_ = selected;
    setContentSize(normal->getContentSize());
    ui::add(this, normal, kTabPictureOffset, anchor::kBottomLeft);
    ui::add(this, ui::hidden(selected), kTabPictureOffset, anchor::kBottomLeft);
    return true;
}

void ActHeadItem::setChosen(bool chosen) {
    selected_ = chosen;
    selectedSprite_->setVisible(chosen);
    normalSprite_->setVisible(!chosen);
}

bool ActHeadItem::onSelect(Touch* /*touch*/) {
    return true;
}

void ActHeadItem::onEnter() {
    PageViewItem::onEnter();
    completed_ = ActivitiesManager::getInstance()->getCompletedActNum(actId_);
    showNewSign();
    listen(ActivitiesManager::getInstance()->getUpdateEvents(actId_), &ActHeadItem::onActRefreshed);
}

void ActHeadItem::onExit() {
    stopListening(ActivitiesManager::getInstance()->getUpdateEvents(actId_));
    PageViewItem::onExit();
}

void ActHeadItem::onActRefreshed(Event* event) {
    completed_ = event->getInteger();
    showNewSign();
}

void ActHeadItem::showNewSign() {
    if (completed_ == 0) {
        if (badge_) badge_->removeFromParent();
        return;
    }
    if (!badge_) badge_ = TextureUtils::getSprite("ui_main_new_sign.png");
    if (!badge_->getParent()) ui::add(this, badge_.get(), kBadgePosition, kBadgeZ);
}

ActivitiesLayer* ActivitiesLayer::create() {
    return make<ActivitiesLayer>();
}

ActivitiesLayer::~ActivitiesLayer() {
    // Each script may release what it loaded for its page.
    for (const int id : validActivities()) {
        LuaDelegate::lua_direct_call_noret_func(scriptFile(id), scriptFunction(id, "_cleanTexture"), {});
    }
}

bool ActivitiesLayer::init() {
    if (view_) return true;
    looks::loadSheet("items.plist");
    looks::loadSheet("act_locale.plist");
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
    if (auto* first = tabs->at<ActHeadItem>(0)) first->setChosen(true);

    if (tabs_) tabs_->removeFromParent();
    tabs_ = PageView::create(kTabsSize, kTabSize, tabs);
    tabs_->setIsVertical(false);
    tabs_->setIsSinglePage(true);
    tabs_->setRows(1);
    tabs_->setColumns(std::max(tabs_->getItemCount(), 1));
    tabs_->hidePageNum();
    tabs_->hideScrollBar();
    tabs_->registerItemSelectHandler({this, &ActivitiesLayer::selectHeadItem});
    tabs_->setWithAnimation(false);
    tabs_->show(0);
    ui::add(this, tabs_.get(), kTabsPosition, kTabsZ);

    const auto* first = tabs_->getItem<ActHeadItem>(0);
    showActs(first ? first->getActId() : 0);
}

void ActivitiesLayer::showActs(int id) {
    if (!tabs_) return;  // A script made the layer without building it.
    int chosenIndex = -1;
    for (int index = 0; index < tabs_->getItemCount(); ++index) {
        auto* tab = tabs_->getItem<ActHeadItem>(index);
        tab->setChosen(tab->getActId() == id);
        if (tab->getActId() == id) chosenIndex = index;
    }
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
    scrolledOnce_ = true;
    if (auto* head = dynamic_cast<ActHeadItem*>(tab)) showActs(head->getActId());
}

void ActivitiesLayer::back() {
    removeFromParent();
}

void ActivitiesLayer::onEnter() {
    Layer::onEnter();
    setTouchEnabled(true);
    MainScene::getInstance()->hideStatusBar(false);
    // The news would run across the tabs.
    MainScene::getInstance()->hideNewsBar();
}

void ActivitiesLayer::onExit() {
    if (content_) content_->removeAllChildren();
    MainScene::getInstance()->showStatusBar(false);
    MainScene::getInstance()->showNewsBar();
    Layer::onExit();
}
