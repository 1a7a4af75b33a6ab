#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"
#include "ui/Handler.h"

class PageView;
class TeamItem;
class UnitModel;
struct TeamDraft;

/// One of the team editor's two strips of units to choose from: heroes along the top, soldiers along the bottom.
class TeamPanel : public Node {
public:
    enum Kind { kHeroes, kSoldiers };

    /// The handler is given the tapped TeamItem, which has flipped its mark already.
    bool init(Kind kind, Handler onSelect);

    /// Lists the player's units that can fight, the team's first, and slides in.
    void open(const TeamDraft& team);
    void slideOut();
    void clear();

    /// Marks the team's units and no others.
    void mark(const TeamDraft& team);
    /// Sorts the list anew, with the team's units marked and in front.
    void arrange(const TeamDraft& team);
    void scrollTo(const UnitModel* unit);
    /// Null until the panel is open.
    PageView* getList() const { return list_; }

private:
    void addBackground();
    Array* createCells() const;
    Point hiddenPosition() const;

    Kind kind_ = kHeroes;
    Handler onSelect_;
    RefPtr<PageView> list_;
};
