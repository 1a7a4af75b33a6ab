/*
 * Runs the friends screen: three tabs whose pages are attached to one shared container, with the
 * buttons and the energy counter switched to match. A tab change marks data in FriendManager as
 * stale where needed, empties the container, reads the manager and turns its records into
 * FriendItem cells. Commands go out through sendCommand, and their replies and the model's events
 * come back to handlers that change the model first and then redraw. When the manager has no
 * friend list yet, the page waits for the load event and is shown again. The lists and panels
 * outlive a tab change because members hold them.
 */
#include "features/friends/FriendContent.h"

#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "core/Utils.h"
#include "engine/events/Event.h"
#include "engine/values/Array.h"
#include "engine/widgets/EditBox.h"
#include "features/Failure.h"
#include "features/friends/FriendItem.h"
#include "features/friends/FriendRules.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "model/replies/SocialReplies.h"
#include "model/social/Friend.h"
#include "model/social/FriendManager.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/HomeScene.h"

namespace {

enum BottomButton { kRefreshButton = 0, kSendAllButton = 1, kAcceptAllButton = 2 };
constexpr int kAcceptsCaptionTag = 100;
constexpr int kAcceptsLeftTag = 101;
// Equal to kAcceptsCaptionTag without a clash: this tag is looked up among the children of
// listContainer_, the other among the direct children of the screen.
constexpr int kRecommendPanelTag = 100;
constexpr int kRecommendListTag = 999;
constexpr int kSearchResultTag = 120;
constexpr int kSearchResultZ = 5;

/// A found player's reply reaches the hero's star.

constexpr Color kYellow{255, 252, 31};
constexpr Color kLastLoginColor{0, 255, 85};
// A starting value for a new list. The friend and recommendation lists replace it with their own
// count before they are shown; the request list keeps it.
constexpr int kListRows = 100;
constexpr float kSearchPanelHeight = 210;

// The caller must hold the returned list in a RefPtr, because a tab change takes it out of the
// container and the same list is filled again later.
PageView* singleColumn(Size viewSize, Size cellSize, Point position) {
    PageView* list = PageView::create(viewSize, cellSize);
    list->setColumns(1);
    list->setRows(kListRows);
    list->setIsSinglePage(true);
    list->hidePageNum();
    list->hideScrollBar();
    list->setPosition(position);
    return list;
}

// Makes a new sprite with its own label on each call, so the normal and the pressed face of one
// button both carry the caption.
Sprite* buttonFace(const char* image, const std::string& caption) {
    Sprite* face = ui::sprite(image);
    ui::add(face, ui::label(caption, 12), {40, 30}, anchor::kCenter);
    return face;
}

int setting(const char* key) {
    return configs()->getSystemConfig(key);
}

/// Removes the cell of that player from a list, if it is there.
void removeCell(PageView* list, int64_t uid) {
    if (!list) return;
    // Walks from the end so that a removal can't shift a cell still to be visited: after index 1
    // is removed, index 0 is next and has kept its place. The loop goes on after a match, so
    // duplicates of a player go too.
    for (int index = list->getItemCount() - 1; index >= 0; --index) {
        auto* cell = list->getItem<FriendItem>(index);
        if (cell && cell->getUID() == uid) list->removeItem(index);
    }
}

}  // namespace

FriendContent* FriendContent::create() {
    return make<FriendContent>();
}

