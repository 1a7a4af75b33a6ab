/*
 * Runs the shop screen: a summon page, a goods page and a merchant page take turns in goodsLayer_,
 * and diamond purchases are offered beside them. Choosing a tab sends a request, and the answer
 * stores its data first and draws its page only if that tab is still selected. A one-second timer
 * counts down the free summons and the merchant's stay, finding its labels by tag. Purchases pass
 * from a check to a question, a command and an answer, with pending_ carrying the choice up to the
 * command. Summons start from a popup, whose closing hands control to a reusable SummonContent
 * layer.
 */
#include "features/shop/ShopContent.h"

#include <array>

#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "engine/base/Clock.h"
#include "features/shop/ShopItem.h"
#include "features/shop/SummonContent.h"
#include "features/shop/SummonRules.h"
#include "features/shop/VipInfoPopup.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/Purchases.h"
#include "model/UnknownOutcome.h"
#include "model/replies/ShopReplies.h"
#include "roster/altar/CampExpansion.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/HomeScene.h"

namespace {

constexpr int kSummonLayerZ = 100;
// The timer looks these labels up among the children of goodsLayer_, so each tag must stay unique
// there. A missing label simply means that another page is showing, or that the answer has not
// come yet.
constexpr int kFreeSparkTag = 241;
constexpr int kFreeDiamondTag = 242;
constexpr int kLeaveTimeTag = 123;
constexpr int kNextRefreshTag = 333;

constexpr int kFontSize = 14;
constexpr Color kSparkInfoColor{255, 251, 0};
constexpr Color kDiamondInfoColor{255, 0, 255};
constexpr Color kFreeSummonColor{156, 255, 0};
constexpr Color kMerchantColor{255, 255, 0};
constexpr Point kSummonInfoPosition{40, 357};

constexpr Size kGoodsView{310, 365};
constexpr Size kGoodsCell{320, 100};
constexpr Point kGoodsListPosition{10, 7};
constexpr Size kMerchantView{310, 290};
constexpr Size kMerchantCell{320, 70};
constexpr Point kMerchantListPosition{10, 70};
constexpr Size kSummonPopupSize{267, 167};

// Merchant open, renewed on time, renewed for diamonds.
constexpr int kOpenMerchant = 0;
// All three values travel with the same command and are answered by the same handler,
// updateBusinessmanItems.
constexpr int kTimedRenewal = 1;
constexpr int kPaidRenewal = 2;

/// A diamond purchase beside the tabs.
struct PurchaseRules {
    // Used three times for a purchase: to register for the answer, to send, and to stop listening.
    const char* command;
    /// A key of the system table. The prices and what each purchase brings are the model's.
    const char* mostTimes;
    // Text keys.
    const char* atLimit;
    const char* done;
    // The server's own refusal for the limit, which shows the same atLimit text as the check made
    // before asking.
    int limitCode;
};

// The rows follow the order of ShopContent::Purchase, because rulesOf uses the enum's value as the
// index. A new purchase needs its row at the matching place, and its own case in timesBought,
// priceOf and completePurchase.
constexpr std::array kPurchases{
    PurchaseRules{commands::kBuyEnergy, "buy_energy_daily_limit", "tip_buy_energy_reach_max", "tip_buy_energy_success",
                  results::kNoEnergyPurchasesLeft},
    PurchaseRules{commands::kExpandFriend, "expand_friend_limit", "tip_exp_friend_reach_max", "tip_exp_friend_success",
                  results::kLimitReached},
};

const PurchaseRules& rulesOf(ShopContent::Purchase purchase) {
    // at() throws std::out_of_range for a purchase without a row, instead of reading past the
    // array.
    return kPurchases.at(static_cast<size_t>(purchase));
}

int timesBought(ShopContent::Purchase purchase) {
    Player* player = Player::getInstance();
    switch (purchase) {
        case ShopContent::kBuyEnergy: return player->getBuyEnergyTimes();
        case ShopContent::kExpandFriends: return player->getExpFriendTimes();
    }
    return 0;
}

int priceOf(ShopContent::Purchase purchase) {
    // Whatever is not energy gets the price of room for friends, so a third kind of purchase needs
    // a branch here.
    return purchase == ShopContent::kBuyEnergy ? purchase::energyPrice() : purchase::friendRoomPrice();
}

std::string clockText(const char* key, int seconds) {
    const summon::Clock clock = summon::clockOf(seconds);
    return Configs::getText(key, clock.hours, clock.minutes, clock.seconds);
}

bool isGuidingSummons() {
    return guide::inPhase(guide::Phase::kSparkSummon) || guide::inPhase(guide::Phase::kDiamondSummon);
}

}  // namespace

