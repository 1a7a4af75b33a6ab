/*
 * Shows one player's profile in a panel, asking for it by id and building the view when the reply
 * comes. Each time the panel appears it sends the request again, and a new reply replaces the
 * whole view. The bottom menu leads either to a message composer or to the end of the friendship.
 * After a successful parting the panel dispatches an event, on which the friends screen drops the
 * player, and closes itself.
 */
#include "features/friends/FriendDetailInfo.h"

#include "core/NetManager.h"
#include "engine/widgets/MenuItem.h"
#include "features/mail/SendMessagePopup.h"
#include "model/UnknownOutcome.h"
#include "model/replies/SocialReplies.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

namespace {

constexpr float kContentHeight = 440;
constexpr int kWriteTag = 0;
constexpr int kTeams = 3;
constexpr float kSoldierScale = 0.8f;

}  // namespace

FriendDetailInfo* FriendDetailInfo::create(int64_t uid) {
    return make<FriendDetailInfo>(uid);
}

bool FriendDetailInfo::init(int64_t uid) {
    if (!InfoContainer::init(kContentHeight)) return false;
    setTitle(Configs::getText("ui_title_friend_info"));
    uid_ = uid;
    // Registered once here, while onEnter sends the command at each appearance, so the handler is
    // in place before the first request.
    onReply(commands::kLoadUserById, this, &FriendDetailInfo::onUserLoaded);
    return true;
}

void FriendDetailInfo::onEnter() {
    InfoContainer::onEnter();
    sendCommand(commands::kLoadUserById, uid_);
}

void FriendDetailInfo::onUserLoaded(const Reply& reply) {
    const PlayerProfileReply profile = PlayerProfileReply::read(reply);
    if (profile.code != Reply::kSuccess) {
        // The common text of the code, if it has one; the panel stays empty and can be closed.
        NetManager::handleErrorMessage(profile.code);
        return;
    }
    // A panel that appears again gets a second reply. Without this the new view would be laid over
    // the old one.
    if (view_) view_->removeFromParent();
    view_ = ui::add(this, VLUIView::load("template_friend_info.plist"));
    view_->addMenuHandlers("bottomMenu", {this, &FriendDetailInfo::onBottomMenuClicked});
    view_->setText("nameText", profile.nickname);
    view_->setText("levelText", profile.levelText);
    view_->setText("pvpRankText", profile.arenaRank);
    view_->setText("trialRankText", profile.trialRank);
    // Bounded by both numbers: five teams in a reply fill three rows, one team fills one, and the
    // other rows keep their empty label.
    for (int row = 0; row < kTeams && row < std::ssize(profile.teams); ++row) showTeam(row, profile.teams[row]);
}

void FriendDetailInfo::showTeam(int row, const std::string& team) {
    if (team.empty()) return;
    // Hidden as soon as the reply names a team, before its members are read. A team that isn't
    // complete therefore shows neither the label nor avatars.
    view_->setPartVisible(formatText("emptyLabel%d", row), false);
    const ProfileTeam members = ProfileTeam::read(team);
    Node* line = view_->node("teamLayer")->getChildByTag(row);
    if (!members.complete || !line) return;

    Hero* hero = Hero::create(members.hero.mid, members.hero.star, members.hero.level);
    ui::add(line, hero->getAvatar(true), {16, 11}, anchor::kBottomLeft);
    for (size_t i = 0; i < members.soldiers.size(); ++i) {
        const ProfileTeam::Member& member = members.soldiers[i];
        auto* soldier = SoldierModel::create(member.mid, member.star, member.level);
        // The soldiers stand 51 apart to the right of the hero: the first at x 77, the second at
        // 128, the third at 179.
        ui::add(line, ui::scaled(soldier->getAvatar(true), kSoldierScale), {77.0f + 51.0f * i, 11},
                anchor::kBottomLeft);
    }
}

void FriendDetailInfo::onBottomMenuClicked(MenuItem* item) {
    if (!item) return;
    // Tag 0 is the writing button; an item with another tag is taken as the wish to part.
    if (item->getTag() != kWriteTag) {
        onReply(commands::kDeleteFriend, this, &FriendDetailInfo::onDeleteFriend);
        sendCommand(commands::kDeleteFriend, uid_);
        return;
    }
    SendMessagePopup* composer = SendMessagePopup::create();
    composer->setToUID(uid_);
    ContentView::askFrom(this, composer);
    view_->menu("bottomMenu")->setEnabled(false);
}

// Registered again with every delete, so that each one is answered.
void FriendDetailInfo::onDeleteFriend(const Reply& reply) {
    stopReplies(commands::kDeleteFriend, this);
    // No refusal is told apart: short of a success the profile stays, and the parting can be asked again.
    if (outcome::settleUnknown(reply.code(), {}, Stake::kFriends)) return;
    // Holds the panel until the method ends, since the event's listeners and close() may drop the
    // other references to it.
    const RefPtr<FriendDetailInfo> keepAlive = this;
    showTip("ui_delete_friend_success");
    // FriendContent::deleteFriend receives this and removes the player from the manager and from
    // the list behind the panel.
    dispatch(events::kDeleteFriend, static_cast<int>(uid_));
    close();
}