bool FriendContent::init() {
    if (!ContentView::init("friend")) return false;
    removeBackHomeMenu();
    layout_->addMenuHandler("topMenu", 0, {this, &FriendContent::backBtnHandler});
    layout_->addMenuHandlers("tabMenu", {this, &FriendContent::tabChangeHandler});

    // These replies are listened to from the start. The reply to kLoadUserById is left out on
    // purpose: searchByUId registers it for a single search.
    onReply(commands::kAddFriend, this, &FriendContent::onAcceptFriendRequest);
    onReply(commands::kRefuseFriendReq, this, &FriendContent::onRefuseFriendRequest);
    onReply(commands::kLoadRecommendFriend, this, &FriendContent::onLoadRecommendFriend);
    onReply(commands::kInstantSendEnergy, this, &FriendContent::onInstantSendEnergy);
    onReply(commands::kInstantAcceptEnergy, this, &FriendContent::onInstantAcceptEnergy);
    listenAlways(events::kLoadFriendRequests, &FriendContent::onFriendRequestsLoaded);
    listenAlways(events::kDeleteFriend, &FriendContent::deleteFriend);
    listenAlways(events::kAcceptEnergy, &FriendContent::onAcceptEnergy);
    listenAlways(events::kSendEnergy, &FriendContent::onSendEnergy);

    listContainer_ = ui::add(layout_, Layer::create());

    Node* bottom = layout_->node("bottomBg");
    // Gives a button its handler and returns it, or null when the bar has no child with that tag.
    const auto bind = [bottom](int tag, Handler handler) {
        auto* button = bottom->getChildByTag<FixedButton>(tag);
        if (button) button->setHandler(std::move(handler));
        return button;
    };
    ui::scaled(bind(kRefreshButton, {this, &FriendContent::refreshBtnHandler}), 1.2f);
    bind(kSendAllButton, {this, &FriendContent::instantSendHandler});
    bind(kAcceptAllButton, {this, &FriendContent::instantAcceptHandler});

    // The caption and the number are children of the screen and not of "bottomBg", so
    // showBottomButtons has to look them up separately from the buttons.
    ui::add(this, ui::label(Configs::getText("ui_accept_energy_times_left"), 12, kYellow), {134, 20}, anchor::kRight, 0,
            kAcceptsCaptionTag);
    acceptsLeft_ = ui::add(this, ui::named(ui::label("", 12, kYellow), "acceptsLeft"), {140, 20}, anchor::kLeft, 0,
                           kAcceptsLeftTag);
    // Must follow the creation of acceptsLeft_, which starts with an empty text and is written
    // through without a null check.
    updateAcceptEnergyTimesLeft();
    return true;
}

// Starts on the friend tab at each entry. The requests are marked stale before updateBadge, which
// is the call here that reads them, so the badge isn't decided on the mark of an earlier visit.
void FriendContent::enter(Node* container) {
    ContentView::enter(container);
    HomeScene::get()->hideStatusBar(false, 0);
    selectTab(kFriendsTab);
    FriendManager::getInstance()->requestsDirty = true;
    updateBadge();
    if (guide::inFeatureGuide(guide::FeatureGuide::kFriends)) {
        guide::playFeatureStep(guide::friendsGuide::kFriendsEntered);
    }
}

// Tabs and buttons

void FriendContent::backBtnHandler() {
    backHome();
}

void FriendContent::tabChangeHandler(Node* tab) {
    if (!tab) return;
    const int chosen = tab->getTag();
    // The mark has to be set before selectTab, because the page reads the manager while it is
    // being built. Tapping the tab that is already open therefore asks for fresh data too.
    if (chosen == kFriendsTab) FriendManager::getInstance()->friendsDirty = true;
    if (chosen == kRequestsTab) FriendManager::getInstance()->requestsDirty = true;
    selectTab(chosen);
}

void FriendContent::selectTab(int tab) {
    layout_->highlightTab("tabMenu", tab);
    switch (tab) {
        case kFriendsTab: return showFriendPage();
        case kRequestsTab: return showFriendRequests();
        case kSearchTab:
            // Asks while no answer has been stored yet. A failed load leaves recommended_ null, so
            // the next visit asks again; a success with no players stores an empty array and isn't
            // repeated. After that the refresh button is the way to get new players.
            if (!recommended_) sendCommand(commands::kLoadRecommendFriend);
            return showFriendSearch();
        default: return;
    }
}

// Called first by each page: the friend page shows the gift buttons with the counter, the search
// page shows refresh, and the request page shows none of them.
void FriendContent::showBottomButtons(bool refresh, bool gifts) {
    Node* bottom = layout_->node("bottomBg");
    const auto show = [bottom](int tag, bool visible) {
        if (Node* button = bottom->getChildByTag(tag)) button->setVisible(visible);
    };
    show(kRefreshButton, refresh);
    show(kSendAllButton, gifts);
    show(kAcceptAllButton, gifts);
    for (const int tag : {kAcceptsCaptionTag, kAcceptsLeftTag}) {
        if (Node* line = getChildByTag(tag)) line->setVisible(gifts);
    }
}

void FriendContent::refreshBtnHandler() {
    sendCommand(commands::kLoadRecommendFriend);
}

void FriendContent::instantSendHandler() {
    sendCommand(commands::kInstantSendEnergy);
}

void FriendContent::instantAcceptHandler() {
    sendCommand(commands::kInstantAcceptEnergy);
}

// The friend list

