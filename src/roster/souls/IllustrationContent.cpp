/*
 * Shows the bag's souls of one kind and one star as vertical pages of cards. Entering builds a new
 * page view and fills it from the bag, or requests a load whose event fills it later; leaving
 * drops it. The four tabs ask for a kind and a star, kept in state_ and star_, and setData
 * filters, sorts and redraws from those two. The page number and arrows are refreshed by
 * pageChangeTo, which needs the label and arrows built during init.
 */
#include "roster/souls/IllustrationContent.h"

#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Soul.h"
#include "roster/souls/IllustrationPageItem.h"
#include "roster/souls/SoulMerge.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr float kSwitchSeconds = 0.7f;
constexpr float kPageNumberDelay = 0.3f;
constexpr float kBlinkSeconds = 0.5f;
constexpr Size kViewSize{320, 390};
constexpr Size kCardSize{160, 180};
constexpr Point kPagePosition{0, 14};
constexpr int kRows = 2;
constexpr int kColumns = 2;
constexpr Point kSwitchPosition{160, 420};
constexpr float kSwitchGap = 5;
constexpr Point kPageLabelPosition{280, 20};
constexpr int kFourStars = 4;
constexpr int kFiveStars = 5;

/// The soul list of the bag; empty while it is not loaded or failed to load.
std::vector<RefPtr<Soul>> ownedAndUnownedSouls() {
    std::vector<RefPtr<Soul>> souls;
    const Array* items = ItemManager::getInstance()->getItems(kItemSoul);
    if (!items) return souls;
    for (Item* item : items->items<Item>()) {
        if (!item) break;
        if (Soul* soul = Soul::create(item)) souls.emplace_back(soul);
    }
    return souls;
}

// Builds the whole soul list anew for the test, whatever the star, and is false while the bag has
// no soul list.
bool hasSoulOfType(int type) {
    return std::ranges::any_of(ownedAndUnownedSouls(),
                               [type](const Soul* soul) { return soul->getSoulType() == type; });
}

Sprite* createArrow(Point position, bool pointsRight, int z, Node* parent) {
    Sprite* arrow = ui::add(parent, ui::hidden(ui::sprite("ui_general_arrow_left.png")), position, anchor::kLeft, z);
    // The sprite turns about its left-edge anchor, so the right arrow, placed at x = 320, extends
    // leftwards into the 320-wide page.
    if (pointsRight) arrow->setRotation(180);
    return arrow;
}

/// A tab named after its caption's key; its highlight starts hidden.
MenuItem* createSwitchItem(const char* key, int tag, Handler handler) {
    MenuItem* tab = TextureUtils::getMenuItemWithCaption(Configs::getText(key), 13, color::kWhite);
    tab->setCallback(ui::menuCallback(std::move(handler)));
    return ui::named(ui::tagged(tab, tag), key);
}

void blink(Sprite* arrow) {
    // Every page change calls this again, so the old endless fade must stop first or several would
    // fight over the opacity. One blink takes a second, half in and half out.
    arrow->stopAllActions();
    arrow->runAction(act::repeatForever(act::sequence(act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds))));
}

}  // namespace

IllustrationContent* IllustrationContent::create() {
    return make<IllustrationContent>();
}

bool IllustrationContent::init() {
    if (!ContentView::init("illustration")) return false;
    removeBackHomeMenu();
    listen(events::kItemsLoaded, &IllustrationContent::onSoulLoaded);
    layout_->addMenuHandler("topMenu", 0, {this, &IllustrationContent::back});
    showUI();
    return true;
}

void IllustrationContent::showUI() {
    createInfoUI();
    // This method runs in init and again on a change of kind, so the number area is scheduled only
    // while it has no parent.
    if (!pageNumArea_->getParent()) {
        // A timer, because entering stops the screen's actions.
        scheduleOnce(
            "addPageNumbers", [this](float) { addChildDelayed(pageNumArea_); }, kPageNumberDelay);
    }
}

void IllustrationContent::addChildDelayed(Node* node) {
    // Tested again when the timer fires, because a node that already has a parent must not be
    // added a second time.
    if (!node->getParent()) addChild(node);
}

