#pragma once

#include <optional>

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class CastleModel;
class MCSprite;
class PageViewItem;
class PvPBuildingList;
class Reply;
class TowerModel;

/// The editor of the player's own base. Towers are built by dragging or tapping them out of the list below, moved
/// by dragging (two swap when one is dropped on the other), and upgraded, recycled, given a gem or, for the castle,
/// a defence team through the circle menu that a tap opens. Each change goes to the server at once and shows once it
/// has succeeded; only moves show first. Leaving hands the new layout to the hub.
class PvPBuildingLayer : public Layer {
public:
    static PvPBuildingLayer* create();
    bool init();

    /// Fills the editor from a base layout, or loads the base when there is none.
    void show(Dictionary* layout);
    /// Throws the base on screen away and shows the one that the server holds.
    void reloadBase();

    void onEnter() override;
    bool onTouchBegan(Touch* touch) override;

private:
    // The panel with the building list.
    void showPage();
    void addBorder(const std::string& title);
    void resumePage();

    // The base
    void onLoadBuildings(const Reply& reply);
    void addCastle(CastleModel* castle);
    /// The castle's picture, with a word that asks for a defence team when `askForTeam`.
    static Node* castlePortrait(CastleModel* castle, bool askForTeam);
    MCSprite* createTowerSprite(TowerModel* tower);
    bool addTowerToIndex(MCSprite* sprite, int place);
    void updateBuildPlace(CastleModel* castle);
    void showLockLevel(int place);
    void updatePlus();
    void clearTowers();
    bool hasCastle() const;
    /// The tower on the place, or null for a free or locked one.
    MCSprite* towerAt(int place) const;
    void setPlaceFlag(int place, bool unlocked);

    // Placing new towers
    bool onStartBuildingFunc(Touch* touch, PageViewItem* item);
    void onMoveBuildingFunc(Touch* touch);
    void onEndBuildingFunc(Touch* touch);
    void addingTower(PageViewItem* item);
    void onTowerBuildEnd(Touch* touch);
    void discardNewTower();
    /// Asks before building on a free place, or says why it cannot be done.
    void tryToBuild(std::optional<int> place);
    void addBuilding(int mid, int place);
    void onAddBuilding(const Reply& reply);

    // Moving towers
    void onTowerMoveStart(MCSprite* sprite);
    void onTowerMoveEnd(MCSprite* sprite);
    bool moveTowerToIndex(MCSprite* sprite, int place);
    void putTower(MCSprite* sprite, int place);
    void saveBuildings();
    void onSaveBuildings(const Reply& reply);

    // Blinking
    void blinkTower(MCSprite* sprite);
    void resumeTowerFromBlink(MCSprite* sprite);
    void resumeAllTowersFromBlink();

    // The circle menus and their commands
    /// Not a tower that is being recycled, or has been.
    bool isTouchable(const MCSprite* sprite) const;
    void onTowerTouched(MCSprite* sprite);
    void onTowerClicked(MCSprite* sprite);
    void onCastleClicked(MCSprite* sprite);
    void addCircleButton(MCSprite* sprite, const char* stem, bool pressedLook, Point start, Point move,
                         void (PvPBuildingLayer::*action)(MCSprite*));
    void clearButtons();
    void viewPop(MCSprite* sprite);
    void upgradePop(MCSprite* sprite);
    void recyclePop(MCSprite* sprite);
    void inlayLayer(MCSprite* sprite);
    void showDefendTeam(MCSprite* sprite);
    void upgrade(Event* event);
    void onUpgrade(const Reply& reply);
    void recycle(Event* event);
    void onRecycle(const Reply& reply);
    void setDefendTeam(Event* event);
    void onSetDefendTeam(const Reply& reply);
    /// Plays a frame animation of this sheet on the building, and then removes it.
    void playOn(MCSprite* sprite, const char* animation, float scale, Callback<Node*> after = nullptr);

    void back();

    bool layoutChanged_ = false;
    RefPtr<Layer> groundLayer_;
    RefPtr<Layer> markLayer_;
    RefPtr<Layer> panelLayer_;
    RefPtr<Layer> towerLayer_;
    RefPtr<Layer> menuLayer_;
    RefPtr<MCSprite> castle_;
    WeakPtr<MCSprite> menuOwner_;
    RefPtr<MCSprite> upgrading_;
    RefPtr<MCSprite> recycling_;
    int pendingTeam_ = 0;
    /// For each place, an Integer (1 free, 0 locked) or the tower that stands there. Empty before the castle.
    RefPtr<Array> places_;
    /// In the order they were put on the base.
    RefPtr<Array> towers_;
    RefPtr<Array> grounds_;
    int buildingMode_ = 0;
    RefPtr<PvPBuildingList> list_;
    RefPtr<MCSprite> newTower_;
};
