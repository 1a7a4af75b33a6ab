/*
 * Runs the hub screen: it draws the player's own base, opens the arena lists, reports and editor
 * over it, and moves between the home scene and the battle. Entering asks the server for the base
 * and the reports; the replies refill the base layer, the stored layout and the report array. The
 * editor and the report screen are handed that stored data. A fight is requested elsewhere, but
 * its reply arrives here, where the battle is set up, put on stage and started. When the battle or
 * the editor is done, the base is loaded again if the player's castle is marked dirty.
 */
#include "pvp/hub/ConquerContent.h"

#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "engine/scene/Director.h"
#include "engine/values/Array.h"
#include "engine/values/Dictionary.h"
#include "model/ListReplies.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "model/pvp/BattlefieldReport.h"
#include "model/pvp/CastleModel.h"
#include "model/replies/Defender.h"
#include "pvp/base/BaseDrawing.h"
#include "pvp/base/BaseLayout.h"
#include "pvp/base/BaseReplies.h"
#include "pvp/base/editor/PvPBuildingLayer.h"
#include "pvp/base/popups/TowerDetailPopup.h"
#include "pvp/battle/PvPBattleScene.h"
#include "pvp/hub/BattlefieldReportContent.h"
#include "pvp/hub/PvPRankLayer.h"
#include "pvp/hub/PvPShowInfoLayer.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/popup/TextPopup.h"
#include "ui/screens/ContentView.h"
#include "ui/screens/HomeScene.h"
#include "ui/sprites/MCSprite.h"

namespace {

constexpr Point kLayoutPosition{-20, -30};
constexpr int kBaseZ = 2;
constexpr int kEditorZ = 11;
constexpr int kBarZ = 12;
constexpr int kListZ = 13;
constexpr int kArenaListTag = 20740;
constexpr Point kBadgePosition{310, 170};
constexpr float kBadgeScale = 1.2f;
constexpr float kSceneSlideSeconds = 0.1f;

}  // namespace

ConquerContent* ConquerContent::create() {
    return make<ConquerContent>();
}

bool ConquerContent::init() {
    if (!ContentView::init("conquer")) return false;
    layout_->setPosition(kLayoutPosition);
    // The castle and towers get a layer of their own, so that clearing the base leaves the bar,
    // the lists and the badge alone.
    baseLayer_ = ui::add(this, Layer::create(), {}, kBaseZ);
    bar_ = ui::add(this, VLUIView::load("template_conquer_bar.plist"), {}, kBarZ);
    bindMenus();
    // These three replies are listened for from creation on, unlike the reply with the player's
    // own base, whose handler is added for each request.
    onReply(commands::kPvpBattleStart, this, &ConquerContent::onPvPBattleStart);
    onReply(commands::kLoadBuildingsById, this, &ConquerContent::onLoadBuildingsById);
    onReply(commands::kLoadBattlefieldReport, this, &ConquerContent::onItemsLoaded);
    listenForEvents();
    return true;
}

void ConquerContent::bindMenus() {
    layout_->addMenuHandler("infoMenu", 0, {this, &ConquerContent::showInfo});
    layout_->addMenuHandler("rankMenu", 0, {this, &ConquerContent::showRank});
    layout_->addMenuHandler("reportMenu", 0, {this, &ConquerContent::showReport});
    layout_->addMenuHandler("lootMenu", 0, {this, &ConquerContent::loot});
    layout_->addMenuHandler("buildingMenu", 0, {this, &ConquerContent::building});
    layout_->addMenuHandler("ladderMenu", 0, {this, &ConquerContent::ladder});
    layout_->addMenuHandler("exchangeMenu", 0, {this, &ConquerContent::exchange});
}

void ConquerContent::listenForEvents() {
    // The battle replaces the home scene, so these are heard off stage too.
    listenAlways(events::kClosePvpBattle, [this](Event*) { onBattleEnd(); });
    listenAlways(events::kGotoLadder, [this](Event*) { ladder(); });
    listenAlways(events::kGotoLoot, [this](Event*) { loot(); });
    listenAlways(events::kGotoEstablish, [this](Event*) { building(); });
    listen(events::kPvpBuildingDone, &ConquerContent::updateBuilding);
    listen(events::kUpdatePlayer, [this](Event*) { updateResourceBar(); });
}

void ConquerContent::enter(Node* container) {
    ContentView::enter(container);
    loadBase();
    sendCommand(commands::kLoadBattlefieldReport);
}

void ConquerContent::loadBase() {
    // Added for each request and taken off by the first reply or when the screen exits, so that a
    // reply coming after the exit does not redraw the base.
    onReply(commands::kLoadPvpInfo, this, &ConquerContent::onLoadBuildings);
    sendCommand(commands::kLoadPvpInfo);
}

