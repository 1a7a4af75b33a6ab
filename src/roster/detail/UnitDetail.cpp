/*
 * Runs a detail screen as a small state machine with one page on show at a time. A turn slides the
 * old page's panels out, fades the portrait over, and after a delay brings in the new page and
 * then its buttons; switching_ blocks further turns meanwhile. Pages are created when first needed
 * and kept in pages_, while page_ is empty between two of them. Tapping the strip moves
 * selectedCell_ at once, but unit_ follows through a turn, so that page, portrait and card change
 * together.
 */
#include "roster/detail/UnitDetail.h"

#include "core/Utils.h"
#include "roster/UnitOrder.h"
#include "roster/cells/UnitPageItem.h"
#include "roster/detail/DetailPage.h"
#include "roster/detail/UnitInfo.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/HomeScene.h"

namespace {

// Covers a whole turn: 0.4 s of waiting plus 0.3 s of sliding in. A shorter time would let a new
// turn start while panels still move.
constexpr float kSwitchSeconds = 0.7f;
/// The next page and portrait arrive once the last ones have left.
constexpr float kArrivalDelay = 0.4f;
constexpr float kSlideSeconds = 0.3f;
constexpr int kButtonDelayTag = 1;

constexpr Point kSidePanelShown{172, 0};
constexpr Point kSidePanelHidden{320, 0};
constexpr Point kSidePortrait{90, 240};
constexpr Rect kPortraitArea{85, 160, 150, 190};

enum TopMenuItem { kBackItem, kSwitchItem };

}  // namespace

bool UnitDetail::init(UnitModel* unit, bool simple) {
    if (!unit) return false;
    unit_ = unit;
    simple_ = simple;
    if (!simple) effects_ = ui::add(this, Layer::create(), {}, look_.effectsZ);
    if (!simple || !kind_.isHero()) ui::addFooter(this, look_.footerZ);
    ui::add(this, ui::shade({320, 75}), {0, 360});
    ui::add(this, ui::halfSprite("ui_general_stone_line-h.png"), {160, 360}, anchor::kBottom);

    // The bar is loaded but not added here; showTopBar puts it on and takes it off, and topBar_
    // keeps it alive in between.
    topBar_ = VLUIView::load("template_hero_info_top.plist");
    topBar_->setText("title", Configs::getText(look_.title));
    if (!simple) {
        topBar_->addMenuHandler("topMenu", kBackItem, {this, &UnitDetail::back});
        topBar_->addMenuHandler("topMenu", kSwitchItem, {this, &UnitDetail::onTopRightBtnClicked});
    } else if (!kind_.isHero()) {
        // A simple soldier detail hides its menu; a simple hero detail shows it, doing nothing.
        topBar_->setPartVisible("topMenu", false);
    }
    setTouchEnabled(true);
    return true;
}

void UnitDetail::onEnter() {
    Layer::onEnter();
    // The altar takes the screen off with clean-up, which drops the timer that would end a turn.
    switching_ = false;
    // On the first entry state_ is kDetailNone and the page comes at once. On a later entry, or
    // after presetState with a real page, it waits as in a normal turn.
    show(kDetailBasic);
}

// Turning pages

bool UnitDetail::show(DETAIL_STATE state) {
    if (switching_) return false;
    // This has to come before showPortrait, because createStrip may swap unit_ for the roster's
    // current object of the same id.
    if (!strip_) createStrip();
    switching_ = true;
    scheduleOnce(&UnitDetail::switchFinished, kSwitchSeconds);

    clearUI();
    const bool isFirstPage = std::exchange(state_, state) == kDetailNone;
    isFirstPage ? showUI() : scheduleOnce(&UnitDetail::showUI, kArrivalDelay);
    showPortrait();
    return true;
}

void UnitDetail::switchFinished() {
    switching_ = false;
    // Picks up a cell chosen during the turn, which followSelection had turned away.
    followSelection();
}

void UnitDetail::showUI() {
    // The card has no page of its own: when the unit changes under an open card, the basic page is
    // built beneath it.
    const DETAIL_STATE shown = state_ == kDetailCard ? kDetailBasic : state_;
    RefPtr<DetailPage>& page = pages_[shown];
    if (!page) page = createPage(shown);
    page_ = page;
    page->build();
    showTopBar();

    slideIn(page->getSidePanel(), kSidePanelHidden, kSidePanelShown, look_.sidePanelZ);
    slideIn(page->getLowerPanel(), {0, look_.hiddenPanelY}, {0, 0}, page->getLowerPanelZ());
    runAction(act::after(kSlideSeconds, [this] { addChildDelayed(page_->getButtons()); })->setTag(kButtonDelayTag));
}

void UnitDetail::addChildDelayed(Node* buttons) {
    addChild(buttons, look_.buttonsZ);
}

void UnitDetail::clearUI() {
    closeCard();
    // Without this, buttons still waiting for their 0.3 s would be asked of page_ after it has
    // become null.
    stopActionByTag(kButtonDelayTag);
    const RefPtr<DetailPage> page = std::exchange(page_, nullptr);
    if (!page) return;
    page->leave();
    slideAway(page->getSidePanel(), kSidePanelHidden);
    slideAway(page->getLowerPanel(), {0, look_.hiddenPanelY});
    page->getButtons()->removeFromParent();
}

void UnitDetail::slideIn(Node* panel, Point from, Point to, int z) {
    if (!panel) return;
    // A slide-out still running would end in removeSelf and take the panel off again.
    panel->stopAllActions();
    ui::add(this, panel, from, z)->runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, to)));
}

