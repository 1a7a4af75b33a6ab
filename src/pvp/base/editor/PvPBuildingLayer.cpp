/*
 * Draws the player's base in stacked layers and turns drags and taps into build, move and save
 * commands. The castle has to come first, because it creates the place entries that towers are
 * checked against and then stored in. A new tower appears once its reply succeeds, whereas a moved
 * one is shown at once and then saved. A failure without a named refusal clears the base and loads
 * it again. Place entries, tower models and sprites describe the same layout, so they have to
 * change together.
 */
#include "pvp/base/editor/PvPBuildingLayer.h"

#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/Utils.h"
#include "engine/values/Array.h"
#include "engine/values/Dictionary.h"
#include "engine/values/Integer.h"
#include "model/Looks.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "model/pvp/CastleModel.h"
#include "pvp/base/BaseDrawing.h"
#include "pvp/base/BaseGrid.h"
#include "pvp/base/BaseLayout.h"
#include "pvp/base/BaseReplies.h"
#include "pvp/base/editor/BuildingCards.h"
#include "pvp/base/editor/BuildingFailures.h"
#include "pvp/base/editor/PvPBuildingList.h"
#include "pvp/base/editor/TouchLayer.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"
#include "ui/sprites/MCSprite.h"

namespace {

constexpr int kBarZ = 40;
constexpr int kButtonZ = 100;
constexpr int kGroundZ = 1;
constexpr int kMarkZ = 2;
constexpr int kPanelZ = 2;
constexpr int kTowerZ = 3;
constexpr int kMenuZ = 4;
constexpr int kOverlayZ = 200;
constexpr int kTapLayerTag = 65535;
constexpr int kAnimationZ = 2;
// Order of a tower while it is dragged; putTower gives it the order of its place again.
constexpr int kDraggedZ = 35;

constexpr Point kListPosition{0, 56};
constexpr Rect kGridRect{5, 270, 287, 123};
/// A tower dragged out of the list is held below the finger.
constexpr float kFingerRaise = 15;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinkOpacity = 150;
constexpr float kFrameSeconds = 0.1f;
constexpr Color kHintColor{135, 255, 55};
// One card is made for each of these kinds, in this order, and their number also sets the columns
// of the list.
constexpr std::array kBuildableKinds{2, 3, 4, 5, 6};

const char* const kListTitle = "ui_title_building_list";

}  // namespace

PvPBuildingLayer* PvPBuildingLayer::create() {
    return make<PvPBuildingLayer>();
}

bool PvPBuildingLayer::init() {
    ui::add(this, ui::sprite("background_pvp.jpg"), {}, anchor::kBottomLeft);
    ui::addFooter(this, kBarZ);
    ui::add(this, ui::named(FixedButton::createSmall("完成", {this, &PvPBuildingLayer::back}), "done"), {160, 15},
            kButtonZ);

    // The layers are separate so that one can be emptied and rebuilt, such as the plus marks,
    // without touching the others.
    groundLayer_ = ui::add(this, Layer::create(), {}, kGroundZ);
    markLayer_ = ui::add(this, Layer::create(), {}, kMarkZ);
    panelLayer_ = ui::add(this, Layer::create(), {}, kPanelZ);
    towerLayer_ = ui::add(this, Layer::create(), {}, kTowerZ);
    menuLayer_ = ui::add(this, Layer::create(), {}, kMenuZ);

    listen(events::kPvpBuildingClearbutton, [this] { clearButtons(); });
    listen(events::kPvpBuildingUpgrade, &PvPBuildingLayer::upgrade);
    listen(events::kPvpBuildingRecycle, &PvPBuildingLayer::recycle);
    listen(events::kPvpBuildingSetteam, &PvPBuildingLayer::setDefendTeam);
    listen(events::kPvpBuildingBack, [this] { resumePage(); });
    // This handler stays for the life of the layer, unlike those registered just before a send and
    // stopped in their reply. More than one build command can therefore be waiting at a time.
    onReply(commands::kAddBuilding, this, &PvPBuildingLayer::onAddBuilding);
    return true;
}