ShopContent* ShopContent::create() {
    return make<ShopContent>();
}

bool ShopContent::init() {
    if (!ContentView::init("shop")) return false;
    // A negative stay means that no departure is pending. The timer acts on exactly 0, so starting
    // at 0 would hide the merchant's tab and change the page on the first tick, before any answer
    // had come.
    set_remaining_time(-2);
    removeBackHomeMenu();
    layout_->addMenuHandler("topMenu", 0, {this, &ShopContent::backHome});
    layout_->addMenuHandlers("tabMenu", {this, &ShopContent::tabChangeHandler});
    layout_->addMenuHandlers("vipMenu", {this, &ShopContent::showVipInfo});
    layout_->setNumber("diamond", Player::getInstance()->getCrystal());
    layout_->setNumber("refreshNum", configs()->getSystemConfig("secret_shop_refresh_cost"));

    // Holds what changes with the tab; clearGoodsLayer empties it, while the parts of layout_ stay
    // and are shown or hidden.
    goodsLayer_ = ui::add(this, Layer::create(), {}, 1);

    listen(events::kShowBusinessmanInShop, &ShopContent::showBusinessman);
    listen(events::kUpdatePlayer, &ShopContent::updateInfoBar);
    // The summon layer raises this when it leaves; selecting the tab again reloads the free-summon times.
    listen(events::kUpdateFreeSummon, [this] { selectTab(kSummonTab); });

    layout_->addMenuHandlers("refreshMenu", {this, &ShopContent::refreshHandler});
    layout_->addMenuHandlers("expandheroMenu", {this, &ShopContent::expandHeroLimit});
    layout_->addMenuHandlers("expandsoldierMenu", {this, &ShopContent::expandSoldierLimit});
    layout_->addMenuHandlers("expandfriendMenu", {this, &ShopContent::expandFriendLimit});
    layout_->addMenuHandlers("buyenergyMenu", {this, &ShopContent::buyEnergy});
    layout_->addMenuHandlers("summonSparkMenu", {this, &ShopContent::summonSpark});
    layout_->addMenuHandlers("summonDiamondMenu", {this, &ShopContent::summonDiamond});
    layout_->setPartVisible("summonLayer", false);

    const ConfigRow* vip = configs()->getVipConfig(Player::getInstance()->getVIP());
    // A missing VIP row counts as locked. The flag settles both whether the tab shows from the
    // start and whether the merchant's stay is counted down at all.
    set_unlock_businessman(vip && vip->integer("unlockfunc6") >= 1);
    layout_->menuItem("tabMenu", kMerchantTab)->setVisible(unlockBusinessman_);

    // These two handlers stay registered, unlike those for purchases and free-summon times, which
    // are dropped after one answer.
    onReply(commands::kLoadBuyRecord, this, &ShopContent::updateShopItems);
    onReply(commands::kLoadSecretShop, this, &ShopContent::updateBusinessmanItems);
    return true;
}

// Entering and leaving

void ShopContent::onEnter() {
    ContentView::onEnter();
    HomeScene::get()->hideStatusBar(false, 0);
    // Stopped again in exit(), so no countdown runs and no timed renewal is requested while
    // another screen is open.
    schedule(&ShopContent::remainingTimer, 1.0f);
    updateInfoBar();
}

void ShopContent::enter(Node* container) {
    ContentView::enter(container);
    layout_->setPartVisible("tabLayer", true);
    layout_->highlightTab("tabMenu", kSummonTab);
    // Entering lands on the summon tab whatever was selected before, which also asks for the
    // free-summon times again after the timer's pause.
    selectTab(kSummonTab);
    if (isGuidingSummons()) guide::playStep(guide::summon::kShopEntered);
}

void ShopContent::exit(ContentView* next) {
    ContentView::exit(next);
    unscheduleAll();
}

void ShopContent::backHome() {
    ContentView::backHome();
    if (isGuidingSummons()) guide::playStep(guide::summon::kBackFromShop);
}

void ShopContent::updateInfoBar() {
    const Player* player = Player::getInstance();
    layout_->setNumber("gold", player->getGold());
    layout_->setNumber("diamond", player->getCrystal());
}