void UnitDetail::slideAway(Node* panel, Point to) const {
    if (!panel || !panel->getParent()) return;
    panel->runAction(act::sequence(look_.easeAway(act::moveTo(kSlideSeconds, to)), act::removeSelf()));
}

// The card keeps the title and the caption of the last upgrade page, and the skills page the caption.
void UnitDetail::showTopBar() {
    if (state_ == kDetailBasic) return topBar_->removeFromParent();
    if (!topBar_->getParent()) addChild(topBar_);

    const char* title = nullptr;
    const char* otherPage = nullptr;
    switch (state_) {
        case kDetailEnhance: title = "ui_enhance", otherPage = "ui_sacrifice"; break;
        case kDetailSacrifice: title = "ui_sacrifice", otherPage = "ui_enhance"; break;
        case kDetailSkills: title = "ui_skill_up"; break;
        default: break;
    }
    if (title) topBar_->setText("title", Configs::getText(title));
    if (otherPage) topBar_->setText("switchOption", Configs::getText(otherPage));
}

void UnitDetail::onTopRightBtnClicked() {
    if (state_ == kDetailEnhance) {
        show(kDetailSacrifice);
    } else if (state_ == kDetailSacrifice) {
        show(kDetailEnhance);
    }
}

void UnitDetail::back() {
    if (state_ == kDetailCard) {
        // The basic page still lies under the card, so no turn is needed. state_ has to change
        // before showTopBar reads it.
        closeCard();
        state_ = kDetailBasic;
        showTopBar();
    } else if (simple_) {
        dispatch(events::kExitSimpleDetail);
    } else {
        show(kDetailBasic);
    }
}

// The information card

bool UnitDetail::onTouchBegan(Touch* touch) {
    return state_ == kDetailBasic && kPortraitArea.contains(convertToNodeSpace(touch->getLocation()));
}

void UnitDetail::onTouchEnded(Touch* /*touch*/) {
    HomeScene::get()->hideNewsBar();
    openCard();
}

void UnitDetail::openCard() {
    closeCard();
    card_ = ui::add(this, createCard(), UnitInfo::kPosition, look_.cardZ);
    state_ = kDetailCard;
    showTopBar();
}

void UnitDetail::closeCard() {
    removeChild(card_);
    card_ = nullptr;
}

// The portrait

void UnitDetail::showPortrait() {
    // Emptying portrait_ first keeps replacePortrait from removing the old portrait at once, so it
    // can fade out over 0.3 s while the new one waits for 0.4 s.
    if (const RefPtr<Node> old = std::exchange(portrait_, nullptr)) {
        Utils::spriteFadeOut(old, kSlideSeconds);
        old->runAction(act::sequence(act::delay(kSlideSeconds), act::removeSelf()));
    }
    replacePortrait(unit_->getPortrait(), look_.portraitZ);
    Utils::spriteFadeIn(portrait_, kSlideSeconds, kArrivalDelay);
}

void UnitDetail::replacePortrait(Node* portrait, int z, std::optional<float> basicY) {
    removeChild(portrait_);
    // A level-up's portrait, which comes with a height, is centred on the basic page only.
    const bool centred = state_ == kDetailBasic || (state_ == kDetailCard && !basicY);
    // With a basicY of 200 the basic page gives {160, 200} and an open card {90, 240}; without a
    // height the card's portrait is centred too.
    portrait_ = ui::add(this, ui::named(portrait, "unitPortrait"),
                        centred ? Point{160, basicY.value_or(look_.basicPortraitY)} : kSidePortrait, z);
}

// The strip

Units UnitDetail::listUnits() const {
    Units units = kind_.roster();
    std::erase_if(units, [this](const UnitModel* unit) { return kind_.isFodder(unit) || unit->getMid() == 0; });
    return unit_order::strongestFirst(std::move(units));
}

void UnitDetail::createStrip() {
    Array* cells = Array::create();
    selectedCell_ = nullptr;
    for (UnitModel* unit : simple_ ? Units{unit_} : listUnits()) {
        UnitPageItem* cell = UnitPageItem::create(unit);
        cells->add(cell);
        // By id, because loading the roster again replaces its objects.
        if (unit->getId() != unit_->getId()) continue;
        unit_ = unit;
        selectedCell_ = cell;
    }

    removeChild(strip_);
    strip_ = ui::add(this, ui::named(DetailPage::createStrip(cells), "unitStrip"), {0, 370});
    strip_->registerItemSelectHandler({this, &UnitDetail::selectUnit});
    // listUnits may have filtered the unit out; the strip then shows no choice and unit_ stays as
    // it was.
    if (!selectedCell_) return;
    strip_->moveToIndex(selectedCell_->getIndex());
    selectedCell_->onSelect(nullptr);
}

void UnitDetail::selectUnit(UnitPageItem* cell) {
    if (!cell) return;
    // The cell that loses the choice gets the same onSelect call that marked it in createStrip.
    if (selectedCell_ && selectedCell_ != cell) selectedCell_->onSelect(nullptr);
    selectedCell_ = cell;
    followSelection();
}

// The unit changes only together with its page, so a choice made while pages turn waits until they have.
void UnitDetail::followSelection() {
    if (switching_ || !selectedCell_ || selectedCell_->getUnit() == unit_) return;
    unit_ = selectedCell_->getUnit();
    // Noted before the turn, because show closes the card; it is then opened again for the new
    // unit.
    const bool cardWasOpen = state_ == kDetailCard;
    show(state_);
    if (cardWasOpen) openCard();
}