void PvPBuildingLayer::onEnter() {
    Layer::onEnter();
    setTouchEnabled(true);
}

// A touch that reaches the layer itself closes the open circle menu and ends the blinking of the
// selected building.
bool PvPBuildingLayer::onTouchBegan(Touch* /*touch*/) {
    clearButtons();
    resumeAllTowersFromBlink();
    return true;
}

// The panel

void PvPBuildingLayer::showPage() {
    Array* cards = Array::create();
    for (const int kind : kBuildableKinds)
        cards->add(ui::named(PvPBuildingListItem::create(kind), formatText("card%d", kind)));
    panelLayer_->removeAllChildren();
    addBorder(Configs::getText(kListTitle));
    // The list is built once and held by list_, so it outlives the emptying of the panel when the
    // gem or team page takes over. Its handlers are set here and stay in force when it is put
    // back.
    if (!list_) {
        list_ = ui::named(PvPBuildingList::create(), "buildingList");
        list_->setPosition(kListPosition);
        list_->registerItemSelectHandler({this, &PvPBuildingLayer::addingTower});
        list_->enableBuild(true);
        list_->startHandler = [this](Touch* touch, PageViewItem* item) { return onStartBuildingFunc(touch, item); };
        list_->moveHandler = [this](Touch* touch) { onMoveBuildingFunc(touch); };
        list_->endHandler = [this](Touch* touch) { onEndBuildingFunc(touch); };
    }
    panelLayer_->addChild(list_);
    list_->setItems(cards);
    // One column for each card, which is five for the kinds above.
    list_->setColumns(cards->count());
    list_->show(0, false);
}

void PvPBuildingLayer::addBorder(const std::string& title) {
    ui::add(panelLayer_, ui::shade({320, 180}), {0, 47}, -2);
    ui::add(panelLayer_, ui::halfSprite("ui_general_title_bg_normal-h.png"), {160, 210}, -1);
    ui::add(panelLayer_, ui::label(title, 12), {160, 212});
}

// Puts the building list back after a gem or team page has emptied the panel. The title and shade
// are made anew, because they went with the other children, while the list itself is reused.
void PvPBuildingLayer::resumePage() {
    if (!panelLayer_) return;
    panelLayer_->removeAllChildren();
    addBorder(Configs::getText(kListTitle));
    if (list_) {
        panelLayer_->addChild(list_);
        list_->show(0, true);
    }
    resumeAllTowersFromBlink();
}

// The base

void PvPBuildingLayer::show(Dictionary* layout) {
    panelLayer_->removeAllChildren();
    towerLayer_->removeAllChildren();
    showPage();
    // Without a layout the base stays empty until onLoadBuildings gets the reply, so nothing below
    // may run yet.
    if (!layout) {
        onReply(commands::kLoadPvpInfo, this, &PvPBuildingLayer::onLoadBuildings);
        sendCommand(commands::kLoadPvpInfo);
        return;
    }
    towerLayer_->removeAllChildren();
    CastleModel* castle =
        CastleModel::create(layout->integer(base_layout::kCastleMid), layout->integer(base_layout::kCastleLevel));
    castle->setId(layout->longInteger(base_layout::kCastleId));
    // The castle goes in before the towers: addCastle creates the place entries, and
    // addTowerToIndex refuses a tower while there are none.
    addCastle(castle);
    for (const std::string& record : base_layout::towers(layout)) {
        TowerModel* tower = TowerModel::createWithString(record);
        // The castle was already built from its own fields above, so a record of it among the
        // towers is passed over.
        if (!tower->isCastle()) addTowerToIndex(createTowerSprite(tower), tower->getPos());
    }
}

