#include "pvp/base/popups/TowerTexts.h"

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
    view->setPosition(window.width / 2 - box.width / 2, window.height / 2 - box.height / 2 - drop);
}

}  // namespace tower_texts