void FriendContent::showFriendPage() {
    showBottomButtons(false, true);
    listContainer_->removeAllChildren();
    currentTab_ = kFriendsTab;

    Array* friends = FriendManager::getInstance()->getFriends();
    // Null means that there is no list yet, which differs from an empty one: an empty array goes
    // on and shows a list without cells. The event leads back here through onFriendsLoaded.
    if (!friends) {
        friendsLoadedListener_ = listenAlways(events::kLoadFriends, &FriendContent::onFriendsLoaded);
        return;
    }
    Array* cells = Array::create();
    for (Friend* entry : friends->items<Friend>()) {
        if (FriendItem* cell = FriendItem::create(entry)) cells->add(cell);
    }
    // Created once and then refilled. Emptying the container above only detached it, since
    // friendList_ still holds it.
    if (!friendList_) {
        friendList_ = singleColumn({310, 335}, {310, 75}, {5, 50});
        friendList_->setItemSpacing({0, 3});
    }
    friendList_->setItems(cells);
    // The row count follows the cells, so seven friends give seven rows in place of the initial
    // hundred.
    friendList_->setRows(cells->count());
    listContainer_->addChild(friendList_);
    friendList_->show(0, true);
}

// Takes its listener away before it shows the page. If the list is still null, showFriendPage
// registers a new listener, and in the opposite order that new one would be removed here. After a
// change of tab the data simply waits in the manager.
void FriendContent::onFriendsLoaded() {
    if (friendsLoadedListener_) friendsLoadedListener_->remove();
    friendsLoadedListener_ = nullptr;
    if (currentTab_ == kFriendsTab) showFriendPage();
}

// Answers the event that a cell sends after one successful gift. The cell marks the friend; the
// player's own total is raised here, by the energy of one act.
void FriendContent::onSendEnergy() {
    account::countEnergySent(setting("energy_per_act"));
    showTip("tip_send_energy_success");
}

// Only the number is redrawn, because the cell books the accepted energy itself through
// account::acceptEnergy.
void FriendContent::onAcceptEnergy() {
    updateAcceptEnergyTimesLeft();
}

// Computes the number afresh from the daily limit, the energy received so far and the energy of
// one act, so it can be called at any time after init without drifting.
void FriendContent::updateAcceptEnergyTimesLeft() {
    const int left = friend_rules::acceptsLeft(setting("accept_energy_daily_limit"),
                                               Player::getInstance()->getEnergyReceived(), setting("energy_per_act"));
    acceptsLeft_->setString(std::to_string(left));
}

void FriendContent::onInstantSendEnergy(const Reply& reply) {
    const SendAllEnergyReply sent = SendAllEnergyReply::read(reply);
    // When settleUnknown takes charge of the code, the list on screen stays as it was; otherwise
    // the reply's friends replace it.
    if (!outcome::settleUnknown(sent.code, {}, Stake::kFriends)) showFriends(sent.friends, sent.whole);
}

void FriendContent::onInstantAcceptEnergy(const Reply& reply) {
    const AcceptAllEnergyReply accepted = AcceptAllEnergyReply::read(reply);
    // The known refusals come first because they have a text of their own; what is left goes to
    // settleUnknown. Nothing is booked before both checks are passed.
    if (const char* refusal = friend_rules::acceptRefusalText(accepted.code)) return showTip(refusal);
    if (outcome::settleUnknown(accepted.code, {}, Stake::kFriends)) return;
    account::acceptAllEnergy(accepted.energy);
    showFriends(accepted.friends, accepted.whole);
    // Has to come after acceptAllEnergy, since the counter is worked out from the received energy
    // that Player reports.
    updateAcceptEnergyTimesLeft();
}

// A list cut inside its records is none: it is marked to be loaded again, and the page asks for the whole one.
void FriendContent::showFriends(const std::vector<std::string>& records, bool whole) {
    FriendManager* manager = FriendManager::getInstance();
    // A null result selects the reload branch below. On a good list the manager is updated before
    // showFriendPage reads it back.
    friends_ = FriendManager::friendsFrom(records, whole);
    if (friends_) {
        manager->updateFriends(friends_);
    } else {
        manager->friendsDirty = true;
    }
    showFriendPage();
}

// FriendDetailInfo sends this event once the parting has succeeded, with the player's id as its
// integer. The one cell is taken out without rebuilding the page, and a friendList_ that was never
// created is accepted by removeCell.
void FriendContent::deleteFriend(Event* event) {
    const int64_t uid = event->getInteger();
    FriendManager::getInstance()->deleteFriendByID(uid);
    removeCell(friendList_, uid);
}

// Requests