void PvPBuildingLayer::onLoadBuildings(const Reply& reply) {
    // The handler is stopped before the reply is examined, so a failed load leaves none behind
    // either.
    stopReplies(commands::kLoadPvpInfo, this);
    const auto records = acceptOwnBase(reply, BaseReader::kEditor);
    if (!records) return;
    // The towers need the places that the castle opens, wherever its record stands.
    std::vector<TowerModel*> towers;
    // The castle is added as soon as its record is met and the towers are put aside. For the order
    // tower, castle, tower, the castle is placed first and then the two towers in their own order.
    // If a cleared base gets no castle record, the towers are all turned away.
    for (const std::string& record : *records) {
        TowerModel* building = TowerModel::createWithString(record);
        if (auto* castle = dynamic_cast<CastleModel*>(building)) {
            addCastle(castle);
        } else {
            towers.push_back(building);
        }
    }
    for (TowerModel* tower : towers) addTowerToIndex(createTowerSprite(tower), tower->getPos());
}

Node* PvPBuildingLayer::castlePortrait(CastleModel* castle, bool askForTeam) {
    Sprite* portrait = castle->getPortrait(false);
    if (askForTeam)
        ui::add(portrait, ui::label(Configs::getText("ui_click_to_set_defendteam"), 14, kHintColor), {160, 25});
    return portrait;
}

// Starts the place entries and grounds afresh and then builds the castle, so it has to run before
// towers are added. The castle is held by castle_ and stands in neither places_ nor towers_, which
// is why code that walks the towers handles it separately.
void PvPBuildingLayer::addCastle(CastleModel* castle) {
    places_ = Array::create();
    groundLayer_->removeAllChildren();
    grounds_ = Array::create();
    // A defence team that no team slot holds asks the player to choose one.
    const bool teamFound = castle->setTeamid(Player::getInstance()->getDefendTeam());

    const Array* flags = castle->getBuildablePlaces();
    for (int place = 0; place < base_grid::kPlaces; ++place) {
        // A flag of 1 means that the castle's level opens the place; the entry starts as 1 or 0
        // accordingly, and a tower may replace a 1 later.
        const bool unlocked = flags->integer(place) == 1;
        places_->add(Integer::create(unlocked ? 1 : 0));
        grounds_->add(base_drawing::addGround(groundLayer_, place, unlocked));
    }
    castle_ = ui::named(base_drawing::createCastle(castle, castlePortrait(castle, !teamFound)), "castle");
    castle_->setClickHandler({this, &PvPBuildingLayer::onCastleClicked});
    castle_->setTouchHandler({this, &PvPBuildingLayer::onTowerTouched});
    ui::add(towerLayer_, castle_.get(), base_grid::castlePosition(), base_drawing::kCastleZ);
}

MCSprite* PvPBuildingLayer::createTowerSprite(TowerModel* tower) {
    return base_drawing::createTower(tower, false);
}

// False before the castle is built and again after clearTowers has emptied the entries, so
// building and plus marks are off during a reload.
bool PvPBuildingLayer::hasCastle() const {
    return places_ && places_->count() > 0;
}

MCSprite* PvPBuildingLayer::towerAt(int place) const {
    return places_ ? places_->at<MCSprite>(place) : nullptr;
}

// Overwrites whatever the entry held, a tower too. Moving and recycling use this to free a place;
// the sprite itself is not removed.
void PvPBuildingLayer::setPlaceFlag(int place, bool unlocked) {
    places_->replace(place, Integer::create(unlocked ? 1 : 0));
}

// Puts a tower on a free, open place and makes it respond to touches. A refused sprite gets no
// handlers and enters neither array, so the caller's sprite stays off the base.
bool PvPBuildingLayer::addTowerToIndex(MCSprite* sprite, int place) {
    // A record without a place, or one beyond the grid, has nowhere to stand.
    if (!hasCastle() || !base_grid::isPlace(place)) return false;
    sprite->setPosition(base_grid::towerPosition(place));
    // An occupied entry holds a sprite and not a number, so this test has to come before the entry
    // is read as a flag.
    if (towerAt(place)) {
        showTip("text_place_builded_already");
        return false;
    }
    if (places_->integer(place) != 1) {
        showLockLevel(place);
        return false;
    }
    sprite->setMoveStartHandler({this, &PvPBuildingLayer::onTowerMoveStart});
    sprite->setMoveEndHandler({this, &PvPBuildingLayer::onTowerMoveEnd});
    sprite->setClickHandler({this, &PvPBuildingLayer::onTowerClicked});
    sprite->setTouchHandler({this, &PvPBuildingLayer::onTowerTouched});
    places_->replace(place, sprite);
    // Made with the first tower, so a base that has only a castle may leave it null; other methods
    // test for that.
    if (!towers_) towers_ = Array::create();
    towers_->add(sprite);
    ui::add(towerLayer_, ui::named(sprite, formatText("tower%d", place)), base_grid::towerPosition(place),
            base_grid::zOrder(place));
    updatePlus();
    return true;
}

