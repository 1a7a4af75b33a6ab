#pragma once

#include "core/EngineTypes.h"
#include "ui/list/PageViewItem.h"

class VLUIView;

/// What the building and gem cards share: a name, a cost and, until the player may have it, the level that opens it.
class BuildingCard : public PageViewItem {
public:
    /// A building kind or a gem id.
    int getKind() const { return kind_; }
    bool isLocked() const { return locked_; }

    bool onSelect(Touch* touch) override;
    void unSelected() override;
    void onTouchBegan() override;
    void onTouchEnded() override;

    /// What the player must reach first: kind 0 a player level, kind 1 a castle level.
    void lock(int kind, int level);

    bool init(int kind);

protected:
    struct Requirements {
        int gold = 0;
        int diamonds = 0;
        int userLevel = 0;
        int castleLevel = 0;
    };

    /// Builds the view of the template, and the cost and lock from the requirements.
    VLUIView* fill(const char* layout, const Requirements& requirements, bool preferDiamonds);
    virtual void addSelectSign() {}
    virtual void clearSelectSign() {}

    int kind_ = 0;
    RefPtr<VLUIView> view_;
    bool locked_ = false;
};

/// A tower kind that the editor can build.
class PvPBuildingListItem : public BuildingCard {
public:
    static PvPBuildingListItem* create(int mid);
    void show() override;

protected:
    void addSelectSign() override;
    void clearSelectSign() override;
};

/// A gem for the gem tower.
class PvPGemListItem : public BuildingCard {
public:
    static PvPGemListItem* create(int gem);
    void show() override;
};