void FriendContent::showFriendRequests() {
    showBottomButtons(false, false);
    listContainer_->removeAllChildren();
    currentTab_ = kRequestsTab;

    Array* requests = FriendManager::getInstance()->getFriendRequests();
    // Without data the page stays empty; onFriendRequestsLoaded calls this method again when the
    // requests arrive and the tab is still open.
    if (!requests) return;
    if (!requestList_) requestList_ = singleColumn({310, 340}, {320, 75}, {10, 55});

    const int64_t now = Utils::getSystemTime();
    Array* cells = Array::create();
    for (Friend* request : requests->items<Friend>()) {
        FriendItem* cell = FriendItem::create(request);
        if (!cell) continue;
        // The type has to be set before the list shows the cell, because FriendItem::show picks
        // the visible menus by it. The default would give the cell the gift buttons of a friend.
        cell->setType(FriendItem::kRequest);
        if (friend_rules::isRecent(now, request->getActiveTime())) {
            const std::string seen =
                Configs::getText("ui_last_login_time", Utils::roughHourStr(request->getActiveTime()));
            // Added before the view, which the cell builds when it is shown and which is drawn over it.
            ui::add(cell, ui::label(seen, 12, kLastLoginColor), {205, 51}, anchor::kLeft);
        }
        // Both menus are added before the cell is shown: its fitTexts measures the accept button
        // to find out how much room the name has.
        cell->addAcceptMenu({this, &FriendContent::acceptFriendRequest});
        cell->addRefuseMenu({this, &FriendContent::refuseFriendRequest});
        cells->add(cell);
    }
    // With no cells the list isn't attached at all, so the cells it still holds from an earlier
    // visit can't appear.
    if (cells->count() == 0) return;
    requestList_->setItems(cells);
    requestList_->show(0, true);
    listContainer_->addChild(requestList_);
}

void FriendContent::onFriendRequestsLoaded() {
    if (currentTab_ == kRequestsTab) showFriendRequests();
    updateBadge();
}

// Treats a list that isn't there like an empty one: in both cases the badge comes off. The sprite
// itself is kept in requestBadge_ for the next time.
void FriendContent::updateBadge() {
    Array* requests = FriendManager::getInstance()->getFriendRequests();
    if (requests && requests->count() > 0) {
        addNewSign();
    } else if (requestBadge_) {
        requestBadge_->removeFromParent();
    }
}

void FriendContent::addNewSign() {
    if (!requestBadge_) requestBadge_ = ui::scaled(ui::sprite("ui_main_new_sign.png"), 1.2f);
    // The parent check makes repeated calls harmless, as when several loads in a row find requests
    // waiting.
    if (!requestBadge_->getParent()) ui::add(this, requestBadge_.get(), {145, 430}, anchor::kCenter);
}

void FriendContent::acceptFriendRequest(FriendItem* cell) {
    answerRequest(cell, commands::kAddFriend);
}

void FriendContent::refuseFriendRequest(FriendItem* cell) {
    answerRequest(cell, commands::kRefuseFriendReq);
}

// Remembers the cell because the reply handlers are given no cell. The reference also keeps it
// valid if the list is refilled before the answer comes.
void FriendContent::answerRequest(FriendItem* cell, const char* command) {
    if (!cell) return;
    actedUid_ = cell->getUID();
    selectedRequest_ = cell;
    sendCommand(command, actedUid_);
}

void FriendContent::onAcceptFriendRequest(const Reply& reply) {
    // Leaving here keeps the cell and selectedRequest_, so the request stays on the page and can
    // be answered again.
    if (outcome::settleUnknown(reply.code(), {}, Stake::kFriends)) return;
    showTip("tip_accept_request_success");
    takeAnsweredRequest();
    // The friend list is stale too, until it is next shown; the request list reloads at once and the badge follows it.
    FriendManager::getInstance()->friendsDirty = true;
    FriendManager::getInstance()->requestsDirty = true;
    updateBadge();
}

// Unlike an acceptance this leaves friendsDirty alone, because a refusal adds nobody to the friend
// list.
void FriendContent::onRefuseFriendRequest(const Reply& reply) {
    if (outcome::settleUnknown(reply.code(), {}, Stake::kFriends)) return;
    takeAnsweredRequest();
    updateBadge();
}

void FriendContent::takeAnsweredRequest() {
    if (!selectedRequest_) return;
    // The cell leaves the list first and is still needed on the next line for its Friend.
    // selectedRequest_ keeps it alive until then, so clearing the member has to be the last step.
    removeCell(requestList_, selectedRequest_->getUID());
    FriendManager::getInstance()->removeFriendRequest(selectedRequest_->getFriend());
    selectedRequest_ = nullptr;
}