void IllustrationContent::createInfoUI() {
    if (!starSwitch_) {
        initStarFourSwitch();
        initStarFiveSwitch();
        // The tabs stand in the order of the SwitchItem values, 0 to 3, which also serve as their
        // tags and as their indexes in switchItems_.
        Menu* menu = ui::menu(switchItems_[kHeroFour].get(), switchItems_[kHeroFive].get(),
                              switchItems_[kSoldierFour].get(), switchItems_[kSoldierFive].get());
        menu->alignItemsHorizontally(kSwitchGap);
        starSwitch_ = ui::add(layout_.get(), Node::create(), kSwitchPosition);
        ui::add(starSwitch_.get(), menu, {0, -5}, anchor::kBottomLeft, -1);
        // The first highlight has to agree with the starting values of state_ and star_, heroes
        // with four stars.
        ui::highlightTab(menu, kHeroFour);
    }
    if (!leftArrow_) {
        leftArrow_ = createArrow({0, 240}, false, 100, this);
        rightArrow_ = createArrow({320, 240}, true, 101, this);
    }
    if (!pageNumArea_) {
        pageNumArea_ = Node::create();
        pageLabel_ = ui::add(pageNumArea_.get(), ui::label(Configs::getText("ui_page_num", 1), 12), kPageLabelPosition,
                             anchor::kRight);
        // No page view exists yet during init, so the page count is 0 and both arrows stay hidden.
        pageChangeTo(1);
    }
}

void IllustrationContent::initStarFourSwitch() {
    switchItems_[kHeroFour] =
        createSwitchItem("ui_illustration_hero_four", kHeroFour, {this, &IllustrationContent::switchFour});
    switchItems_[kSoldierFour] =
        createSwitchItem("ui_illustration_soldier_four", kSoldierFour, {this, &IllustrationContent::switchFour1});
}

void IllustrationContent::initStarFiveSwitch() {
    switchItems_[kHeroFive] =
        createSwitchItem("ui_illustration_hero_five", kHeroFive, {this, &IllustrationContent::switchFive});
    switchItems_[kSoldierFive] =
        createSwitchItem("ui_illustration_soldier_five", kSoldierFive, {this, &IllustrationContent::switchFive1});
}

// Entering and leaving

void IllustrationContent::enter(Node* container) {
    ContentView::enter(container);
    createSoulPage();
}

void IllustrationContent::exit(ContentView* next) {
    // Leaving within 0.7 seconds of a change of kind would otherwise let the flag outlast the
    // visit and block a change in the next one.
    switching_ = false;
    // The cards leave with the pages, and each stops its own merge reply.
    removeChild(pageView_);
    pageView_ = nullptr;
    ContentView::exit(next);
}

void IllustrationContent::back() {
    dispatch(events::kPopContent);
}

// The pages

void IllustrationContent::createSoulPage() {
    removeChild(pageView_);
    pageView_ = PageView::create(kViewSize, kCardSize);
    pageView_->setIsVertical(true);
    pageView_->setWithAnimation(true);
    pageView_->setSynAnimation(true);
    pageView_->disableScroll();
    // Two rows and two columns of 160 by 180 cards take 320 by 360, which fits the 320 by 390
    // view.
    pageView_->setRows(kRows);
    pageView_->setColumns(kColumns);
    pageView_->hidePageNum();
    pageView_->hideScrollBar();
    pageView_->registerItemSelectHandler({this, &IllustrationContent::selectSoul});
    pageView_->registerPageChangeHandler({this, &IllustrationContent::pageChange});
    ui::add(this, ui::named(pageView_.get(), "soulPages"), kPagePosition);

    ItemManager* bag = ItemManager::getInstance();
    if (bag->getItems(kItemSoul)) return setData();
    bag->loadItems(kItemSoul);
}

// A load that failed brings no souls, and the page stays empty.
void IllustrationContent::onSoulLoaded(Event* event) {
    const auto* bag = event ? event->getObject<Dictionary>() : nullptr;
    // The page view is null between visits, and a load may have brought other items than souls, so
    // both are tested before drawing.
    if (pageView_ && bag && bag->at<Array>(int{kItemSoul})) setData();
}