// Tabs

void ShopContent::tabChangeHandler(Node* tab) {
    if (tab) selectTab(tab->getTag());
}

// The summon page is drawn at once, and any unknown tab falls back to it. The other two are drawn
// by their answers, so the old page stays in view until then, or for good if the request fails.
// The refresh controls are hidden first because they belong to the merchant's page, which turns
// them on itself.
void ShopContent::selectTab(int tab) {
    selectedTab_ = tab;
    layout_->highlightTab("tabMenu", tab);
    layout_->setPartVisible("refreshMenu", false);
    layout_->setPartVisible("refreshDiamondLayer", false);
    switch (tab) {
        case kGoodsTab: sendCommand(commands::kLoadBuyRecord); break;
        case kMerchantTab: sendCommand(commands::kLoadSecretShop, kOpenMerchant); break;
        default: showSummonPage();
    }
}

void ShopContent::showBusinessman() {
    clearGoodsLayer();
    // Opens the tab even without the VIP right; in that case remainingTimer hides it again when
    // the stay runs out.
    layout_->menuItem("tabMenu", kMerchantTab)->setVisible(true);
    selectTab(kMerchantTab);
}

void ShopContent::clearGoodsLayer() {
    goodsLayer_->removeAllChildren();
}

Label* ShopContent::addGoodsLabel(const std::string& text, Point position, Color color, Point anchor, int z, int tag) {
    return ui::add(goodsLayer_.get(), ui::label(text, kFontSize, color), position, anchor, z, tag);
}

void ShopContent::showSummonPage() {
    clearGoodsLayer();
    layout_->setPartVisible("summonLayer", true);
    Node* info = ui::add(goodsLayer_.get(), Node::create(), kSummonInfoPosition);
    Label* first =
        ui::add(info, ui::label(Configs::getText("ui_summon_info1"), kFontSize, kSparkInfoColor), {}, anchor::kLeft);
    // Placed at the width of the first label, so the two differently coloured parts read as one
    // line in any language.
    ui::add(info, ui::label(Configs::getText("ui_summon_info2"), kFontSize, kDiamondInfoColor), {first->getWidth(), 0},
            anchor::kLeft);
    // Registered anew for each showing, since onLoadSummon drops the registration as soon as an
    // answer arrives.
    onReply(commands::kLoadFreeSummonTime, this, &ShopContent::onLoadSummon);
    sendCommand(commands::kLoadFreeSummonTime);
}

void ShopContent::onLoadSummon(const Reply& reply) {
    stopReplies(commands::kLoadFreeSummonTime, this);
    const FreeSummonTimeReply times = FreeSummonTimeReply::read(reply);
    if (times.code != Reply::kSuccess) return;
    set_spark_summon_remaining_time(times.sparkSeconds);
    set_diamond_summon_remaining_time(times.diamondSeconds);

    // A time below one second means that the summon is free now.
    account::takeFreeSummons(sparkSummonRemainingTime_ < 1, diamondSummonRemainingTime_ < 1);
    // Changes the stored time as well as giving its text: a free summon is set to -1, the timer's
    // resting value, so that tickFreeSummon does not announce it a second time. With 0 seconds the
    // text says free and -1 is stored; with 75 the text is a clock and 75 stays.
    const auto describe = [](int& seconds) {
        if (seconds >= 1) return clockText("ui_free_summon_time_left", seconds);
        seconds = -1;
        return Configs::getText("ui_free_summon_info");
    };
    const std::string spark = describe(sparkSummonRemainingTime_);
    const std::string diamond = describe(diamondSummonRemainingTime_);
    // The player may have changed tabs while the answer was on its way. The times are kept, but
    // labels added now would land on another page.
    if (selectedTab_ != kSummonTab) return;
    addGoodsLabel(spark, {88, 10}, kFreeSummonColor, {0.5f, 0}, 1, kFreeSparkTag);
    addGoodsLabel(diamond, {240, 10}, kFreeSummonColor, {0.5f, 0}, 1, kFreeDiamondTag);
}

// The one-second timer