// Search and recommendations

void FriendContent::showFriendSearch() {
    showBottomButtons(true, false);
    listContainer_->removeAllChildren();
    currentTab_ = kSearchTab;

    buildRecommendPanel();
    buildSearchPanel();
    // The input box has a parent once the page was built before, so a result from that earlier
    // visit is dropped here and the page opens without it.
    if (searchResult_ && userIdBox_ && userIdBox_->getParent()) searchResult_->removeFromParent();

    // The position undoes the slide of an earlier search, which left this panel at y -60; here it
    // returns to 10. The order of -1 keeps it below the search panel, which it overlaps.
    ui::add(listContainer_, recommendPanel_.get(), {0, 10}, anchor::kBottomLeft, -1, kRecommendPanelTag);
    ui::add(listContainer_, searchPanel_.get(), {10, 90}, anchor::kBottomLeft);
    showRecommendFriends();

    // The box is made anew at each visit, so an id typed earlier is gone. The old one must leave
    // the panel first, or two boxes would lie on top of each other.
    if (userIdBox_) userIdBox_->removeFromParent();
    userIdBox_ = engine::EditBox::create({145, 25}, ui::panel(ui::Panel::kDecorate));
    userIdBox_->setFont(ui::kFont, 12);
    userIdBox_->setPlaceholder(Configs::getText("ui_input_user_id"));
    userIdBox_->setPlaceholderColor(color::kWhite);
    userIdBox_->setTextColor(color::kWhite);
    userIdBox_->setInputMode(engine::InputMode::kNumeric);
    ui::add(searchPanel_, ui::named(userIdBox_.get(), "userIdBox"), {110, 265});

    if (!tipLayer_) {
        tipLayer_ = Layer::create();
        tipLayer_->setContentSize({});
        ui::add(tipLayer_, ui::sprite("ui_tips_npc2.png"), {90, 120}, anchor::kCenter);
        ui::add(tipLayer_, ui::sprite("ui_tips_invite_friend.png"), {210, 170}, anchor::kCenter);
    }
    // It stays until a search finds someone.
    if (!tipLayer_->getParent()) searchPanel_->addChild(tipLayer_);
}

// Builds the frame and title once; the list inside is put in by showRecommendFriends, which can
// replace it without touching the rest.
void FriendContent::buildRecommendPanel() {
    if (recommendPanel_) return;
    recommendPanel_ = Layer::create();
    recommendPanel_->setContentSize({320, 300});
    ui::add(recommendPanel_, ui::nineSlice("ui_scale9_alpha.png", {0, 0, 18, 17}, {4, 4, 10, 9}, {320, 300}), {0, 0},
            anchor::kBottomLeft);
    ui::add(recommendPanel_, ui::halfSprite("ui_general_title_bg_normal-h.png"), {160, 290}, anchor::kCenter);
    ui::add(recommendPanel_, ui::label(Configs::getText("ui_recommend_friend"), 15), {160, 293}, anchor::kCenter);
}

void FriendContent::buildSearchPanel() {
    if (searchPanel_) return;
    searchPanel_ = Layer::create();
    searchPanel_->setContentSize({265, kSearchPanelHeight});
    ui::add(searchPanel_, ui::nineSlice("ui_scale9_bg.png", {0, 0, 143, 69}, {9, 9, 125, 51}, {300, 70}), {0, 235},
            anchor::kBottomLeft);
    const std::string ownId = Configs::getText("ui_my_id", Player::getInstance()->getUid());
    ui::add(searchPanel_, ui::label(ownId, 12, ui::kBrown), {40, 295}, anchor::kTopLeft);
    const std::string caption = Configs::getText("ui_search");
    auto* search = MenuItemSprite::create(buttonFace("ui_general_button_blue0.png", caption),
                                          buttonFace("ui_general_button_blue1.png", caption),
                                          ui::menuCallback({this, &FriendContent::searchByUId}));
    ui::add(searchPanel_, ui::menu(ui::named(search, "searchButton")), {255, 275});
}

