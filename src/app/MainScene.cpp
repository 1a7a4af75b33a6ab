/*
 * Shows one content at a time inside container_, which also holds the status and news bars.
 * Requests come as events or direct calls, and those for a new content end in pushContent(), which
 * checks the player's level, takes the content from views_, building it on first use, and puts the
 * one it replaces on backStack_. popContent() goes back one step, and showHome() unwinds to the
 * home page. Contents stay in views_ after they leave the display, so they are told to clear()
 * instead of being built again.
 */
#include "app/MainScene.h"

#include "app/HomeContent.h"
#include "app/home/NewsBar.h"
#include "app/home/Screens.h"
#include "app/home/StatusBar.h"
#include "app/home/TrialWait.h"
#include "core/AudioUtils.h"
#include "core/Events.h"
#include "core/TextureUtils.h"
#include "core/Toast.h"
#include "engine/events/Event.h"
#include "engine/scene/Director.h"
#include "features/account/UserPopup.h"
#include "features/shop/ShopContent.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/RosterManager.h"
#include "model/bag/Soul.h"
#include "model/notices/NewsManager.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "roster/altar/AltarContent.h"
#include "roster/souls/HeroSoulDetail.h"
#include "roster/souls/SoldierSoulDetail.h"
#include "ui/Ui.h"
#include "ui/popup/PopupManager.h"

namespace {

RefPtr<MainScene> instance;

/// Says why not, when the player's level is too low for the screen.
bool isUnlocked(int view) {
    const int level = Player::getInstance()->getLevel();
    const int friendsLevel = configs()->getSystemConfig("function_friends_level");
    if (view == kViewFriends && level < friendsLevel) {
        showTipIn("home", "tip_social_function_locked", friendsLevel);
        return false;
    }
    // Views other than these two pass whatever the level.
    if (view == kViewConquer && level < configs()->getSystemConfig("function_pvp_level")) {
        showMessage("征战功能暂不开放", "home");
        return false;
    }
    return true;
}

}  // namespace

MainScene* MainScene::getInstance() {
    if (!instance) {
        // Stored before it is built, because the home page's scripts ask for it meanwhile.
        instance = construct<MainScene>();
        instance->build();
    }
    return instance;
}

MainScene* MainScene::findInstance() {
    return instance;
}

MainScene* MainScene::reCreate() {
    // The old scene has to go first, because getInstance() would otherwise just return it.
    destroy();
    return getInstance();
}

void MainScene::destroy() {
    // Only the reference held here is given up: the scene itself lives until its last other holder
    // lets go.
    instance.reset();
}

void MainScene::build() {
    ui::add(this, TextureUtils::getUIBorderSprite(), winSize().center(), 2);
    container_ = ui::add(this, Layer::create(), ui::designOrigin(), 1);
    statusBar_ = ui::add(container_, make<StatusBar>(Handler{this, &MainScene::showUserInfo}), {}, 10);
    newsBar_ = ui::add(container_, make<NewsBar>(), {50, 434}, 11);
    trialWait_ = ui::add(this, make<TrialWait>());
    listenForRequests();
    // The roster that comes with the account is read from here on.
    RosterManager::getInstance();
    // Pushing a content uses container_ and statusBar_, so this comes after both are made.
    pushContent(kViewHome);
}

void MainScene::onEnter() {
    updatePlayer();
    Scene::onEnter();
    scheduleNews(NewsManager::getInstance()->refresh());
    trialWait_->askIfWaiting();
}

// A content that cannot be built, or is not of the type Content, ends the request without a push.
// std::invoke lets `prepare` be either a pointer to a member function, as for the altar pages, or
// a lambda, as for the details.
template <class Content, class Prepare>
void MainScene::open(CVIEW view, Prepare prepare) {
    auto* content = dynamic_cast<Content*>(obtainContent(view));
    if (!content) return;
    std::invoke(prepare, content);
    pushContent(view);
}