// Opens the places that a castle upgrade has unlocked. Only an entry of 0 whose flag is now 1
// changes: it becomes 1 and its locked ground is swapped for an open one. Towers and places
// already open are left alone, and a flag of 0 closes nothing.
void PvPBuildingLayer::updateBuildPlace(CastleModel* castle) {
    const Array* flags = castle->getBuildablePlaces();
    for (int place = 0; place < base_grid::kPlaces; ++place) {
        if (flags->integer(place) != 1 || towerAt(place) || places_->integer(place) != 0) continue;
        setPlaceFlag(place, true);
        if (auto* old = grounds_->at<Node>(place)) old->removeFromParent();
        grounds_->replace(place, base_drawing::addGround(groundLayer_, place, true));
    }
    updatePlus();
}

// Needs castle_ to be set. The search starts one level above the present one, so a castle of level
// 3 passes 4.
void PvPBuildingLayer::showLockLevel(int place) {
    const auto* castle = castle_->getModel<CastleModel>();
    showTip("ui_place_will_unlock_by_level",
            CastleModel::levelUnlocking(castle->getMid(), place, castle->getLevel() + 1));
}

// Rebuilds the marks from nothing, so it has to be called after the mode or an entry changes.
// Outside building mode, or without a castle, it merely clears them; otherwise the places that are
// open and free get a pulsing plus.
void PvPBuildingLayer::updatePlus() {
    markLayer_->removeAllChildren();
    if (buildingMode_ != 1 || !hasCastle()) return;
    for (int place = 0; place < base_grid::kPlaces; ++place) {
        if (towerAt(place) || places_->integer(place) != 1) continue;
        Sprite* mark = ui::add(markLayer_, ui::sprite("uc_ground_plus.png"), base_grid::groundPosition(place), 2);
        mark->runAction(act::repeatForever(act::sequence(act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds))));
    }
}

// Empties the base and forgets the commands that still wait for a reply. An upgrade or recycling
// that succeeds later finds no sprite and just stores the resources. The grounds stay on screen
// until addCastle replaces them.
void PvPBuildingLayer::clearTowers() {
    menuLayer_->removeAllChildren();
    towerLayer_->removeAllChildren();
    menuOwner_ = nullptr;
    upgrading_ = nullptr;
    recycling_ = nullptr;
    castle_ = nullptr;
    pendingTeam_ = 0;
    newTower_ = nullptr;
    if (towers_) towers_->clear();
    // The array is emptied and not dropped; hasCastle reads the count and so turns false.
    if (places_) places_->clear();
}

// Placing new towers

void PvPBuildingLayer::discardNewTower() {
    if (!newTower_) return;
    newTower_->stopAllActions();
    newTower_->removeFromParent();
    newTower_ = nullptr;
}

bool PvPBuildingLayer::onStartBuildingFunc(Touch* touch, PageViewItem* item) {
    auto* card = dynamic_cast<BuildingCard*>(item);
    if (!card) return false;
    discardNewTower();
    // The list has let go of every card, so placing by taps is over too: its tap layer would otherwise keep building
    // this kind and hide the towers from every touch.
    removeChildByTag(kTapLayerTag);
    menuLayer_->removeAllChildren();
    buildingMode_ = 1;
    // The dragged tower is a level 1 model of the card's kind, the same one whose price tryToBuild
    // asks about.
    newTower_ = createTowerSprite(TowerModel::create(card->getKind(), 1));
    updatePlus();
    ui::add(menuLayer_, ui::named(newTower_.get(), "newTower"), menuLayer_->convertToNodeSpace(touch->getLocation()));
    return true;
}

