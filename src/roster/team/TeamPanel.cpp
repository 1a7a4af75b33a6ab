#include "roster/team/TeamPanel.h"

#include "core/util/ExchangeSort.h"
#include "model/Player.h"
#include "roster/team/TeamItem.h"
#include "roster/team/TeamRules.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr int kPlaceholderHero = 0;
constexpr int kFodderHero = 201;
constexpr int kFodderSoldier = 202;
constexpr int kSoldierTitleZ = 2;
constexpr int kSoldierTitleTag = 2;

constexpr Size kBackgroundSize{320, 106};
constexpr float kListWidth = 290;
constexpr float kCellWidth = 63;
constexpr float kSlideSeconds = 0.3f;

struct PanelLayout {
    const char* name;
    const char* title;
    Point titlePosition;
    Point backgroundCorner;
    float stoneLineY;
    Point listPosition;
    float listHeight;
    float hiddenY;
};

constexpr PanelLayout kLayouts[] = {
    {"heroList", "ui_hero_list", {13, 417}, {0, 381}, 0, {30, 390}, 115, 120},
    {"soldierList", "ui_soldier_list", {13, 30}, {0, -8}, 94, {30, 0}, 90, -120},
};

void moveSelectedToFront(Array* cells) {
    int front = 0;
    for (TeamItem* cell : cells->items<TeamItem>()) {
        if (!cell->isSelected()) continue;
        for (int place = cells->indexOf(cell); place > front; --place) cells->swap(place, place - 1);
        ++front;
    }
}

}  // namespace

bool TeamPanel::init(Kind kind, Handler onSelect) {
    kind_ = kind;
    onSelect_ = std::move(onSelect);
    return true;
}

void TeamPanel::open(const TeamDraft& team) {
    const PanelLayout& layout = kLayouts[kind_];
    clear();
    addBackground();
    Label* title = ui::label(Configs::getText(layout.title), 15);
    if (kind_ == kSoldiers) {
        ui::add(this, title, layout.titlePosition, kSoldierTitleZ, kSoldierTitleTag);
    } else {
        ui::add(this, title, layout.titlePosition);
    }
    title->setDimensions({17, 100});

    list_ = PageView::createRow({kListWidth, layout.listHeight}, {kCellWidth, layout.listHeight});
    list_->registerItemSelectHandler(onSelect_);
    list_->setItems(createCells());
    ui::add(this, ui::named(list_.get(), layout.name), layout.listPosition);
    arrange(team);
    // While the tutorial teaches how to swap a soldier, it has not yet presented the second hero.
    if (kind_ == kHeroes && guide::inPhase(guide::Phase::kSoldierTeam)) {
        list_->removeItem(1);
        list_->showAll(list_->getItems());
    }

    setPosition(hiddenPosition());
    runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, {0, 0})));
}

void TeamPanel::slideOut() {
    runAction(act::easeExponentialIn(act::moveTo(kSlideSeconds, hiddenPosition())));
}

void TeamPanel::clear() {
    stopAllActions();
    removeAllChildren();
    list_ = nullptr;
}

Point TeamPanel::hiddenPosition() const {
    return {0, kLayouts[kind_].hiddenY};
}

void TeamPanel::addBackground() {
    const PanelLayout& layout = kLayouts[kind_];
    Node* background = ui::add(this, ui::group(kBackgroundSize), layout.backgroundCorner, anchor::kBottomLeft);
    ui::add(background, ui::panel(ui::Panel::kGreen, {320, 95}), {0, 52.7f}, anchor::kLeft);
    ui::add(background, ui::halfSprite("ui_general_stone_line-h.png"), {160, layout.stoneLineY}, anchor::kBottom);
    Sprite* plate = ui::add(background, ui::sprite("ui_general_label_bg.png"), {-2, 100}, anchor::kBottomLeft);
    plate->setRotation(90);
    plate->setScaleX(1.1f);
}

Array* TeamPanel::createCells() const {
    const Player* player = Player::getInstance();
    Array* cells = Array::create();
    const Array* units = kind_ == kHeroes ? player->getHeros() : player->getSoldiers();
    if (!units) return cells;
    for (UnitModel* unit : units->items<UnitModel>()) {
        const int mid = unit->getMid();
        if (kind_ == kHeroes && mid != kFodderHero && mid != kPlaceholderHero) cells->add(make<HeroTeamItem>(unit));
        if (kind_ == kSoldiers && mid != kFodderSoldier) cells->add(make<SoldierTeamItem>(unit));
    }
    return cells;
}

void TeamPanel::mark(const TeamDraft& team) {
    if (!list_) return;
    for (TeamItem* cell : list_->getItems()->items<TeamItem>()) {
        cell->setSelected(kind_ == kHeroes ? team.hasHero(cell->getUnit()) : team.placeOf(cell->getUnit()) >= 0);
    }
}

void TeamPanel::arrange(const TeamDraft& team) {
    if (!list_) return;
    Array* cells = list_->getItems();
    exchangeSort<TeamItem>(cells, [](const TeamItem* a, const TeamItem* b) { return a->sortKey() > b->sortKey(); });
    mark(team);
    moveSelectedToFront(cells);
    list_->showAll(cells);
}

void TeamPanel::scrollTo(const UnitModel* unit) {
    if (!list_) return;
    const auto shows = [unit](const TeamItem* cell) { return cell->getUnit()->getId() == unit->getId(); };
    if (const TeamItem* cell = list_->getItems()->find<TeamItem>(shows)) list_->moveToIndex(cell->getIndex());
}