void FriendContent::showRecommendFriends() {
    // The reply can come before the search page was ever built. The players then stay in
    // recommended_, and showFriendSearch shows them later.
    if (!recommendPanel_) return;
    // The old list goes before the check for an empty result, so a refresh that brings no players
    // also clears the panel.
    recommendPanel_->removeChildByTag(kRecommendListTag);
    if (!recommended_ || recommended_->count() == 0) return;
    if (!recommendList_) recommendList_ = singleColumn({310, 230}, {310, 80}, {10, 40});
    // The list works on a copy, so recommended_ stays available for the next time the page is
    // built.
    recommendList_->setItems(Utils::copyArray(recommended_));
    recommendList_->setRows(recommended_->count());
    ui::add(recommendPanel_, recommendList_.get(), recommendList_->getPosition(), 1, kRecommendListTag);
    recommendList_->show(0, true);
}

// A timeout is reported, while other failures pass silently. Either way the earlier
// recommendations stay, because the array is replaced after a success and not before.
void FriendContent::onLoadRecommendFriend(const Reply& reply) {
    if (reply.timedOut()) return void(NetManager::handleErrorMessage(Reply::kNetworkFailure));
    const RecommendedPlayersReply recommended = RecommendedPlayersReply::read(reply);
    if (recommended.code != Reply::kSuccess) return;
    recommended_ = Array::create();
    for (const std::string& record : recommended.players) {
        FriendItem* cell = FriendItem::create(Friend::createRequest(record));
        cell->setType(FriendItem::kStranger);
        recommended_->add(cell);
    }
    showRecommendFriends();
}

void FriendContent::searchByUId() {
    const std::string typed = userIdBox_ ? userIdBox_->getText() : "";
    // An id travels as a 32-bit number: a longer one would wrap into another player's, so no such player exists.
    if (!Utils::isIntInRange(typed)) return showTip("tip_user_not_exist");
    // Kept for onSearch, which creates the found Friend with this id and takes the remaining
    // fields from the reply.
    actedUid_ = Utils::StrToInt(typed);
    if (actedUid_ == 0) return showTip("tip_input_right_id");
    if (typed == Player::getInstance()->getUid()) return showTip("tip_searching_self");
    // The previous result goes before the new question, so a search that finds nobody doesn't
    // leave another player standing there.
    if (searchResult_) searchResult_->removeFromParent();
    // Registered for this search and removed by onSearch. FriendDetailInfo sends the same command,
    // and a lasting registration would make this screen take that profile for a search result.
    onReply(commands::kLoadUserById, this, &FriendContent::onSearch);
    sendCommand(commands::kLoadUserById, actedUid_);
}

void FriendContent::onSearch(const Reply& reply) {
    stopReplies(commands::kLoadUserById, this);
    const PlayerProfileReply profile = PlayerProfileReply::read(reply);
    // A success too short for the leading hero is no answer.
    const int code = profile.whole || profile.code != Reply::kSuccess ? profile.code : Reply::kNetworkFailure;
    if (code == Reply::kNetworkFailure) return void(NetManager::handleErrorMessage(code));
    if (code == results::kNoPlayer) return showTip("tip_user_not_exist");
    // Other codes are read like a success, as far as the fields go.
    if (!profile.whole) return showFailure(code, "tip_social_failed");

    Friend* found = Friend::create(actedUid_, profile.nickname, profile.level, profile.vip, profile.power,
                                   profile.activeTime, profile.heroMid, profile.heroLevel, profile.heroStar);
    searchResult_ = FriendItem::create(found);
    searchResult_->setType(FriendItem::kStranger);
    // The panel moves down within 0.4 seconds, waits 0.1 and then calls showSearchResult, so the
    // result appears in the space that was freed. If another tab was opened meanwhile, the
    // container has no such panel and nothing is shown.
    if (Node* panel = listContainer_->getChildByTag(kRecommendPanelTag)) {
        panel->runAction(act::sequence(act::easeExponentialIn(act::moveTo(0.4f, {0, -60})), act::delay(0.1f),
                                       act::call(this, &FriendContent::showSearchResult)));
    }
}

void FriendContent::showSearchResult() {
    if (!searchResult_ || !searchPanel_) return;
    searchResult_->removeFromParent();
    // The cell's lower edge lies at 210 - 50 = 160 in the search panel.
    ui::at(searchResult_.get(), {0, kSearchPanelHeight - 50}, anchor::kBottomLeft);
    // Called directly because this cell stands alone; the cells of the other pages are shown
    // through their PageView.
    searchResult_->show();
    ui::add(searchPanel_, searchResult_.get(), searchResult_->getPosition(), kSearchResultZ, kSearchResultTag);
    // tipLayer_ still holds the layer, so showFriendSearch can attach it again at the next visit.
    if (tipLayer_) tipLayer_->removeFromParent(false);
}
