#pragma once

#include "roster/detail/BasicPage.h"

/// A hero's first page, which also has the six gear slots around the portrait.
class HeroBasicPage : public BasicPage {
public:
    HeroBasicPage(UnitDetail& screen, const std::vector<Link>& links);

    void build() override;
    void leave() override;

private:
    bool isOwned() const;
    /// Shows the gear being worn, and the statistics that include it.
    void showGears();
    /// Marks the slots for which a piece lies unused in the bag.
    void showReadyMarks();
    void onGearClicked(Node* slot);
    Node* createGearPanel(int position);

    RefPtr<Menu> slots_;
};