void ShopContent::tickFreeSummon(int tag, bool diamonds) {
    auto* label = goodsLayer_->getChildByTag<Label>(tag);
    Player* player = Player::getInstance();
    if (!label || (diamonds ? player->get_free_diamond() : player->get_free_spark())) return;
    // A reference, so that the countdown changes the member itself.
    int& seconds = diamonds ? diamondSummonRemainingTime_ : sparkSummonRemainingTime_;
    if (seconds == 0) {
        label->setString(Configs::getText("ui_free_summon_info"));
        account::freeSummonReady(diamonds);
        seconds = -1;
    } else if (seconds > 0) {
        label->setString(clockText("ui_free_summon_time_left", seconds));
        --seconds;
    }
}

std::string ShopContent::refreshTimeText(bool withDay) const {
    const std::tm renewal = Clock::localTime(nextRefreshTime_);
    const std::tm today = Clock::localTime();
    // Any date other than today's reads as tomorrow. Comparing days of the year by inequality
    // covers New Year: on 31 December the day is 364 or 365, on 1 January it is 0. The year is
    // compared too, for equal days in different years.
    const bool tomorrow = withDay && (renewal.tm_yday != today.tm_yday || renewal.tm_year != today.tm_year);
    return Configs::getText("ui_businessman_next_refresh_time",
                            Configs::getText(tomorrow ? "text_tomorrow" : "text_today"), renewal.tm_hour,
                            renewal.tm_min);
}

void ShopContent::remainingTimer(float /*dt*/) {
    tickFreeSummon(kFreeSparkTag, false);
    tickFreeSummon(kFreeDiamondTag, true);

    if (!unlockBusinessman_) {
        // Reached once for each stay. From 2 the ticks show 2, then 1, and the third hides the
        // tab; the count then drops to -1 and afterwards rests at -2, never meeting 0 again until
        // an answer sets a new stay.
        if (remainingTime_ == 0) {
            layout_->menuItem("tabMenu", kMerchantTab)->setVisible(false);
            // Redraws goodsLayer_ and so removes the leave-time label, which is why the lookup
            // below finds nothing on this tick.
            selectTab(kSummonTab);
        }
        if (auto* label = goodsLayer_->getChildByTag<Label>(kLeaveTimeTag)) {
            label->setString(clockText("ui_businessman_leave_time", remainingTime_));
        }
        // Set to -1 before the decrement, so the value settles at -2 instead of falling further
        // each second.
        if (remainingTime_ < 0) remainingTime_ = -1;
        --remainingTime_;
    }
    if (auto* label = goodsLayer_->getChildByTag<Label>(kNextRefreshTag)) label->setString(refreshTimeText(true));
    if (Clock::now() - nextRefreshTime_ == 0) sendCommand(commands::kLoadSecretShop, kTimedRenewal);
}

// Goods

void ShopContent::updateShopItems(const Reply& reply) {
    // The items are built once, on the first answer, even if that answer is a failure. Later
    // answers only adjust their counts.
    if (!goodsBuilt_) {
        goodsBuilt_ = true;
        if (const ConfigTable* table = configs()->getShopConfig()) {
            for (int row = 0; row < table->count(); ++row) {
                const auto* fields = table->at<ConfigRow>(row);
                // The first unreadable row ends the list, while a row from which no item can be
                // made is merely skipped.
                if (!fields) break;
                if (ShopItem* item = ShopItem::create(fields)) goods_.emplace_back(item);
            }
        }
    }
    const BuyRecordReply record = BuyRecordReply::read(reply);
    if (const int code = record.code; code != Reply::kSuccess) {
        code == Reply::kNetworkFailure ? void(NetManager::handleErrorMessage(code))
                                       : showTip("ui_fail_to_load_bought_times");
        return;
    }
    for (const BuyRecordReply::Bought& bought : record.bought) {
        for (ShopItem* item : goods_) {
            if (item->get_id() != bought.goods) continue;
            // The record carries what was bought, not what is left: with a total of 5 and 2
            // bought, 3 remain. Items absent from the record keep their count, and recorded goods
            // that match no item are ignored.
            item->set_times(item->get_total_times() - bought.times);
            item->updateRemainingTimesUI();
        }
    }
    if (selectedTab_ == kGoodsTab) showShopPage();
}