void MainScene::listenForRequests() {
    listen(events::kUpdatePlayer, &MainScene::updatePlayer);
    listen(events::kPushContent, [this](Event* event) { pushContent(event->getInteger()); });
    listen(events::kPopContent, &MainScene::popContent);
    listen(events::kShowHome, &MainScene::showHome);
    listenAlways(events::kShowSecretShop, &MainScene::showSecretShop);

    // Turns a page of the altar into a handler. The handler runs long after this method has
    // returned, so it holds a copy of the member pointer.
    const auto altar = [this](void (AltarContent::*page)()) {
        return [=, this] { open<AltarContent>(kViewAltar, page); };
    };
    listen(events::kSellHero, altar(&AltarContent::showSellHero));
    listen(events::kSellSoldier, altar(&AltarContent::showSellSoldier));
    listen(events::kSacrificeHero, altar(&AltarContent::showSacrificeHero));
    listen(events::kSacrificeSoldier, altar(&AltarContent::showSacrificeSoldier));

    // These events carry the thing to show.
    const auto detail = [this]<class Content, class Thing>(CVIEW view, void (Content::*show)(Thing*)) {
        return [=, this](Event* event) {
            // An event that yields no object opens nothing. The inner lambda may take its captures
            // by reference, because open() calls it before returning and does not keep it.
            if (Thing* thing = event->getObject<Thing>()) open<Content>(view, [&](Content* c) { (c->*show)(thing); });
        };
    };
    listen(events::kShowHeroSimpleDetail, detail(kViewAltar, &AltarContent::showSimpleHeroDetail));
    listen(events::kShowSoldierSimpleDetail, detail(kViewAltar, &AltarContent::showSimpleSoldierDetail));
    listenAlways(events::kShowHeroDetail, detail(kViewAltar, &AltarContent::showHeroDetail));
    listenAlways(events::kShowSoldierDetail, detail(kViewAltar, &AltarContent::showSoldierDetail));
    listen(events::kShowHeroSoulDetail, detail(kViewHeroSoulDetail, &HeroSoulDetail::setSoul));
    listen(events::kShowSoldierSoulDetail, detail(kViewSoldierSoulDetail, &SoldierSoulDetail::setSoul));
}

// With `show` false the content only goes on top of the back stack, and the current one stays on
// display until popContent() brings the new one up.
void MainScene::pushContent(int view, bool show) {
    if (!isUnlocked(view) || openAsPopup(view)) return;
    // Stands before the test for the current view, so a repeated request for this view calls for
    // its music again.
    if (view == kViewConquer) AudioUtils::playPvPBG();
    if (current_ && current_->getViewId() == view) return;

    showStatusBarFor(view);
    // A view that is shown again leaves its old place on the way back. With home and altar on the
    // stack and the team showing, pushing the altar leaves home and team there.
    dropFromBackStack(view);
    ContentView* content = obtainContent(view);
    if (!content) return;
    if (!show) {
        backStack_.emplace_back(content);
        return;
    }

    // The first push, from build(), finds no current content, so the back stack stays empty and
    // popContent() then has nothing to return to.
    if (current_) {
        // The team editor looks like a part of the home page, which therefore leaves without ceremony.
        if (view == kViewTeam && current_->getViewId() == kViewHome) {
            current_->removeFromParent();
        } else {
            current_->exit(nullptr);
        }
        backStack_.push_back(current_);
    }
    content->enter(container_);
    current_ = content;
    Director::getInstance()->markNewScreen();
}

// The content that is left does not go on the back stack, so there is no way forward to it. With
// home and team on the stack and the altar showing, the team comes up and only home remains there.
void MainScene::popContent() {
    showStatusBar(false);
    if (backStack_.empty()) return;
    const RefPtr<ContentView> previous = backStack_.back();
    backStack_.pop_back();
    previous->exit(nullptr);
    if (current_) {
        current_->clear();
        current_->exit(nullptr);
    }
    previous->enter(container_);
    // The bar was shown at the start whatever the view; now it follows the content that came up.
    showStatusBarFor(previous->getViewId());
    current_ = previous;
    Director::getInstance()->markNewScreen();
}

