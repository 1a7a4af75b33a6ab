#pragma once

#include <vector>

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"
#include "roster/team/TeamRules.h"

/// The team editor's picture of the team: the hero before the landscape of its race, and the row of soldiers.
/// It is a node for the sake of its timer, and draws on the screen and the row that it is given.
class TeamLineup : public Node {
public:
    bool init(Node* screen, Node* soldierRow);

    /// The hero steps back from where the home page shows it, and forward again when the editor is left.
    void enter(Hero* hero);
    void leave();
    void clear();

    /// Fades from one hero to the next.
    void replaceHero(Hero* hero);
    void removeHero();

    void showSoldiers(const TeamDraft& team);
    void addSoldier(const SoldierModel* soldier);
    void removeSoldier(int place);
    /// The place of the soldier whose portrait holds the point, or -1.
    int soldierAt(Point worldPoint) const;

    /// Slides the shown team out and another in.
    void slideTo(const TeamDraft& team, int direction);

private:
    void showBackground(int race);
    void addHeroPortrait(const Hero* hero);
    void swapHeroPortrait();
    Node* addSoldierPortrait(const SoldierModel* soldier);

    Node* screen_ = nullptr;
    RefPtr<Node> soldierRow_;
    RefPtr<Sprite> background_;
    int race_ = 0;
    RefPtr<Sprite> heroPortrait_;
    /// Whose portrait comes once the old one has faded.
    RefPtr<Hero> nextHero_;
    std::vector<RefPtr<Node>> soldierPortraits_;
};