void ShopContent::showShopPage() {
    clearGoodsLayer();
    layout_->setPartVisible("summonLayer", false);
    if (goods_.empty()) return;
    // Made on the first showing and kept in the member, so that clearGoodsLayer can take the list
    // off the page and a later showing can add it again.
    if (!goodsList_) {
        goodsList_ = PageView::create(kGoodsView, kGoodsCell);
        goodsList_->setColumns(1);
        goodsList_->setIsSinglePage(true);
        goodsList_->hidePageNum();
        goodsList_->hideScrollBar();
        goodsList_->setName("goodsList");
    }
    goodsList_->setRows(static_cast<int>(goods_.size()));
    goodsList_->setItemsVec(goods_);
    ui::add(goodsLayer_.get(), goodsList_.get(), kGoodsListPosition);
    goodsList_->show(0, true);
}

// The secret merchant

void ShopContent::refreshHandler() {
    // Keeps the value sendCommand returns, by which updateBusinessmanItems tells the paid renewal
    // from the free requests sent with the same command.
    paidRenewal_ = sendCommand(commands::kLoadSecretShop, kPaidRenewal);
}

void ShopContent::updateBusinessmanItems(const Reply& reply) {
    // Zero means that no paid renewal is waiting, so it must not be compared with the answer at
    // hand.
    const bool paid = paidRenewal_ != 0 && NetManager::sharedNetManager()->answering() == paidRenewal_;
    // Cleared before the result is examined, so success, failure and unknown outcome alike end the
    // wait.
    if (paid) paidRenewal_ = 0;
    const SecretShopReply shop = SecretShopReply::read(reply);
    if (const int code = shop.code; code != Reply::kSuccess) {
        // The server may have taken the diamonds and drawn new offers: the account is asked for again, and the
        // offers, so that no cell sells what he no longer has.
        if (paid && outcome::settleUnknown(code, {results::kDiamondsShort}, Stake::kNothing)) {
            // Sent as a plain opening, which costs nothing more and is not marked as paid: if it
            // fails as well, it ends in the ordinary message below and not in another round.
            sendCommand(commands::kLoadSecretShop, kOpenMerchant);
            return;
        }
        code == Reply::kNetworkFailure ? void(NetManager::handleErrorMessage(code))
                                       : showTip("ui_fail_to_load_bought_times");
        return;
    }
    set_remaining_time(shop.staySeconds);
    set_next_refresh_time(shop.renewsAt);
    account::takeTotals({.diamonds = shop.diamonds});

    // The offers are replaced as a whole on each success, unlike goods_, whose items live on and
    // are updated.
    merchantGoods_.clear();
    for (const SecretShopReply::Offer& offer : shop.offers) {
        ShopItem* item = ShopItem::createFromOffer(offer);
        item->set_shop_type(ShopItem::kMerchant);
        item->changeToBusinessmanStyle();
        merchantGoods_.emplace_back(item);
    }
    // A timed renewal can be answered while another tab is open; the new offers are then stored
    // without disturbing the page.
    if (selectedTab_ == kMerchantTab) showBusinessmanPage();
}

void ShopContent::showBusinessmanPage() {
    clearGoodsLayer();
    layout_->setPartVisible("summonLayer", false);
    layout_->setPartVisible("refreshMenu", true);
    layout_->setPartVisible("refreshDiamondLayer", true);
    ui::add(goodsLayer_.get(), ui::sprite("ui_shop_secretman.png"), {-50, 80}, anchor::kBottomLeft);
    Node* frame = ui::nineSlice("ui_scale9_alpha.png", {0, 0, 18, 17}, {4, 4, 10, 9}, {240, 305});
    frame->setOpacity(190);
    ui::add(goodsLayer_.get(), frame, {105, 65}, anchor::kBottomLeft);

    // A merchant unlocked by VIP does not leave, so he gets no countdown. Without this label the
    // timer has nothing to rewrite.
    if (!unlockBusinessman_) {
        addGoodsLabel(clockText("ui_businessman_leave_time", remainingTime_), {10, 50}, kMerchantColor,
                      anchor::kBottomLeft, 20, kLeaveTimeTag);
    }
    addGoodsLabel(refreshTimeText(false), {10, 20}, kMerchantColor, anchor::kBottomLeft, 20, kNextRefreshTag);

    // With no offers the page still keeps its picture, frame and times; just the list is left out.
    if (merchantGoods_.empty()) return;
    if (!merchantList_) {
        merchantList_ = PageView::create(kMerchantView, kMerchantCell);
        merchantList_->setColumns(1);
        merchantList_->setIsSinglePage(true);
        merchantList_->hidePageNum();
        merchantList_->hideScrollBar();
        merchantList_->setName("merchantList");
    }
    merchantList_->setRows(static_cast<int>(merchantGoods_.size()));
    merchantList_->setItemsVec(merchantGoods_);
    ui::add(goodsLayer_.get(), merchantList_.get(), kMerchantListPosition);
    merchantList_->show(0, true);
}

