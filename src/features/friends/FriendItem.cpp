/*
 * Draws one player as a list cell and carries out what its buttons ask for. The same class serves
 * friends, waiting requests and strangers; the type, set before show(), decides which menus are
 * visible. A friend's cell sends and accepts energy and opens the profile, a stranger's cell asks
 * for friendship, and a request cell passes its two answers to handlers from outside. For a
 * command of its own the cell listens just until the reply arrives, then changes the model and its
 * buttons.
 */
#include "features/friends/FriendItem.h"

#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "core/Utils.h"
#include "engine/base/Clock.h"
#include "engine/widgets/MenuItem.h"
#include "features/Failure.h"
#include "features/friends/FriendDetailInfo.h"
#include "features/friends/FriendRules.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "ui/Ui.h"
#include "ui/screens/HomeScene.h"

namespace {

enum FriendMenuTag { kSendTag = 0, kAcceptTag = 1 };
constexpr int kCaptionTag = 0;
constexpr int kAcceptMenuTag = 20;
constexpr int kRefuseMenuTag = 21;
// Puts the profile panel above what else lies in the home scene's container with a lower order.
constexpr int kProfileZ = 100;
// The two answers of a request stand one above the other at the cell's right end. Their pictures overlap in their
// clear margins, so each takes only the touches on its visible button.
constexpr float kAnswerColumn = 220;
constexpr float kAcceptRow = 22;
constexpr float kRefuseRow = -7;

constexpr Color kAcceptColor{0, 255, 0};
constexpr Color kRefuseColor{255, 70, 40};
constexpr Point kCaptionPlace{40, 30};
constexpr float kTextGap = 4;

int setting(const char* key) {
    return configs()->getSystemConfig(key);
}

/// Greys a button of "friendMenus", takes its taps away and changes its caption.
void switchOff(Node* button, const std::string& caption) {
    auto* item = dynamic_cast<MenuItem*>(button);
    if (!item) return;
    TextureUtils::enableGrayscale(item, false);
    item->setEnabled(false);
    if (auto* label = dynamic_cast<Label*>(item->getChildByTag(kCaptionTag))) label->setString(caption);
}

}  // namespace

FriendItem* FriendItem::create(Friend* entry) {
    // Null in gives null out; callers that fill lists from records use this to skip a missing
    // entry.
    return entry ? make<FriendItem>(entry) : nullptr;
}

// Stores the friend and fixes the size; the view isn't built before show(), which leaves time to
// set the type and add the answer menus.
bool FriendItem::init(Friend* entry) {
    friend_ = entry;
    setContentSize({310, 75});
    return true;
}

// Builds the view from scratch at each call, so it can be repeated after the data has changed. The
// answer menus aren't touched, because they are children of the cell and not of view_.
void FriendItem::show() {
    if (view_) {
        view_->stopAllActions();
        view_->removeFromParent();
    }
    view_ = VLUIView::load("template_friend_item.plist");
    view_->setNode("avatar", friend_->getAvatar(true));
    view_->setText("nameText", friend_->getNickname());
    view_->setNumber("powerText", friend_->getPower());
    view_->setNode("vipLabel", TextureUtils::getVipLabel(friend_->getVipLevel()));
    addChild(view_);

    if (!friend_rules::isOnline(Clock::now(), friend_->getActiveTime())) view_->setPartVisible("onlineStatus", false);

    if (type_ == kFriend) {
        view_->addMenuHandlers("friendMenus", {this, &FriendItem::handleFunctions});
        for (const char* button : {"sendBtn", "acceptBtn"}) {
            if (auto* item = view_->find<MenuItemSprite>(button)) ui::touchVisiblePart(item);
        }
    } else {
        view_->setPartVisible("friendMenus", false);
    }
    if (type_ == kStranger) {
        view_->setPartVisible("searchResultMenu", true);
        view_->addMenuHandlers("searchResultMenu", {this, &FriendItem::sendRequest});
    } else {
        view_->setPartVisible("searchResultMenu", false);
    }

    // Runs after the view is loaded, because the buttons are looked up in it. With no energy
    // waiting the button goes grey: it reads as accepted if a gift was taken today, and has no
    // caption otherwise.
    if (!friend_->getHasEnergy()) disableAccept(Utils::isToday(friend_->getAcceptEnergyTime()));
    if (Utils::isToday(friend_->getSendEnergyTime())) disableSend();
    fitTexts();
}

