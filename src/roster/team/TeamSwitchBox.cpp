/*
 * Shows one team in a clipped window and lets a sideways swipe replace it with the next team that
 * has a hero. update() picks the slot, counts the teams worth switching to and puts up a fresh
 * view. A touch that starts inside the window ends in switchTeam(), which slides the old and the
 * new view together and calls the handler when they arrive. outgoingView_ doubles as the sign that
 * a slide is running: while it is set, touches are refused.
 */
#include "roster/team/TeamSwitchBox.h"

#include <cmath>

#include "core/TextConfigs.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "roster/team/TeamRules.h"
#include "ui/Ui.h"
#include "ui/scroll/ClippedLayer.h"

namespace {

constexpr Size kViewSize{240, 65};
// The resting place of a team view, in the window's coordinates; every slide ends here.
constexpr Point kViewPosition{-7, 2};
constexpr float kGapBetweenViews = 10;
constexpr float kSlideSpeed = 500;
// Sideways travel of up to this much counts as a tap and switches nothing.
constexpr float kLongestTap = 5;
constexpr Color kTeamNameColor{42, 237, 255};

// Stopping the old actions first keeps a second onEnter() from running two loops on one arrow. One
// cycle takes 0.5 + 0.3 + 0.5 + 0.3 = 1.6 seconds.
void blink(Node* arrow) {
    arrow->stopAllActions();
    arrow->setOpacity(0);
    arrow->runAction(
        act::repeatForever(act::sequence(act::fadeIn(0.5f), act::delay(0.3f), act::fadeOut(0.5f), act::delay(0.3f))));
}

/// The places of a team that is not full stay empty.
Node* createTeamView(int index) {
    const Player* player = Player::getInstance();
    VLUIView* view = VLUIView::load("template_dungeon_confirm.plist");
    if (const Hero* hero = player->getHeroOfTeam(index)) view->setNode("heroNode", hero->getLargeAvatar(true));
    if (const Array* soldiers = player->getSoldiersOfTeam(index)) {
        for (int i = 0; i < soldiers->count(); ++i) {
            view->setNode(formatText("soldier%d", i), soldiers->at<SoldierModel>(i)->getAvatar(true));
        }
    }
    return view;
}

}  // namespace

TeamSwitchBox* TeamSwitchBox::create(int mode) {
    return make<TeamSwitchBox>(mode);
}

bool TeamSwitchBox::init(int mode) {
    mode_ = mode;
    window_ = ui::named(ui::add(this, ClippedLayer::create()), "teamWindow");
    // Needs window_, and must come before the arrows and the name, which are placed from
    // viewSize_.
    setViewSize(kViewSize);

    const float half = viewSize_.width / 2;
    teamName_ = ui::add(this, ui::label(Configs::getText("ui_team_name"), 11, kTeamNameColor), {231 - half, 66},
                        anchor::kRight);
    leftArrow_ = ui::add(this, ui::sprite("ui_general_arrow_left.png"), {-half, 10}, anchor::kBottomRight);
    rightArrow_ = ui::add(this, ui::sprite("ui_general_arrow_left.png"), {half, 10}, anchor::kBottomLeft);
    rightArrow_->setFlippedX(true);
    setTouchEnabled(true);
    update();
    return true;
}

// Shifts the window left by half its width, so that the box's origin lies at its middle: a width
// of 240 puts it at x = -120.
void TeamSwitchBox::setViewSize(Size size) {
    viewSize_ = size;
    window_->setContentSize(size);
    window_->setPositionX(-size.width / 2);
}

void TeamSwitchBox::update() {
    dropOutgoingView();
    // There is no view yet when init() makes the first call.
    if (shownView_) shownView_->removeFromParent();
    teamIndex_ = startingTeam();
    const Player* player = Player::getInstance();

    // The shown slot counts as one without a look at its hero, and each neighbour with a hero adds
    // one, so the result is 1 to 3. At 1 the arrows are hidden and switchTeam() does nothing.
    teamsWithHero_ = 1;
    for (const int direction : {teams::kNext, teams::kPrevious}) {
        if (player->getHeroOfTeam(teams::neighbour(teamIndex_, direction))) ++teamsWithHero_;
    }
    leftArrow_->setVisible(teamsWithHero_ != 1);
    rightArrow_->setVisible(teamsWithHero_ != 1);
    updateTeam(kViewPosition.x);
}

// The defence team is known by its id, not its slot, so the slots are searched, from the last to
// the first. An id of 0, or one that no slot has, falls back to the current team.
int TeamSwitchBox::startingTeam() const {
    const Player* player = Player::getInstance();
    if (mode_ == kDefenceTeam && player->getDefendTeam() != 0) {
        for (int index = Player::kTeamCount - 1; index >= 0; --index) {
            if (player->getTeamId(index) == player->getDefendTeam()) return index;
        }
    }
    return player->getCurTeamIndex();
}

void TeamSwitchBox::updateTeam(float x) {
    teamName_->setString(TextConfigs::getTeamName(teamIndex_));
    shownView_ = ui::add(window_, createTeamView(teamIndex_), {x, kViewPosition.y});
}

void TeamSwitchBox::dropOutgoingView() {
    if (outgoingView_) outgoingView_->removeFromParent();
    outgoingView_ = nullptr;
}

void TeamSwitchBox::onEnter() {
    Layer::onEnter();
    blink(leftArrow_);
    blink(rightArrow_);
    // This ends a slide that was cut short. Stopping it also drops its closing call, so the old
    // view must be removed here, or the box would go on refusing touches.
    shownView_->stopAllActions();
    shownView_->setPosition(kViewPosition);
    dropOutgoingView();
    teamName_->setVisible(teams::canSwitch());
}

bool TeamSwitchBox::onTouchBegan(Touch* touch) {
    if (outgoingView_ || !isVisible() || !window_->containsWorldPoint(touch->getLocation())) return false;
    touchStart_ = touch->getLocation();
    return true;
}

void TeamSwitchBox::onTouchEnded(Touch* touch) {
    const float dx = touch->getLocation().x - touchStart_.x;
    // A swipe from x = 100 to x = 60 gives dx = -40, hence the previous team.
    if (!outgoingView_ && std::abs(dx) > kLongestTap) switchTeam(dx < 0 ? teams::kPrevious : teams::kNext);
}

void TeamSwitchBox::switchTeam(int direction) {
    if (teamsWithHero_ == 1) return;
    const int index = teams::nextWithHero(teamIndex_, direction);
    if (index == teamIndex_) return;
    teamIndex_ = index;

    // The views follow the finger.
    const float exitX = static_cast<float>(direction) * (viewSize_.width + kGapBetweenViews);
    // With a width of 240 this is 0.48 seconds. For the previous team exitX is -(240 + 10) = -250,
    // so the old view leaves to the left and the new one starts at +250.
    const float seconds = viewSize_.width / kSlideSpeed;
    // Must be saved before updateTeam() puts the new view into shownView_.
    outgoingView_ = shownView_;
    outgoingView_->runAction(act::moveTo(seconds, {exitX, kViewPosition.y}));
    updateTeam(-exitX);
    // The old view is dropped before the handler runs, so the handler finds the box at rest.
    shownView_->runAction(act::sequence(act::moveTo(seconds, kViewPosition), act::call([this] {
                                            dropOutgoingView();
                                            onSwitch_(this);
                                        })));
}