// Diamond purchases

void ShopContent::buyEnergy() {
    offer(kBuyEnergy);
}

void ShopContent::expandHeroLimit() {
    expandCamp(UnitKind::heroes());
}

void ShopContent::expandSoldierLimit() {
    expandCamp(UnitKind::soldiers());
}

void ShopContent::expandFriendLimit() {
    offer(kExpandFriends);
}

void ShopContent::expandCamp(UnitKind kind) {
    // Camp room does not use pending_ or kPurchases. The member keeps the object after this call
    // returns, and a new offer replaces the one before.
    campExpansion_ = construct<CampExpansion>(kind, Handler{});
    campExpansion_->offer(this);
}

// Checks in the order price, full energy, daily or total limit, and stops at the first that fails,
// so a player who lacks diamonds hears of that even when his energy is full. At a price of 50 with
// 30 diamonds, the message names the missing 20.
void ShopContent::offer(Purchase purchase) {
    const PurchaseRules& rules = rulesOf(purchase);
    const Player* player = Player::getInstance();
    const int price = priceOf(purchase);
    if (player->getCrystal() < price) return handleLackDiamond(price - player->getCrystal());
    if (purchase == kBuyEnergy && player->getEnergy() == player->getFullEnergy()) {
        return showTip("tip_buy_energy_full");
    }
    if (timesBought(purchase) >= configs()->getSystemConfig(rules.mostTimes)) return showTip(rules.atLimit);

    // Must be set before the question is asked, because sendComand takes no argument and reads the
    // choice from here.
    pending_ = purchase;
    NormalPopup* popup = NormalPopup::create(Configs::getText("tip_buy", price), true, true);
    popup->addConfirmHandler({this, &ShopContent::sendComand});
    ask(popup);
}

void ShopContent::handleLackDiamond(int missing) {
    ask(NormalPopup::create(Configs::getText("tip_diamond_insufficient", missing), false, true));
}

void ShopContent::sendComand() {
    // Copied into the answer's handler, so that an answer is matched to its own purchase even if
    // pending_ has changed by then.
    const Purchase purchase = pending_;
    // Registered for this answer only: the altar and the campaign send these commands too.
    onReply(rulesOf(purchase).command, this,
            [this, purchase](const Reply& reply) { onPurchaseReply(purchase, reply); });
    sendCommand(rulesOf(purchase).command);
}

void ShopContent::onPurchaseReply(Purchase purchase, const Reply& reply) {
    const PurchaseRules& rules = rulesOf(purchase);
    // Comes before every return, so that no outcome leaves the handler listening to the same
    // command sent from elsewhere.
    stopReplies(rules.command, this);
    const int code = purchase == kBuyEnergy ? purchase::takeEnergy(reply) : reply.code(1);
    if (code == Reply::kSuccess) return completePurchase(purchase);
    // Energy may have filled up since offer() checked it, so the server's refusal shows the same
    // text as that check.
    if (purchase == kBuyEnergy && code == results::kEnergyFull) return showTip("tip_buy_energy_full");
    if (code == rules.limitCode) return showTip(rules.atLimit);
    // Energy and room are totals of the account, which no list carries.
    outcome::reportUnknown(Stake::kNothing);
}

// Energy's reader has applied its answer; the room for friends is granted without totals.
void ShopContent::completePurchase(Purchase purchase) {
    const PurchaseRules& rules = rulesOf(purchase);
    switch (purchase) {
        case kBuyEnergy: showTip(rules.done, Player::getInstance()->getFullEnergy()); break;
        case kExpandFriends:
            purchase::takeFriendRoom();
            showTip(rules.done);
            break;
    }
}

// Summons

void ShopContent::summonSpark() {
    // Kept in the member because startSummon later needs this very popup, to see whether it is
    // still open and to close it.
    sparkSummonPopup_ = createSparkSummonPopup();
    ask(sparkSummonPopup_);
    if (guide::inPhase(guide::Phase::kSparkSummon)) guide::playStep(guide::summon::kSummonOpened);
}