void PvPBuildingLayer::onMoveBuildingFunc(Touch* touch) {
    if (newTower_) newTower_->setPosition(menuLayer_->convertToNodeSpace(touch->getLocation()));
}

void PvPBuildingLayer::onEndBuildingFunc(Touch* touch) {
    buildingMode_ = 0;
    // The sprite leaves the screen but newTower_ keeps it, because tryToBuild still reads its kind
    // and price.
    if (newTower_) newTower_->removeFromParent();
    // No touch means that the drag ended without a drop, so nothing is built.
    if (!touch) return;
    const Point point = towerLayer_->convertToNodeSpace(touch->getLocation());
    // The place is looked up 15 points above the finger: a release at (100, 300) is tested at
    // (100, 315). Taps use the touched point itself.
    tryToBuild(base_grid::placeAt(point + Point{0, kFingerRaise}));
}

// Runs when the selected card changes. The former tower and tap layer go first, so that two tap
// layers never catch the same touch. An item that is no card, null included, ends building mode
// and takes the plus marks away.
void PvPBuildingLayer::addingTower(PageViewItem* item) {
    discardNewTower();
    removeChildByTag(kTapLayerTag);
    menuLayer_->removeAllChildren();
    auto* card = dynamic_cast<BuildingCard*>(item);
    if (!card) {
        buildingMode_ = 0;
        updatePlus();
        return;
    }
    buildingMode_ = 1;
    // This tower is never put on screen; it merely carries the kind and price. It stays after a
    // tap, so several towers of the kind can be placed one after another until the card is let go.
    newTower_ = createTowerSprite(TowerModel::create(card->getKind(), 1));
    TouchLayer* taps = TouchLayer::create();
    taps->handler = {this, &PvPBuildingLayer::onTowerBuildEnd};
    taps->rect = kGridRect;
    ui::add(this, taps, {}, kOverlayZ, kTapLayerTag);
    updatePlus();
}

void PvPBuildingLayer::onTowerBuildEnd(Touch* touch) {
    if (!touch) return;
    tryToBuild(base_grid::placeAt(towerLayer_->convertToNodeSpace(touch->getLocation())));
}

// The order of the tests matters: a missing place must not be used as an index, and an occupied
// entry must not be read as a flag.
void PvPBuildingLayer::tryToBuild(std::optional<int> place) {
    if (!hasCastle() || !newTower_) return;
    if (!place) return showTip("text_out_of_range");
    if (towerAt(*place)) return showTip("text_place_builded_already");
    if (places_->integer(*place) != 1) return showLockLevel(*place);

    const auto* tower = newTower_->getModel<TowerModel>();
    const int gold = tower->getUpgradeGold();
    // A gold price of 0 means that the tower costs diamonds. Gold 500 asks about 500 gold, while
    // gold 0 with 20 diamonds asks about 20 diamonds.
    const std::string question = gold == 0 ? Configs::getText("ui_willu_create_by_diamond", tower->getUpgradeDiamond())
                                           : Configs::getText("ui_willu_create_by_gold", gold);
    NormalPopup* popup = NormalPopup::create(question, true, true);
    popup->setNoClose();
    // The popup may outlive the layer, hence the weak pointer. Kind and place are copied, because
    // another card may replace newTower_ before the player confirms.
    popup->addConfirmHandler([layer = WeakPtr<PvPBuildingLayer>(this), mid = tower->getMid(), at = *place] {
        if (layer) layer->addBuilding(mid, at);
    });
    ContentView::askFrom(this, popup);
}

void PvPBuildingLayer::addBuilding(int mid, int place) {
    sendCommand(commands::kAddBuilding, mid, place);
}

