/*
 * Runs the altar as a set of states, each a role such as list, detail or sale paired with heroes
 * or soldiers. Page changes go through switchState, which first reloads a stale roster and waits
 * for its event; showPage then stores the state, updates titles and bottom bar, and swaps in the
 * page from buildPage. The functions that show a detail only prepare it together with its state,
 * for enter or switchState to open. exit drops the page, the lists and any pending wait.
 */
#include "roster/altar/AltarContent.h"

#include "core/NetManager.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "roster/UnitOrder.h"
#include "roster/altar/AltarBottomBar.h"
#include "roster/altar/AltarItem.h"
#include "roster/altar/CampExpansion.h"
#include "roster/altar/SalePage.h"
#include "roster/detail/HeroDetail.h"
#include "roster/detail/SoldierDetail.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr int kBottomBarZ = 10;
enum Tab { kHeroTab, kSoldierTab };
constexpr float kListHeight = 343;

/// What a pair of states shows.
enum class Role { kList, kDetail, kSimpleDetail, kSale, kSacrifice, kNone };

// States come in pairs, heroes before soldiers: 5 / 2 gives role 2, the simple detail, and the
// remainder 1 means soldiers. The order of Role must therefore match that of the states, here and
// in stateOf.
Role roleOf(ALTAR_STATE state) {
    return static_cast<Role>(state / 2);
}

UnitKind kindOf(ALTAR_STATE state) {
    return state % 2 == 0 ? UnitKind::heroes() : UnitKind::soldiers();
}

ALTAR_STATE stateOf(Role role, UnitKind kind) {
    return static_cast<ALTAR_STATE>(static_cast<int>(role) * 2 + (kind.isHero() ? 0 : 1));
}

const char* titleKey(Role role, bool forHeroes) {
    if (role == Role::kList) return forHeroes ? "ui_hero_camp" : "ui_soldier_camp";
    if (role == Role::kSale) return forHeroes ? "ui_sell_hero" : "ui_sell_soldier";
    return forHeroes ? "hero" : "soldier";
}

// The closed state belongs to no kind's page, so it must not cause a reload.
bool isRosterStale(ALTAR_STATE state) {
    return state < kAltarClosed && kindOf(state).isStale();
}

}  // namespace

AltarContent* AltarContent::create() {
    return make<AltarContent>();
}

bool AltarContent::init() {
    if (!ContentView::init("altar")) return false;
    removeBackHomeMenu();
    background_ = ui::add(layout_, ui::halfSprite("ui_general_full_screen_bg-h.jpg"), {160, 240}, anchor::kCenter, -1);
    layout_->addMenuHandler("topMenu", 0, {this, &AltarContent::back});
    layout_->addMenuHandlers("tabMenu", {this, &AltarContent::onSwitchButtonClicked});
    // The bar is only created here. showBottomBar adds it when a page needs it, and exit takes it
    // off but keeps it for the next visit.
    bottomBar_ = AltarBottomBar::create({.sell = {this, &AltarContent::onSellButtonClicked},
                                         .quickSelect = {this, &AltarContent::showQuickSelect},
                                         .expand = {this, &AltarContent::expandHandler}});

    // These may arrive while another page is open. updateList then refreshes a list that has been
    // built and ignores a kind that has none.
    listen(events::kUpdateHeros, [this] { updateList(UnitKind::heroes()); });
    listen(events::kUpdateSoldiers, [this] { updateList(UnitKind::soldiers()); });
    listen(events::kExitSimpleDetail, &AltarContent::back);
    return true;
}

// Entry points

void AltarContent::keepDetail(ALTAR_STATE state, UnitDetail* detail) {
    detail_ = detail;
    // With no detail to show, the state becomes the list of the same kind, so a detail or
    // sacrifice state set here always has its detail_.
    state_ = detail ? state : stateOf(Role::kList, kindOf(state));
}

void AltarContent::showHeroDetail(Hero* hero) {
    keepDetail(kAltarHeroDetail, HeroDetail::create(hero));
}

void AltarContent::showSoldierDetail(SoldierModel* soldier) {
    keepDetail(kAltarSoldierDetail, SoldierDetail::create(soldier));
}

void AltarContent::showSimpleHeroDetail(Hero* hero) {
    keepDetail(kAltarSimpleHeroDetail, HeroDetail::createSimple(hero));
}

void AltarContent::showSimpleSoldierDetail(SoldierModel* soldier) {
    keepDetail(kAltarSimpleSoldierDetail, SoldierDetail::createSimple(soldier));
}