void ShopContent::summonDiamond() {
    diamondSummonPopup_ = createDiamondSummonPopup();
    ask(diamondSummonPopup_);
    if (guide::inPhase(guide::Phase::kDiamondSummon)) guide::playStep(guide::summon::kSummonOpened);
}

Popup* ShopContent::createSparkSummonPopup() {
    return createSummonPopup(false);
}

Popup* ShopContent::createDiamondSummonPopup() {
    return createSummonPopup(true);
}

Popup* ShopContent::createSummonPopup(bool diamonds) {
    auto* popup = make<Popup>();
    VLUIView* view =
        ui::add(popup, VLUIView::load(diamonds ? "template_summon_diamond.plist" : "template_summon_spark.plist"));
    popup->setContentSize(kSummonPopupSize);
    popup->setAnchorPoint(anchor::kCenter);
    const Point corner = ui::windowCentre() - kSummonPopupSize.center();
    popup->setPosition(corner);

    const Player* player = Player::getInstance();
    const summon::Prices prices = summon::Prices::fromSystem();
    // The flag comes from the player and not from the countdown, whose -1 covers both a free
    // summon and none loaded. It affects the single summon alone; the price of ten is shown in
    // either case.
    const bool free = diamonds ? player->get_free_diamond() : player->get_free_spark();
    const char* once = diamonds ? "diamond1" : "spark1";
    if (free) {
        view->setText(once, Configs::getText("ui_free_price"));
    } else {
        view->setNumber(once, diamonds ? prices.diamondOnce : prices.sparkOnce);
    }
    view->setNumber(diamonds ? "diamond10" : "spark10", diamonds ? prices.diamondTen : prices.sparkTen);

    const char* menu = diamonds ? "summonDiamond" : "summonSpark";
    view->addMenuHandler(menu, 0, {this, diamonds ? &ShopContent::summonDiamond1 : &ShopContent::summonSpark1});
    view->addMenuHandler(menu, 1, {this, diamonds ? &ShopContent::summonDiamond10 : &ShopContent::summonSpark10});
    // Closes the popup directly. The start of a summon is attached in startSummon, so leaving this
    // way sets none off.
    view->addMenuHandlers("closeBtn", {popup, &Popup::close});
    return popup;
}

void ShopContent::createSummonContent() {
    summonContent_ = SummonContent::create();
    summonContent_->setPosition(0, 0);
    summonContent_->onLeave({this, &ShopContent::onSummonContentClose});
}

void ShopContent::startSummon(bool diamonds, bool ten) {
    // A reference to the stored popup, picked by the same flag as the mode and the start method
    // below; all three must agree.
    RefPtr<Popup>& popup = diamonds ? diamondSummonPopup_ : sparkSummonPopup_;
    const SUMMON_MODE mode =
        diamonds ? (ten ? kSummonDiamondTen : kSummonDiamondOnce) : (ten ? kSummonSparkTen : kSummonSparkOnce);
    // A popup already closed means that a button was pressed again after a summon was chosen, and
    // the second press must not start another.
    if (!popup || popup->isClosed() || SummonContent::isBarredByTutorial(mode)) return;
    HomeScene::get()->hideStatusBar(false, 0);
    HomeScene::get()->hideNewsBar();
    if (!summonContent_) createSummonContent();
    // The layer is reused between summons and may still be attached; a node that has a parent must
    // not be added again.
    if (!summonContent_->getParent()) addChild(summonContent_, kSummonLayerZ);

    using Start = void (SummonContent::*)();
    const Start start = diamonds ? (ten ? &SummonContent::diamondSummonTen : &SummonContent::diamondSummon)
                                 : (ten ? &SummonContent::sparkSummonTen : &SummonContent::sparkSummon);
    // The handler has to be attached before close(), since the closing is what starts the summon.
    popup->onClose({summonContent_.get(), start});
    popup->close();
}

void ShopContent::onSummonContentClose() {
    HomeScene* home = HomeScene::get();
    home->showStatusBar(false);
    // Brings the status bar back to the state onEnter gives it, and the next call restores the
    // news bar that startSummon hid.
    home->hideStatusBar(false, 0);
    home->showNewsBar();
}

void ShopContent::showVipInfo() {
    VipInfoPopup* popup = VipInfoPopup::create();
    // Without a popup there is nothing to show, and the tap has no effect.
    if (!popup) return;
    popup->prepare();
    PopupManager::getInstance()->push(popup);
}
