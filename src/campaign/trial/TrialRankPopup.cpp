/*
 * Shows the trial ranking as a scrolling list below the player's own rank and record. `showRank`
 * asks `RankManager` for the ranks, and the answer comes back as the `kRankLoaded` event, on which
 * the rows are built, sorted and handed to the list. The popup has to be created before the
 * request is made, because `init` registers the listener.
 */
#include "campaign/trial/TrialRankPopup.h"

#include "core/util/ExchangeSort.h"
#include "model/Player.h"
#include "model/social/RankManager.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {
constexpr int kMedals = 3;
}

TrialRankItem* TrialRankItem::create(RankUnit* unit) {
    return make<TrialRankItem>(unit);
}

bool TrialRankItem::init(RankUnit* unit) {
    unit_ = unit;
    return true;
}

void TrialRankItem::show() {
    // Clears the row first, so that showing it again replaces the view instead of laying a second
    // one over it.
    removeAllChildren();
    VLUIView* view = ui::add(this, VLUIView::load("template_rankunit.plist"));
    // Ranks 1 to 3 get a picture, such as "ui_pvp_rank_index2.png" for rank 2; from rank 4 on the
    // number is written out.
    if (getRanking() <= kMedals) {
        view->setNode("rankingLabel", ui::sprite(formatText("ui_pvp_rank_index%d.png", getRanking())));
    } else {
        view->setNumber("rankingNum", getRanking());
    }
    view->setText("recordLabel", Configs::getText("ui_trial_record_text"));
    view->setText("recordNum", Configs::getText("ui_stage_title", unit_->getRecord()));
    view->setText("nickname", unit_->getNickname());
    view->setText("level", formatText("LV%d", unit_->getLevel()));
    view->setNode("heroIcon", unit_->getHero()->getAvatar(false));
}

TrialRankPopup* TrialRankPopup::create() {
    return make<TrialRankPopup>();
}

bool TrialRankPopup::init() {
    if (!ContentPopup::init(Configs::getText("ui_trial_rank_title"))) return false;
    const float middle = size_.width / 2;
    ui::add(this, ui::panel(ui::Panel::kBox, {250, 68}), {145, 377}, anchor::kTop);
    ownRank_ = ui::add(this, ui::label("", 14, ui::kBrown), {middle, size_.height - 54});
    ownRecord_ = ui::add(this, ui::label("", 14, ui::kBrown), {middle, size_.height - 79});
    // The rank stays blank until the ranking arrives, but the record is already filled in from
    // `Player`.
    showOwnRank("");

    addListMask(ui::add(this, ui::panel(ui::Panel::kAlpha, {265, 295}), {middle, 12}, anchor::kBottom));
    list_ = ui::add(this, PageView::createColumn({262, 289}, {262, 69}), {19, 15});
    listenAlways(events::kRankLoaded, &TrialRankPopup::onRankLoaded);
    return true;
}

void TrialRankPopup::showRank() {
    RankManager::getInstance()->loadRanks(kRankTrial);
}

void TrialRankPopup::onRankLoaded(Event* event) {
    const auto* rankings = event->getObject<Dictionary>();
    if (!rankings) return;
    // An event without a trial ranking leaves the rows as they are, while the player's own lines
    // are still refreshed.
    if (const Array* ranking = rankings->array(int{kRankTrial})) showPage(ranking);
    const int rank = Player::getInstance()->getTrialRanking();
    // Ranks count from 1, so 0 or less means the player has none.
    showOwnRank(rank < 1 ? Configs::getText("ui_trial_norank") : std::to_string(rank));
}

void TrialRankPopup::showPage(const Array* ranking) {
    Array* rows = Array::create();
    for (RankUnit* unit : ranking->items<RankUnit>()) rows->add(TrialRankItem::create(unit));
    // Puts the smallest rank number on top, whatever order the ranking arrived in.
    exchangeSort<TrialRankItem>(
        rows, [](const TrialRankItem* a, const TrialRankItem* b) { return a->getRanking() < b->getRanking(); });
    list_->showAll(rows);
}

void TrialRankPopup::showOwnRank(const std::string& rank) {
    ownRank_->setString(Configs::getText("ui_trial_myrank_text", rank));
    ownRecord_->setString(Configs::getText("ui_trial_myrecord_text", Player::getInstance()->getTrialRecord()));
}