void PvPBuildingLayer::onAddBuilding(const Reply& reply) {
    const AddBuildingReply added = AddBuildingReply::read(reply);
    if (added.code != Reply::kSuccess) {
        // A named refusal leaves the base as it is. Otherwise the server may have built the tower
        // after all, so its base is loaded.
        if (settleBuildingFailure(added.code)) reloadBase();
        return;
    }
    storeResources(added.resources);

    // Kind, level, id and place come from the reply and not from newTower_, which may belong to
    // another card by now.
    TowerModel* tower = TowerModel::create(added.kind, added.level);
    tower->setId(added.id);
    tower->setPos(added.place);
    MCSprite* sprite = createTowerSprite(tower);
    playOn(sprite, "anim_building_tower", 2);
    AudioUtils::playEffect("tower_building_effect.mp3");
    // The place is checked again here, as the base may have changed since the player was asked.
    addTowerToIndex(sprite, tower->getPos());
    showTip("text_build_succ");
}

// Moving towers

void PvPBuildingLayer::onTowerMoveStart(MCSprite* sprite) {
    if (!isTouchable(sprite)) return;
    resumeTowerFromBlink(castle_);
    // The castle does not move, so stopping its blink is all that is done for it.
    if (sprite == castle_) return;
    sprite->setLocalZOrder(kDraggedZ);
    // The other towers blink during the drag, since a drop on one of them swaps the two. A tower
    // being recycled is left out.
    for (MCSprite* tower : towers_->items<MCSprite>()) {
        if (tower != sprite && tower != recycling_) blinkTower(tower);
    }
    resumeTowerFromBlink(sprite);
}

void PvPBuildingLayer::onTowerMoveEnd(MCSprite* sprite) {
    resumeAllTowersFromBlink();
    // Read before the move, because putTower writes the new place into the model.
    const int home = sprite->getModel<TowerModel>()->getPos();
    if (const auto place = base_grid::placeAt(sprite->getPosition())) {
        // A refused move goes back home through the same path. The sprite finds itself on its own
        // place and is put there again, which restores its position and drawing order after the
        // drag.
        if (!moveTowerToIndex(sprite, *place)) moveTowerToIndex(sprite, home);
    } else {
        moveTowerToIndex(sprite, home);
        showTip("text_out_of_range");
    }
}

// Sets the entry, model, position, drawing order and name together, so they cannot drift apart. It
// does not free the place the tower came from; the caller has to see to that.
void PvPBuildingLayer::putTower(MCSprite* sprite, int place) {
    places_->replace(place, sprite);
    sprite->getModel<TowerModel>()->setPos(place);
    sprite->setPosition(base_grid::towerPosition(place));
    sprite->setLocalZOrder(base_grid::zOrder(place));
    sprite->setName(formatText("tower%d", place));
}

// Moves a tower to a free place or swaps it with the one that stands there. From 2 to an occupied
// 5, the other tower takes entry 2 and this one takes entry 5. If 5 is free, entry 2 becomes 1
// before the tower takes 5. A locked target changes nothing and returns false.
bool PvPBuildingLayer::moveTowerToIndex(MCSprite* sprite, int place) {
    if (!base_grid::isPlace(place)) return false;
    const int old = sprite->getModel<TowerModel>()->getPos();
    if (MCSprite* other = towerAt(place)) {
        layoutChanged_ = true;
        setPlaceFlag(place, true);
        putTower(other, old);
    } else if (places_->integer(place) != 1) {
        showLockLevel(place);
        return false;
    } else {
        layoutChanged_ = true;
        setPlaceFlag(old, true);
    }
    putTower(sprite, place);
    saveBuildings();
    return true;
}