// A command of unknown outcome may have changed the castle: the hub shows the server's once it is back on screen.
void ConquerContent::loadBaseIfStale() {
    if (Player::getInstance()->getCastleDirty()) loadBase();
}

void ConquerContent::backHome() {
    ContentView::backHome();
    AudioUtils::playOutSceneBG();
}

void ConquerContent::onEnter() {
    updateResourceBar();
    ContentView::onEnter();
    HomeScene::get()->hideNewsBar();
    if (guide::featureGuiding) guide::playFeatureStep(guide::homeGuide::kConquerEntered);
}

void ConquerContent::onExit() {
    ContentView::onExit();
    stopReplies(commands::kLoadPvpInfo, this);
    HomeScene::get()->showNewsBar();
}

void ConquerContent::showInfo() {
    ask(TextPopup::create(Configs::getText("ui_pvp_info"), true, false));
}

void ConquerContent::showRank() {
    openList(kRankPvp);
}

void ConquerContent::loot() {
    openList(kRankLootTargets);
}

void ConquerContent::ladder() {
    openList(kRankLadderTargets);
}

// Two lists open at once would both hear a fight and both ask for it, so a new list takes the old one's place.
void ConquerContent::openList(int rankType) {
    // The tag is shared by the three kinds of list, so the ladder also replaces the ranking or the
    // loot list.
    removeChildByTag(kArenaListTag);
    ui::add(this, PvPRankLayer::create(rankType), {}, kListZ, kArenaListTag);
}

void ConquerContent::showReport() {
    // The array may still be null here; the report screen then asks for the reports itself.
    ui::add(this, BattlefieldReportContent::create(reports_), {}, kListZ);
}

void ConquerContent::building() {
    PvPBuildingLayer* editor = PvPBuildingLayer::create();
    // The editor gets the layout before it joins the scene. Before the first load that layout is
    // null.
    editor->show(baseLayout_);
    ui::add(this, editor, {}, kEditorZ);
}

void ConquerContent::exchange() {
    dispatch(events::kPushContent, int{kViewHonorExchange});
}

void ConquerContent::updateResourceBar() {
    const Player* player = Player::getInstance();
    bar_->setNumber("wood", player->getWood());
    bar_->setNumber("stone", player->getStone());
    bar_->setNumber("gold", player->getGold());
    bar_->setNumber("crystal", player->getCrystal());
}

void ConquerContent::onLoadBuildings(const Reply& reply) {
    stopReplies(commands::kLoadPvpInfo, this);
    const auto records = acceptOwnBase(reply, BaseReader::kHub);
    // A refused reply leaves the picture and the stored layout as they were, which is why the base
    // is cleared only after this test.
    if (!records) return;

    clearBase();
    // These values stand in the layout when no record turns out to be a castle.
    int64_t castleId = 0;
    int castleMid = base_layout::kDefaultCastleMid;
    int castleLevel = base_layout::kDefaultCastleLevel;
    std::vector<std::string> towers;
    for (const std::string& record : *records) {
        TowerModel* building = TowerModel::createWithString(record);
        // The model's class tells the castle from the towers. Records may come in any order, as
        // the layout is put together after the loop.
        if (auto* castle = dynamic_cast<CastleModel*>(building)) {
            addCastle(castle);
            castleId = castle->getId();
            castleMid = castle->getMid();
            castleLevel = castle->getLevel();
        } else {
            addTower(building);
            // The layout keeps the record's text, not the model, and updateBuilding builds its
            // towers from such texts again.
            towers.push_back(record);
        }
    }
    baseLayout_ = base_layout::create(castleId, castleMid, castleLevel, towers);
}

void ConquerContent::updateBuilding(Event* event) {
    // The editor's layout replaces the stored one even when it is null; the old picture then stays
    // on screen.
    baseLayout_ = event->getObject<Dictionary>();
    // Comes before the null test, so a castle marked dirty is asked for again even when the event
    // brings no layout. The reply then redraws whatever is drawn below.
    loadBaseIfStale();
    if (!baseLayout_) return;
    clearBase();
    addCastle(CastleModel::create(baseLayout_->integer(base_layout::kCastleMid),
                                  baseLayout_->integer(base_layout::kCastleLevel)));
    for (const std::string& record : base_layout::towers(baseLayout_)) addTower(TowerModel::createWithString(record));
}

void ConquerContent::clearBase() {
    baseLayer_->removeAllChildren();
}