// A long name or a large power ends before the first button on its right, whichever buttons the cell has.
void FriendItem::fitTexts() {
    MenuItemSprite* firstButton = nullptr;
    if (type_ == kFriend) firstButton = view_->find<MenuItemSprite>("sendBtn");
    if (type_ == kStranger) firstButton = view_->find<MenuItemSprite>("addFriendBtn");
    // The accept menu belongs to the cell, so it is searched there and not in view_. It must have
    // been added before show(), or the texts keep their full width.
    if (type_ == kRequest) {
        if (Node* menu = getChildByTag(kAcceptMenuTag))
            firstButton = dynamic_cast<MenuItemSprite*>(menu->getChildByTag(0));
    }
    if (!firstButton || !firstButton->getNormalImage()) return;
    const Point visibleStart = ui::visiblePart(firstButton->getNormalImage()).origin;
    // The visible edge is converted from the button to the world and then to the cell, where the
    // texts are measured. If it lies at x 224, the limit is 220, and a text that starts at 70 gets
    // a width of 150.
    const float buttonsLeft = convertToNodeSpace(firstButton->convertToWorldSpace(visibleStart)).x - kTextGap;
    for (const char* name : {"nameText", "powerText"}) {
        if (Label* text = view_->find<Label>(name)) ui::fitWidth(text, buttonsLeft - text->getPositionX());
    }
}

bool FriendItem::onSelect(Touch* /*touch*/) {
    // Only a friend's cell opens a profile; requests and strangers ignore the touch.
    if (type_ != kFriend) return false;
    if (FriendDetailInfo* profile = FriendDetailInfo::create(getUID())) {
        profile->setLocalZOrder(kProfileZ);
        HomeScene::get()->addToContainer(profile);
    }
    return false;
}

// Requests

void FriendItem::addAcceptMenu(Handler handler) {
    acceptHandler_ = std::move(handler);
    addAnswerMenu(kAcceptMenuTag, "ui_accept", kAcceptColor, kAcceptRow, &FriendItem::acceptFriendRequest);
}

void FriendItem::addRefuseMenu(Handler handler) {
    refuseHandler_ = std::move(handler);
    addAnswerMenu(kRefuseMenuTag, "ui_refuse", kRefuseColor, kRefuseRow, &FriendItem::refuseFriendRequest);
}

// Builds one answer button in a menu of its own on the cell. The tag serves as drawing order as
// well, so the refusing button (21) lies over the accepting one (20), and both lie over the view.
void FriendItem::addAnswerMenu(int tag, const char* captionKey, Color captionColor, float y,
                               void (FriendItem::*member)()) {
    const auto face = [&](const char* image) {
        Sprite* button = ui::sprite(image);
        ui::add(button, ui::label(Configs::getText(captionKey), 12, captionColor), kCaptionPlace, anchor::kCenter);
        return button;
    };
    auto* item = MenuItemSprite::create(face("ui_general_button_blue0.png"), face("ui_general_button_blue1.png"),
                                        ui::menuCallback({this, member}));
    ui::named(ui::at(ui::touchVisiblePart(item), {0, 0}, anchor::kBottomLeft), captionKey);
    // fitTexts finds the button inside its menu by this tag.
    item->setTag(0);
    // Adding the same answer twice replaces the earlier menu instead of stacking a second one.
    removeChildByTag(tag);
    ui::add(this, ui::menu(item), {kAnswerColumn, y}, anchor::kBottomLeft, tag, tag);
}

void FriendItem::acceptFriendRequest() {
    // The handler may take this cell out of its list, so the cell holds itself until the call
    // returns.
    const RefPtr<FriendItem> keepAlive = this;
    if (acceptHandler_) acceptHandler_(this);
}

void FriendItem::refuseFriendRequest() {
    const RefPtr<FriendItem> keepAlive = this;
    if (refuseHandler_) refuseHandler_(this);
}

// Energy gifts