// Sends the whole layout, not just the tower that moved: the count, then id and place of each.
// Towers 12 and 15 on places 3 and 7 give 2 and "12,3;15,7". The castle is not in towers_ and so
// is not sent.
void PvPBuildingLayer::saveBuildings() {
    if (!layoutChanged_) return;
    std::vector<std::string> records;
    for (const MCSprite* tower : towers_->items<MCSprite>()) {
        const auto* model = tower->getModel<TowerModel>();
        records.push_back(formatText("%ld,%d", static_cast<long>(model->getId()), model->getPos()));
    }
    onReply(commands::kSaveBuildings, this, &PvPBuildingLayer::onSaveBuildings);
    sendCommand(commands::kSaveBuildings, static_cast<int>(records.size()), joinValues(records, ";"));
}

void PvPBuildingLayer::onSaveBuildings(const Reply& reply) {
    stopReplies(commands::kSaveBuildings, this);
    const int code = reply.code();
    // The move is already on screen, so after a success just the plus marks have to follow the
    // freed and taken places.
    if (code == Reply::kSuccess) return updatePlus();
    // No code names a refusal, so the server may have kept either layout: show the one that it holds.
    outcome::reportUnknown(Stake::kCastle);
    reloadBase();
}

// The base is cleared before the request, so the editor stays empty and refuses to build until
// onLoadBuildings has the answer.
void PvPBuildingLayer::reloadBase() {
    clearTowers();
    onReply(commands::kLoadPvpInfo, this, &PvPBuildingLayer::onLoadBuildings);
    sendCommand(commands::kLoadPvpInfo);
}

// Blinking

void PvPBuildingLayer::blinkTower(MCSprite* sprite) {
    // The blink runs on the inner picture, so stopping its actions leaves those of the building
    // sprite alone.
    Sprite* picture = sprite->getSprite();
    picture->stopAllActions();
    // One blink takes a second: half to fade to 150 and half to return to 255.
    picture->runAction(
        act::repeatForever(act::sequence(act::fadeTo(kBlinkSeconds, kBlinkOpacity), act::fadeTo(kBlinkSeconds, 255))));
}

// Null is accepted, so callers can pass castle_ before there is a castle. Full opacity is set by
// hand, because a stopped fade would leave the picture half faded.
void PvPBuildingLayer::resumeTowerFromBlink(MCSprite* sprite) {
    if (!sprite) return;
    Sprite* picture = sprite->getSprite();
    picture->stopAllActions();
    picture->setOpacity(255);
}

void PvPBuildingLayer::resumeAllTowersFromBlink() {
    if (towers_) {
        for (MCSprite* tower : towers_->items<MCSprite>()) resumeTowerFromBlink(tower);
    }
    resumeTowerFromBlink(castle_);
}

// Without a callback the effect removes itself when it ends. With one it does not, so the callback
// has to take it away, as recycling does by removing the whole building.
void PvPBuildingLayer::playOn(MCSprite* sprite, const char* animation, float scale, Callback<Node*> after) {
    looks::loadSheet(formatText("%s.plist", animation));
    Sprite* effect = ui::scaled(Sprite::create(), scale);
    ui::add(sprite, effect, {}, kAnimationZ);
    Action* play = act::animate(Utils::createAnimation(animation, kFrameSeconds));
    if (after) {
        effect->runAction(act::sequence(play, act::call(std::move(after))));
    } else {
        effect->runAction(act::sequence(play, act::removeSelf()));
    }
}

void PvPBuildingLayer::back() {
    // Without a castle, as during a load, no layout is handed over and the editor merely closes.
    if (castle_) {
        const auto* castle = castle_->getModel<CastleModel>();
        std::vector<std::string> records;
        if (towers_) {
            for (const MCSprite* tower : towers_->items<MCSprite>()) {
                const auto* model = tower->getModel<TowerModel>();
                // The record is id, kind, level, place and gem, such as "12,3,2,5,0", which holds
                // more than the id and place that saveBuildings sends.
                records.push_back(formatText("%ld,%d,%d,%d,%d", static_cast<long>(model->getId()), model->getMid(),
                                             model->getLevel(), model->getPos(), model->getGem()));
            }
        }
        dispatch(events::kPvpBuildingDone,
                 base_layout::create(castle->getId(), castle->getMid(), castle->getLevel(), records));
    }
    removeFromParent();
}
