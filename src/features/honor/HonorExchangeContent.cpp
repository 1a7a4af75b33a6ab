/*
 * Lists the honour offers under the player's honour total. Entering the screen draws the list at
 * once if the player's exchange counts are already held; otherwise the counts are requested and
 * the list is drawn when the reply comes. Each cell copies its counts from the player while it is
 * being created, so the counts have to be stored before the cells are built. The honour total is
 * refreshed separately, on entering and on each player update event.
 */
#include "features/honor/HonorExchangeContent.h"

#include "core/NetManager.h"
#include "features/honor/HonorExchangeItem.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/replies/HonorReplies.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr Size kListSize{308, 380};
constexpr Size kCellSize{308, 88};

}  // namespace

HonorExchangeContent* HonorExchangeContent::create() {
    return make<HonorExchangeContent>();
}

bool HonorExchangeContent::init() {
    if (!ContentView::init("honor_exchange")) return false;
    removeBackHomeMenu();
    layout_->addMenuHandler("topMenu", 0, {this, &HonorExchangeContent::back});
    // The back button keeps the common global z: raised, it would take the taps meant for the back button of an
    // offer's card, which lies over the screen in the same corner. The list stays below the bar anyway.
    updateHonor();
    listenAlways(events::kUpdatePlayer, &HonorExchangeContent::updateHonor);
    return true;
}

void HonorExchangeContent::enter(Node* container) {
    ContentView::enter(container);
    // Empty counts are read as not loaded yet, so a visit that finds some skips the request.
    if (!Player::getInstance()->getHonorExcStatus().empty()) {
        showExchangePage();
    } else {
        // The handler is set before the command goes out, so the reply cannot come unheard.
        onReply(commands::kLoadHonorExcState, this, &HonorExchangeContent::onLoadHonorExcStatus);
        sendCommand(commands::kLoadHonorExcState);
    }
    updateHonor();
}

void HonorExchangeContent::exit(ContentView* next) {
    ContentView::exit(next);
    // The cells are dropped on leaving, and the next entry builds new ones. The list is still null
    // if the screen is left before the first reply.
    if (pageView_) pageView_->setItems(nullptr);
}

void HonorExchangeContent::onLoadHonorExcStatus(const Reply& reply) {
    stopReplies(commands::kLoadHonorExcState, this);
    const HonorStatusReply status = HonorStatusReply::read(reply);
    // Only a network failure is reported; after any other failure the list is simply not drawn.
    if (status.code == Reply::kNetworkFailure) NetManager::handleErrorMessage(status.code);
    if (status.code != Reply::kSuccess) return;
    for (const HonorStatusReply::Offer& offer : status.offers) {
        account::takeHonorExchange(offer.index, offer.today, offer.total);
    }
    showExchangePage();
}

void HonorExchangeContent::showExchangePage() {
    // The list view is made once and kept between visits; only its cells are replaced.
    if (!pageView_) {
        pageView_ = ui::add(this, PageView::create(kListSize, kCellSize), {6, 0});
        pageView_->setIsVertical(true);
        pageView_->setIsSinglePage(true);
        pageView_->setItemSpacing({0, 8});
        pageView_->setColumns(1);
        pageView_->setPosition(5, 0);
        pageView_->hidePageNum();
        pageView_->hideScrollBar();
    }
    Array* cells = createExchangeItems();
    // With one column there is a row for each offer: 5 offers give 5 rows, and an empty table
    // still gives 1.
    pageView_->setRows(std::max(cells->count(), 1));
    pageView_->setItems(cells);
    pageView_->setWithAnimation(false);
    pageView_->show(0, true);
}

Array* HonorExchangeContent::createExchangeItems() const {
    Array* cells = Array::create();
    if (const ConfigTable* rows = configs()->getHonorExchangeConfigs()) {
        for (ConfigRow* row : rows->items<ConfigRow>()) {
            if (HonorExchangeItem* cell = HonorExchangeItem::create(row)) cells->add(cell);
        }
    }
    return cells;
}

void HonorExchangeContent::back() {
    dispatch(events::kPopContent);
}

void HonorExchangeContent::updateHonor() {
    layout_->setText("honorText", std::to_string(Player::getInstance()->getHonor()));
}
