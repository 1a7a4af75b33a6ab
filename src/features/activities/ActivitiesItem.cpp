/*
 * Drives one reward row together with the activity's Lua script, which is called to show the row,
 * to refresh it and to follow up a successful claim. The row holds the reward, the current layout
 * and the claim state. A claim goes out as a command, and the row matches the reply to itself by
 * activity and section before it acts.
 */
#include "features/activities/ActivitiesItem.h"

#include "core/LuaDelegate.h"
#include "core/NetManager.h"
#include "engine/events/Event.h"
#include "engine/values/Values.h"
#include "model/bag/Reward.h"
#include "model/notices/ActReward.h"
#include "model/notices/ActivitiesManager.h"
#include "model/replies/ActivityReply.h"
#include "ui/Ui.h"
#include "ui/sprites/RewardBadge.h"

namespace {

constexpr int kRefreshPriority = 1;
constexpr float kAcceptedSize = 13;
constexpr Color kAcceptedColor{255, 236, 74};

}  // namespace

ActivitiesItem* ActivitiesItem::create(ActReward* reward) {
    auto* row = construct<ActivitiesItem>();
    // The row is returned only with a reward; a null reward gives a null row.
    return row->initWithActReward(reward) ? row : nullptr;
}

bool ActivitiesItem::initWithActReward(ActReward* reward) {
    if (!reward) return false;
    reward_ = reward;
    actId_ = reward->getType();
    sectionId_ = reward->getSectionID();
    sectionLevel_ = reward->getSectionLevel();
    return true;
}

// The activity's id picks both the file and the function: with id 7, show calls act7_showAct_Item
// in activities7.lua.
std::string ActivitiesItem::scriptFile() const {
    return formatText("activities%d.lua", actId_);
}

std::string ActivitiesItem::scriptFunction(const char* suffix) const {
    return formatText("act%d%s", actId_, suffix);
}

void ActivitiesItem::show() {
    // The script runs first because it may give the row its layout through setUI; without one, the
    // avatars below have nowhere to go.
    LuaDelegate::lua_direct_call_noret_func(scriptFile(), scriptFunction("_showAct_Item"), {{this, "ActivitiesItem"}});
    const std::string refresh = ActivitiesManager::getInstance()->getRefreshEvents(actId_);
    // Drops the listener of an earlier show, so that showing a row again does not make it refresh
    // twice.
    stopListening(refresh);
    listenAlways(refresh, &ActivitiesItem::refreshAct, kRefreshPriority);
    if (!view_ || !reward_ || !reward_->getRewards()) return;
    int place = 1;
    for (const String* text : reward_->getRewards()->items<String>()) {
        // The places count from 1, so the first reward goes to "avatar1" and the layout must name
        // its nodes to match.
        view_->setNode(formatText("avatar%d", place++), getAvatarFromString(text->text()));
    }
}

void ActivitiesItem::refreshAct(Event* event) {
    LuaDelegate::lua_direct_call_noret_func(scriptFile(), scriptFunction("_refreshAct_Item"),
                                            {{this, "ActivitiesItem"}, {event->getObject<Dictionary>(), "Dictionary"}});
}

// The layout must be set first: without view_ the state is stored but no button is made, and a
// later call with the same value returns at once. The field starts at -1, so the first call with
// kNotClaimable, which is 0, still goes through.
void ActivitiesItem::setSituation(int situation) {
    if (situation == situation_) return;
    situation_ = situation;
    // The reward keeps the state as well, so it is not tied to the life of this row.
    if (reward_) reward_->setSituation(situation);
    if (!view_) return;
    switch (situation) {
        case kNotClaimable:
        case kClaimable: {
            FixedButton* button = FixedButton::createSmall(Configs::getText("ui_accept_activity_reward"),
                                                           {this, &ActivitiesItem::achieveReward});
            if (situation == kNotClaimable) button->disable();
            // The new node gets the same name again, so the next change of state can find and
            // replace it.
            view_->setNode("getButton", ui::named(button, "getButton"));
            return;
        }
        case kClaimed:
            view_->setNode("getButton", ui::named(ui::label(Configs::getText("ui_activity_reward_accepted"),
                                                            kAcceptedSize, kAcceptedColor),
                                                  "getButton"));
            return;
        default: return;
    }
}

void ActivitiesItem::achieveReward() {
    // Listens before sending, so that the reply cannot arrive unheard.
    onReply(commands::kAct, this, &ActivitiesItem::onAchieveReward);
    sendCommand(commands::kAct, actId_, reward_ ? reward_->getSectionID() : sectionId_);
}

// Every row that claims hears every reply, so the ids pick the claiming row, and a row stops listening only once its
// own reply is in: two rows may claim before the first answer comes. A failure that names no section tells the
// rows nothing, and they listen on. The manager's own handler and the script apply the rewards.
void ActivitiesItem::onAchieveReward(const Reply& reply) {
    const ActivityReply claim = ActivityReply::read(reply);
    if (!reward_ || !claim.namesSection) return;
    if (claim.activity != reward_->getType() || claim.section != reward_->getSectionID()) return;
    // Comes before the test of the result, so a refused claim ends the listening too; the button
    // stays, and a new press listens afresh.
    stopReplies(commands::kAct, this);
    if (!claim.claimed) return;
    // The script may remove this row while it runs; the extra reference keeps the object alive
    // until the call returns.
    const RefPtr<ActivitiesItem> keepAlive = this;
    LuaDelegate::lua_direct_call_noret_func(scriptFile(), scriptFunction("_onAchieveReward"),
                                            {{this, "ActivitiesItem"}, {reply.fields(), "Array"}});
}

// Stops and removes the old layout before loading the new one, so the row never holds two. The
// claim button goes with the old layout, and setSituation does not bring it back for an unchanged
// state.
VLUIView* ActivitiesItem::setUI(const std::string& file) {
    if (view_) {
        view_->stopAllActions();
        view_->removeFromParent();
        view_ = nullptr;
    }
    view_ = VLUIView::createWithFile(file);
    return view_;
}

Sprite* ActivitiesItem::getAvatarFromString(const std::string& text) {
    Sprite* avatar = Sprite::create();
    // The events write the amount of gold and diamonds plainly, and colour units by the star that the reward names.
    ui::fillRewardBadge(avatar, Reward::parse(text), {.plainCurrencyAmount = true, .unitsByRewardStar = true});
    return avatar;
}