void AltarContent::showSacrificeHero() {
    keepDetail(kAltarSacrificeHero, HeroDetail::create(Player::getInstance()->getActiveHero()));
}

void AltarContent::showSacrificeSoldier() {
    const Array* team = Player::getInstance()->getActiveSoliders();
    keepDetail(kAltarSacrificeSoldier, SoldierDetail::create(team ? team->first<SoldierModel>() : nullptr));
}

// Pages

void AltarContent::enter(Node* container) {
    ContentView::enter(container);
    // The state is set even while the roster reloads, so that a failed reload leaves a way back.
    if (state_ == kAltarClosed) state_ = kAltarHeroes;
    // While the roster reloads, the tabs and the titles stay as they were; the page sets them.
    layout_->setPartVisible("tabLayer", true);
    layout_->highlightTab("tabMenu", kHeroTab);
    // A detail prepared before entering is opened here. Without one the state was closed and has
    // just become the heroes' list.
    switchState(state_);
}

void AltarContent::exit(ContentView* next) {
    ContentView::exit(next);
    removeChild(page_);
    removeChild(bottomBar_);
    page_ = nullptr;
    lists_ = {};
    detail_ = nullptr;
    // Without this, a roster that arrives after the exit would still open a page.
    rosterLoaded_.reset();
    state_ = kAltarClosed;
}

void AltarContent::switchState(ALTAR_STATE state) {
    // Only the latest request may open a page. After a tap on heroes and then on soldiers, the
    // late answer for the heroes must not switch back.
    rosterLoaded_.reset();
    isRosterStale(state) ? reloadRoster(state) : showPage(state);
}

// The home page reads the reply.
void AltarContent::reloadRoster(ALTAR_STATE pending) {
    const bool heroes = kindOf(pending).isHero();
    rosterLoaded_ = subscribe(heroes ? events::kHeroLoaded : events::kSoldierLoaded, [this, pending] {
        // This calls showPage and not switchState, because a roster still counted as stale would
        // otherwise be requested again and again. The reset comes last, as it can destroy this
        // very function along with the captured state.
        showPage(pending);
        rosterLoaded_.reset();
    });
    // The command goes out only after the subscription is in place, so the event cannot be missed.
    sendCommand(heroes ? commands::kLoadHero : commands::kLoadSoldier);
}

void AltarContent::showPage(ALTAR_STATE state) {
    // The state is stored first, because the titles, the bar and buildPage all read it.
    state_ = state;
    const bool isList = roleOf(state) == Role::kList;
    background_->setVisible(roleOf(state) != Role::kDetail);
    layout_->setPartVisible("tabLayer", isList);
    if (isList) layout_->highlightTab("tabMenu", kindOf(state).isHero() ? kHeroTab : kSoldierTab);
    showTitles();
    showBottomBar();

    // The old page leaves before the new one is built, since buildPage can return the same node
    // again: the lists and detail_ are reused. The bar is already set by now, so its zero totals
    // cannot overwrite what a new sale page writes.
    removeChild(page_);
    page_ = buildPage();
    addChild(page_);
}

Node* AltarContent::buildPage() {
    switch (roleOf(state_)) {
        case Role::kList: return showList(kindOf(state_));
        // The callback switches to the current state, which replaces the sale page with a new one,
        // after a reload if the roster is stale.
        case Role::kSale: return SalePage::create(kindOf(state_), bottomBar_, [this] { switchState(state_); });
        case Role::kSacrifice: detail_->presetState(kDetailSacrifice); return detail_;
        case Role::kDetail:
        case Role::kSimpleDetail: return detail_;
        case Role::kNone: break;
    }
    return nullptr;
}

void AltarContent::showTitles() {
    const bool heroes = kindOf(state_).isHero();
    layout_->setText("title", Configs::getText(titleKey(roleOf(state_), heroes)));
    // The switch names the page it leads to: under a sale of heroes it offers the sale of
    // soldiers.
    layout_->setText("switchOption", Configs::getText(titleKey(roleOf(state_), !heroes)));
}

void AltarContent::showBottomBar() {
    const Role role = roleOf(state_);
    if (role != Role::kList && role != Role::kSale) return removeChild(bottomBar_);
    // The bar may still be attached from the page before, and a node must not be added twice.
    if (!bottomBar_->getParent()) addChild(bottomBar_, kBottomBarZ);
    role == Role::kList ? bottomBar_->showCapacity(kindOf(state_)) : bottomBar_->showSale({});
}

// Lists