void MainScene::showHome() {
    // Read before current_ changes, since both the status bar and the way home returns depend on
    // it.
    const bool fromTeam = current_ && current_->getViewId() == kViewTeam;
    showStatusBar(fromTeam);
    showNewsBar();
    if (current_) {
        if (current_->getViewId() == kViewHome) return current_->enter(container_);
        current_->clear();
        current_->exit(nullptr);
    }

    // Unwinds until the home page is on top or nothing is left. With home, altar and team on the
    // stack, the team and then the altar are taken off and cleared.
    while (!backStack_.empty() && backStack_.back()->getViewId() != kViewHome) {
        const RefPtr<ContentView> skipped = backStack_.back();
        backStack_.pop_back();
        skipped->clear();
    }

    HomeContent* home = getHomeContent();
    // Opening the team from the home page only detached that page, so it is attached again where
    // it stood; enter() would first move it a screen's width to the left. As enter() is also what
    // calls check(), the team is brought up to date here instead.
    if (fromTeam) {
        home->check();
        container_->addChild(home, 9);
        home->showBottomButtons();
    } else {
        home->enter(container_);
    }
    current_ = home;
    Director::getInstance()->markNewScreen();
}

void MainScene::showSecretShop() {
    dropFromBackStack(kViewShop);
    auto* shop = dynamic_cast<ShopContent*>(obtainContent(kViewShop));
    if (!shop) return;
    backStack_.emplace_back(shop);
    // The shop was just put on the back stack, so when another content is showing, this push
    // clears the shop before it enters. The businessman is therefore shown after the push, not
    // before it.
    pushContent(kViewShop);
    shop->showBusinessman();
}

void MainScene::showUserInfo() {
    ContentPopupManager::getInstance()->push(UserPopup::create());
}

// Builds a content even if views_ already holds one for that view, and puts the new one in its
// place. obtainContent() is the way to reuse what is there.
bool MainScene::createContentView(int view) {
    ContentView* content = createScreen(view);
    if (!content) return false;
    // The back stack and the tests on current_ tell contents apart by this id alone, so it is set
    // before anything can push the content.
    content->setViewId(static_cast<CVIEW>(view));
    views_[view] = content;
    return true;
}

ContentView* MainScene::findContent(int view) const {
    const auto found = views_.find(view);
    return found == views_.end() ? nullptr : found->second.get();
}

// Null while createScreen() is still building the home page, because views_ receives the content
// only afterwards.
HomeContent* MainScene::getHomeContent() const {
    return static_cast<HomeContent*>(findContent(kViewHome));
}

// A failed build leaves no entry in views_, so the result is null and the next request tries
// again.
ContentView* MainScene::obtainContent(int view) {
    if (!findContent(view)) createContentView(view);
    return findContent(view);
}

void MainScene::dropFromBackStack(int view) {
    const size_t dropped =
        std::erase_if(backStack_, [view](ContentView* content) { return content->getViewId() == view; });
    // Contents on the back stack come from views_, so the lookup finds one whenever something was
    // dropped. Several entries for one view are cleared with a single call.
    if (dropped > 0) findContent(view)->clear();
}

void MainScene::addToContainer(Node* node) {
    container_->addChild(node);
}

void MainScene::showStatusBarFor(int view) {
    if (view == kViewDungeon || view == kViewShop || view == kViewHome) {
        showStatusBar(false);
    } else {
        hideStatusBar(false);
    }
}

void MainScene::updateNickname(const std::string& nickname) {
    account::takeNickname(nickname);
    statusBar_->refresh();
}

void MainScene::updatePlayer() {
    // Setting the level again brings the capacities up to date after an expansion.
    account::refreshLevel();
    statusBar_->refresh();
}

void MainScene::showStatusBar(bool animated) {
    statusBar_->show(animated);
}

void MainScene::hideStatusBar(bool animated, int partial) {
    // `partial` serves as a flag here: 1 and 50 have the same effect.
    statusBar_->hide(animated, partial != 0);
}

void MainScene::setLastRecoverTime(int64_t time) {
    statusBar_->setLastRecoverTime(time);
}

int MainScene::getUpdateEnergyTime() {
    return statusBar_->recoverEnergy();
}

void MainScene::scheduleNews(Node* line) {
    newsBar_->scroll(line);
}

void MainScene::hideNewsBar() {
    newsBar_->setVisible(false);
}

void MainScene::showNewsBar() {
    newsBar_->setVisible(true);
}

void MainScene::startWaitingTrialReward(int seconds) {
    trialWait_->start(seconds);
}

int MainScene::getTrialWaitingTime() const {
    return trialWait_->secondsLeft();
}