void ConquerContent::addCastle(CastleModel* castle) {
    // The records do not supply the team here, so the player's defending team is set on the model
    // before it is drawn.
    castle->setTeamid(Player::getInstance()->getDefendTeam());
    ui::named(base_drawing::addCastle(baseLayer_, castle, {{this, &ConquerContent::onTowerClicked}, {}}), "castle");
}

void ConquerContent::addTower(TowerModel* tower) {
    // Named after its place: position 3 becomes "tower3". The castle and the towers share one
    // click handler, which reads the model from the sprite.
    ui::named(base_drawing::addTower(baseLayer_, tower, {{this, &ConquerContent::onTowerClicked}, {}}),
              formatText("tower%d", tower->getPos()));
}

void ConquerContent::onTowerClicked(MCSprite* sprite) {
    auto* popup = TowerDetailPopup::create();
    popup->setData(sprite->getModel<TowerModel>());
    ContentView::askFrom(this, popup, ContentPopupManager::getInstance());
}

void ConquerContent::onItemsLoaded(const Reply& reply) {
    const ListReply list = ListReply::read(reply);
    // A list cut inside its last report is no list: the one shown before stays.
    const int lastFields = list.records.empty() ? 0 : BattlefieldReport::wholeFields(list.records.back());
    if (!acceptWholeList(list, lastFields)) return;

    // Below any real time, so the first list that holds a report counts as news.
    int64_t newest = -1;
    // Must be read before the array is replaced. If the first report kept here is from 500, a new
    // list with 500 and 620 brings news, while one with 500 alone does not.
    if (reports_ && reports_->count() > 0) newest = reports_->at<BattlefieldReport>(0)->get_generate_time();
    reports_ = Array::create();
    bool hasNews = false;
    for (const std::string& record : list.records) {
        BattlefieldReport* report = BattlefieldReport::createItemWithString(record);
        hasNews = hasNews || report->get_generate_time() > newest;
        reports_->add(report);
    }
    if (hasNews) {
        addNewSign();
    } else if (badge_) {
        // A list without news takes the badge down. The member still holds the sprite, so
        // addNewSign can put the same one back.
        badge_->removeFromParent();
    }
}

void ConquerContent::addNewSign() {
    if (!badge_) badge_ = ui::named(ui::scaled(ui::sprite("ui_main_new_sign.png"), kBadgeScale), "reportBadge");
    // The parent test keeps a badge that is already shown from being added a second time.
    if (!badge_->getParent()) ui::add(this, badge_.get(), kBadgePosition);
}

void ConquerContent::onLoadBuildingsById(const Reply& reply) {
    const DefenderBaseReply base = DefenderBaseReply::read(reply);
    // The defender is read only after the code has been accepted. A refusal also leaves a view
    // that is already open in place.
    if (!acceptCode(base.code)) return;
    // One opponent is shown at a time: the new view replaces the one under this tag.
    removeChildByTag(kOpponentViewTag);
    PvPShowInfoLayer* view = PvPShowInfoLayer::create(base.defender->battleType);
    view->show(base);
    ui::add(this, view, {}, kListZ, kOpponentViewTag);
}

void ConquerContent::onPvPBattleStart(const Reply& reply) {
    switch (reply.code()) {
        case Reply::kSuccess: break;
        case results::kUnderAttack: showTip("ui_being_under_attack"); return;
        case results::kNoAttacksLeft: showTip("ui_run_out_of_times"); return;
        case results::kCoolingDown: showTip("text_pvp_on_cd"); return;
        // The server may have counted the attack, or started its cool-down.
        default: outcome::reportUnknown(Stake::kNothing); return;
    }
    // Reached on success alone, so a refused attack leaves the opponent's base open.
    removeChildByTag(kOpponentViewTag);
    PvPBattleScene* battle = PvPBattleScene::getInstance();
    // A second start reply during a battle must not set up again the scene that is being played.
    if (Director::getInstance()->getRunningScene() == battle) return;
    battle->setBattleType(Defender::battleTypeIn(reply));
    // When the setup fails, the home scene stays on stage and the battle is not started.
    if (!battle->initBattle(reply)) return;
    Director::getInstance()->replaceScene(battle, Transition::moveInFromRight(kSceneSlideSeconds));
    battle->start();
}

void ConquerContent::onBattleEnd() {
    PvPBattleScene* battle = PvPBattleScene::getInstance();
    // The battle is halted before the scenes change and cleaned after the home scene has been
    // asked for, so it is not emptied while it is still the scene in charge.
    battle->pause(true);
    Director::getInstance()->replaceScene(HomeScene::get(), Transition::moveInFromLeft(kSceneSlideSeconds));
    battle->clean();
    loadBaseIfStale();
}