void FriendItem::handleFunctions(MenuItem* item) {
    if (!item) return;
    if (item->getTag() == kSendTag) sendEnergy();
    if (item->getTag() == kAcceptTag) acceptEnergy();
}

void FriendItem::sendEnergy() {
    // Checked here first so that a used-up limit costs no command. The server's own refusal is
    // still handled in onSendEnergy.
    if (!friend_rules::withinDailyLimit(Player::getInstance()->getEnergySent(), setting("send_energy_daily_limit"))) {
        showTip("tip_send_energy_times_limit");
        return;
    }
    // Registered for this one gift and removed in the reply handler. Many cells share the command,
    // and a lasting registration would have them all listening for one cell's reply.
    onReply(commands::kSendEnergy, this, &FriendItem::onSendEnergy);
    sendCommand(commands::kSendEnergy, getUID());
}

// Only a success is a gift; the friends screen counts it on the event.
void FriendItem::onSendEnergy(const Reply& reply) {
    stopReplies(commands::kSendEnergy, this);
    switch (reply.code()) {
        case results::kSendLimitReached: return showTip("tip_send_energy_times_limit");
        case results::kAlreadySent: return showTip("tip_energy_already_sent");
        case Reply::kSuccess: break;
        default: return outcome::reportUnknown(Stake::kFriends);
    }
    account::markEnergySent(friend_.get());
    disableSend();
    // Comes last, after the friend is marked and the button is off. FriendContent::onSendEnergy
    // adds to the player's total and shows the success tip, which is why no tip is shown here.
    dispatch(events::kSendEnergy);
}

void FriendItem::acceptEnergy() {
    Player* player = Player::getInstance();
    // Full energy is tested before the daily limit, so when both apply the player is told about
    // the energy.
    if (player->getEnergy() == player->getFullEnergy()) {
        showTip("tip_energy_full");
        return;
    }
    if (!friend_rules::withinDailyLimit(player->getEnergyReceived(), setting("accept_energy_daily_limit"))) {
        showTip("tip_accept_energy_times_limit");
        return;
    }
    onReply(commands::kAcceptEnergy, this, &FriendItem::onAcceptEnergy);
    sendCommand(commands::kAcceptEnergy, getUID());
}

void FriendItem::onAcceptEnergy(const Reply& reply) {
    stopReplies(commands::kAcceptEnergy, this);
    if (const char* refusal = friend_rules::acceptRefusalText(reply.code())) return showTip(refusal);
    if (outcome::settleUnknown(reply.code(), {}, Stake::kFriends)) return;
    // Keeps the cell, and with it friend_, valid while the account change below runs, in case that
    // leads to the list being rebuilt.
    const RefPtr<FriendItem> keepAlive = this;
    showTip("tip_accept_energy_success");
    disableAccept(true);
    account::acceptEnergy(friend_.get(), setting("energy_per_act"));
}

// Does nothing before the first show(), which works out the same state from the friend's data
// anyway.
void FriendItem::disableAccept(bool acceptedToday) {
    if (view_) switchOff(view_->getNode("acceptBtn"), acceptedToday ? Configs::getText("ui_accepted") : "");
}

void FriendItem::disableSend() {
    if (view_) switchOff(view_->getNode("sendBtn"), Configs::getText("ui_sent"));
}

// Asking to become friends

void FriendItem::sendRequest() {
    // Follows the same pattern as the energy commands: listen for one reply, send, and stop
    // listening in the handler.
    onReply(commands::kFriendRequest, this, &FriendItem::onSendRequest);
    sendCommand(commands::kFriendRequest, getUID());
}

void FriendItem::onSendRequest(const Reply& reply) {
    stopReplies(commands::kFriendRequest, this);
    const int code = reply.code();
    if (code == results::kAlreadyAsked) {
        showTip("ui_already_send_msg");
    } else if (code == Reply::kSuccess) {
        showTip("ui_successfully_send_msg");
    } else {
        // A request changes nothing of this account, so a lost answer is only the network's.
        showFailure(code, "tip_social_failed");
    }
    // One request for each cell that is shown.
    if (code != Reply::kNetworkFailure && view_) view_->setPartVisible("searchResultMenu", false);
}
