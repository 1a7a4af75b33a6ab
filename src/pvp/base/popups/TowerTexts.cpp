/*
 * Looks up configured texts by building or gem number, such as building_name_6 for mid 6, and does
 * the layout work that several dialogs need in the same way.
 */
#include "pvp/base/popups/TowerTexts.h"

#include "model/pvp/CastleModel.h"
#include "model/pvp/TowerModel.h"
#include "ui/Ui.h"

namespace tower_texts {

std::string nameWithLevel(const TowerModel& tower) {
    return formatText("%s LV%d", Configs::getText(formatText("building_name_%d", tower.getMid())), tower.getLevel());
}

std::string description(const TowerModel& tower) {
    return Configs::getText(formatText("building_desc_%d", tower.getMid()));
}

std::string gemName(int gem) {
    return Configs::getText(formatText("gem_name_%d", gem));
}

std::string gemDescription(int gem) {
    return Configs::getText(formatText("gem_desc_%d", gem));
}

void centre(VLUIView* view, float drop) {
    const Size box = view->node("bg")->getContentSize();
    const Size window = winSize();
    // A 200 by 100 bg in a 480 by 320 window with drop 20 gives (140, 90). This centres it only if
    // bg starts at the view's origin.
    view->setPosition(window.width / 2 - box.width / 2, window.height / 2 - box.height / 2 - drop);
}

void showTeamBonuses(VLUIView* attributes, const CastleModel& castle) {
    struct Bonus {
        const char* value;
        const char* caption;
        int amount;
    };
    for (const Bonus& bonus :
         {Bonus{"luHp2", "luHpLabel2", castle.getExtraHP()}, Bonus{"luAtk2", "luAtkLabel2", castle.getExtraAttack()},
          Bonus{"luDef2", "luDefLabel2", castle.getExtraDef()},
          Bonus{"luMDef2", "luMDefLabel2", castle.getExtraMDef()}}) {
        const bool shown = bonus.amount >= 1;
        if (shown) attributes->setNumber(bonus.value, bonus.amount);
        // Set both ways on each call, because PvPSetTeamLayer reuses one view for every team and a
        // bonus hidden before may have to return.
        attributes->setPartVisible(bonus.value, shown);
        attributes->setPartVisible(bonus.caption, shown);
    }
}

}  // namespace tower_texts
