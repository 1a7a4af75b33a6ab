#pragma once

#include "core/EngineTypes.h"
#include "ui/list/PageViewItem.h"

class PvPUnit;
class VLUIView;

/// A cell of the honour ranking: the place, the player, their hero, the daily reward of the place and a look at the
/// base. The cells of the two lists of opponents derive from it.
class PvPRankItem : public PageViewItem {
public:
    static PvPRankItem* create(PvPUnit* unit);
    bool init(PvPUnit* unit);

    void show() override;
    bool onSelect(Touch* touch) override;
    void onTouchBegan() override;
    void onTouchEnded() override;

protected:
    /// Builds the view of a template with what all three cells show.
    VLUIView* showCommon(const char* layout);
    void view();
    /// Asks the list to attack this entry.
    void fight();
    bool isOwn() const;

    RefPtr<PvPUnit> unit_;
    RefPtr<VLUIView> view_;
    int lootFlag_ = 0;
};

/// A ladder opponent; the player's own entry stands out and cannot be attacked.
class PvPTargetItem : public PvPRankItem {
public:
    static PvPTargetItem* create(PvPUnit* unit);
    void show() override;
};

/// A base that may be raided, with a look at it first.
class PvPLootTargetItem : public PvPRankItem {
public:
    static PvPLootTargetItem* create(PvPUnit* unit);
    void show() override;
};