void IllustrationContent::setData() {
    if (!pageView_) return;
    std::vector<RefPtr<IllustrationPageItem>> cards;
    for (Soul* soul : ownedAndUnownedSouls()) {
        // state_ is compared with the soul's type directly, so the values of ILLUSTRATION_STATE
        // must stay equal to those that getSoulType returns.
        if (soul->getSoulType() == state_ && soul->getStar() == star_)
            cards.emplace_back(IllustrationPageItem::create(soul));
    }
    // The sort key is the number of souls still missing: 3 of 10 gives 7, while 12 of 10 gives -2.
    soul_merge::sortSoulItems(cards,
                              [](const IllustrationPageItem* card) { return soul_merge::missing(card->getSoul()); });
    pageView_->setItemsVec(cards);
    // Only page turns slide.
    pageView_->setWithAnimation(false);
    pageView_->show(0, true);
    pageView_->setWithAnimation(true);
    pageChangeTo(1);
}

void IllustrationContent::pageChange() {
    // The view counts pages from 0 and the label from 1, so index 0 is shown as page 1.
    if (pageView_) pageChangeTo(pageView_->getCurPage() + 1);
}

void IllustrationContent::pageChangeTo(int page) {
    pageLabel_->setString(Configs::getText("ui_page_num", page));
    const int pages = pageView_ ? pageView_->getPages() : 0;
    // With three pages, page 1 shows only the right arrow, page 2 both, and page 3 only the left.
    leftArrow_->setVisible(page >= 2);
    rightArrow_->setVisible(page < pages);
    blink(leftArrow_);
    blink(rightArrow_);
}

void IllustrationContent::selectSoul(Node* card) {
    // The cast gives null for a null node or one of another type, and such a selection is ignored.
    const auto* cell = dynamic_cast<IllustrationPageItem*>(card);
    Soul* soul = cell ? cell->getSoul() : nullptr;
    if (!soul) return;
    dispatch(soul->getSoulType() == Soul::kHeroSoul ? events::kShowHeroSoulDetail : events::kShowSoldierSoulDetail,
             soul);
}

// The kinds

void IllustrationContent::onTopRightBtnClicked() {
    const bool showsHeroes = state_ == kIllustrationHeroes;
    const ILLUSTRATION_STATE other = showsHeroes ? kIllustrationSoldiers : kIllustrationHeroes;
    // With no soul of the other kind, state_ and the cards stay as they are and only a tip
    // appears.
    if (!hasSoulOfType(other)) return showTip(showsHeroes ? "tip_no_soldier_soul" : "tip_no_hero_soul");
    show(other);
    setData();
}

void IllustrationContent::show(ILLUSTRATION_STATE state) {
    // A change of kind is refused until switchFinished clears the flag, 0.7 seconds after the last
    // one.
    if (switching_) return;
    state_ = state;
    switching_ = true;
    scheduleOnce(&IllustrationContent::switchFinished, kSwitchSeconds);
    showUI();
}

void IllustrationContent::switchFinished(float /*dt*/) {
    switching_ = false;
}

void IllustrationContent::chooseSwitch(ILLUSTRATION_STATE kind, SwitchItem item, int star) {
    if (state_ != kind) onTopRightBtnClicked();
    ui::highlightTab(switchItems_[item]->getParent(), item);
    // When the star is unchanged, any change of kind has already refilled the pages. Going from
    // four-star heroes to five-star soldiers fills them twice, first for the new kind with star 4,
    // then with star 5.
    if (star_ == star) return;
    star_ = star;
    setData();
}

void IllustrationContent::switchFour() {
    chooseSwitch(kIllustrationHeroes, kHeroFour, kFourStars);
}

void IllustrationContent::switchFour1() {
    chooseSwitch(kIllustrationSoldiers, kSoldierFour, kFourStars);
}

void IllustrationContent::switchFive() {
    chooseSwitch(kIllustrationHeroes, kHeroFive, kFiveStars);
}

void IllustrationContent::switchFive1() {
    chooseSwitch(kIllustrationSoldiers, kSoldierFive, kFiveStars);
}
