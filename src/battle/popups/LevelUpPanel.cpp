/*
 * Fills a loaded layout with two snapshots of the player's limits, old beside new, and marks
 * growth in green. PlayerLimits::current reads the account at the moment of the call, so the
 * earlier snapshot has to be taken before the new level is written into the player.
 */
#include "battle/popups/LevelUpPanel.h"

#include "model/Player.h"
#include "ui/Ui.h"

namespace {

constexpr Size kPanelSize{279, 209};
constexpr Color kRaised{1, 255, 7};

/// A limit that grew shows its arrow and its new value in green.
void showChange(VLUIView* view, const std::string& row, int before, int after) {
    view->setNumber(row + "1", before);
    view->setNumber(row + "2", after);
    // Leadership going from 30 to 32 gets the arrow and the green; from 30 to 30 it shows just the
    // two numbers.
    if (after <= before) return;
    view->setPartVisible(row + "Arrow", true);
    view->label(row + "2")->setColor(kRaised);
}

}  // namespace

PlayerLimits PlayerLimits::current() {
    const Player* player = Player::getInstance();
    // The values go to the fields by position, so this order must follow the struct's declaration.
    return {player->getLevel(),      player->getHeroLimit(),   player->getSoldierLimit(),
            player->getLeadership(), player->getFriendLimit(), player->getEnergy()};
}

Node* createLevelUpPanel(const PlayerLimits& before, const PlayerLimits& after, const Handler& onClose) {
    VLUIView* view = VLUIView::load("template_battleend_levelup_popup.plist");
    view->setText("title", Configs::getText("ui_text_levelup_title"));
    view->addMenuHandlers("cancelBtn", onClose);
    view->setNumber("luLevel1", before.level);
    view->setNumber("luLevel2", after.level);
    view->label("luLevel2")->setColor(kRaised);
    showChange(view, "luHeroLimit", before.heroes, after.heroes);
    showChange(view, "luSoldierLimit", before.soldiers, after.soldiers);
    showChange(view, "luLeadership", before.leadership, after.leadership);
    view->setNumber("luFriends2", after.friends);
    showChange(view, "luEnergys", before.energy, after.energy);
    return ui::at(view, ui::windowCentre() - kPanelSize.center());
}
