#pragma once

#include "core/EngineTypes.h"
#include "ui/screens/ContentView.h"

class CastleModel;
class MCSprite;
class Reply;
class TowerModel;

/// The hub of player versus player: a picture of the player's own base, the four resources and the ways into the
/// arena lists, the reports, the base editor and the honour exchange. It alone starts the castle battle, whoever
/// asked for it, and brings the home scene back when the battle ends.
class ConquerContent : public ContentView {
public:
    /// The tag of the opponent's base while it is shown.
    static constexpr int kOpponentViewTag = 20739;

    static ConquerContent* create();
    bool init();

    void enter(Node* container) override;
    void backHome() override;
    void onEnter() override;
    void onExit() override;

    /// The base as last loaded or saved by the editor; null before the first load.
    Dictionary* getBaseLayout() const { return baseLayout_; }
    /// Null until the reports have been loaded once.
    Array* getReports() const { return reports_; }

private:
    void bindMenus();
    void listenForEvents();

    void showInfo();
    void showRank();
    void showReport();
    void loot();
    void ladder();
    void building();
    void exchange();
    /// An arena list over the screen.
    void openList(int rankType);

    void updateResourceBar();
    void loadBase();
    void loadBaseIfStale();
    void onLoadBuildings(const Reply& reply);
    void updateBuilding(Event* event);
    void clearBase();
    void addCastle(CastleModel* castle);
    void addTower(TowerModel* tower);
    void onTowerClicked(MCSprite* sprite);

    void onItemsLoaded(const Reply& reply);
    void addNewSign();
    void onLoadBuildingsById(const Reply& reply);
    void onPvPBattleStart(const Reply& reply);
    void onBattleEnd();

    RefPtr<Layer> baseLayer_;
    RefPtr<VLUIView> bar_;
    RefPtr<Array> reports_;
    RefPtr<Sprite> badge_;
    RefPtr<Dictionary> baseLayout_;
};