PageView* AltarContent::showList(UnitKind kind) {
    // The reference stores a new list in lists_, where it is reused until exit. Its cards are made
    // anew on each showing all the same.
    RefPtr<PageView>& list = listOf(kind);
    if (!list) {
        list = AltarItem::createList(kListHeight);
        list->registerItemSelectHandler({this, &AltarContent::selectItem});
    }
    updateList(kind);
    return list;
}

void AltarContent::updateList(UnitKind kind) {
    if (PageView* list = listOf(kind)) {
        list->showAll(AltarItem::createCards(unit_order::strongestFirst(kind.roster()), false));
    }
}

void AltarContent::selectItem(AltarItem* card) {
    if (!card || roleOf(state_) != Role::kList) return;
    const UnitKind kind = kindOf(state_);
    const UnitModel* unit = card->getUnit();
    // Fodder has no detail page, only a tip. Its text key is made from mid and star, such as
    // "hero_desc_201_3".
    if (kind.isFodder(unit)) {
        const char* pattern = kind.isHero() ? "hero_desc_%d_%d" : "soldier_desc_%d_%d";
        return showTip(formatText(pattern, unit->getMid(), unit->getStar()), unit->getSpecialExp());
    }
    if (kind.isHero()) {
        detail_ = HeroDetail::create(card->getHero());
    } else {
        detail_ = SoldierDetail::create(card->getSoldier());
    }
    switchState(stateOf(Role::kDetail, kind));
}

// Buttons

// A tab opens its kind's list at once, even while the roster reloads; any other switch leads from a detail or sale
// page to the other kind's.
void AltarContent::onSwitchButtonClicked(Node* tab) {
    const int tag = tab->getTag();
    layout_->highlightTab("tabMenu", tag);
    layout_->setPartVisible("tabLayer", true);
    if (tag == kHeroTab || tag == kSoldierTab) return switchState(tag == kHeroTab ? kAltarHeroes : kAltarSoldiers);

    const Player* player = Player::getInstance();
    switch (state_) {
        case kAltarHeroDetail: {
            const Array* team = player->getActiveSoliders();
            // The first soldier of the active team stands for the kind. The call sets state_ to
            // the detail or, failing that, to the list, and the next line opens whichever it is.
            showSoldierDetail(team ? team->first<SoldierModel>() : nullptr);
            return switchState(state_);  // The list, when there is no detail to show.
        }
        case kAltarSoldierDetail: showHeroDetail(player->getActiveHero()); return switchState(state_);
        case kAltarSellHeroes: return switchState(kAltarSellSoldiers);
        case kAltarSellSoldiers: return switchState(kAltarSellHeroes);
        default: return;
    }
}

// One button has two uses: on a sale page it carries out the sale, and elsewhere it opens the sale
// of the current kind.
void AltarContent::onSellButtonClicked() {
    if (auto* sale = dynamic_cast<SalePage*>(page_.get())) return sale->sell();
    switchState(stateOf(Role::kSale, kindOf(state_)));
}

void AltarContent::showQuickSelect() {
    if (auto* sale = dynamic_cast<SalePage*>(page_.get())) sale->showQuickSelect();
}

void AltarContent::expandHandler() {
    // The member keeps the offer after this function returns. Its handler reads state_ only when
    // it runs, so the bar fits the page that is open by then.
    expansion_ = construct<CampExpansion>(kindOf(state_), Handler{this, &AltarContent::showBottomBar});
    expansion_->offer(this);
}

void AltarContent::back() {
    const Role role = roleOf(state_);
    if (role == Role::kNone) return;
    if (role == Role::kList) return backHome();

    // The report reads state_, so it has to come before the switch below changes it.
    reportBackToGuide();
    // A list exists only if one was shown since entering. A detail opened directly from elsewhere
    // has none, so it pops the whole content, as a simple detail does in any case.
    const bool cameFromList = role != Role::kSimpleDetail && (lists_[0] || lists_[1]);
    cameFromList ? switchState(stateOf(Role::kList, kindOf(state_))) : dispatch(events::kPopContent);
}

void AltarContent::reportBackToGuide() const {
    if (state_ == kAltarHeroDetail) {
        HeroDetail::reportToTutorial(guide::heroSacrifice::kBackFromAltar);
        if (guide::inFeatureGuide(guide::FeatureGuide::kGear)) guide::playFeatureStep(guide::gearGuide::kAltarBack);
    } else if (state_ == kAltarSoldierDetail) {
        SoldierDetail::reportToTutorial(guide::soldierSacrifice::kBackFromAltar);
    }
}
