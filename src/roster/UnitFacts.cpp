#include "roster/UnitFacts.h"

#include <algorithm>
#include <array>

#include "core/TextConfigs.h"
#include "model/Looks.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "ui/Ui.h"

namespace unit_facts {
namespace {

constexpr std::array<Color, 5> kRaceColors{{{0, 0, 0}, {255, 210, 55}, {25, 255, 193}, {26, 255, 48}, {255, 49, 49}}};
constexpr std::array kStatParts{"hpText",    "atkText",   "defenceText",   "magicDefenceText",
                                "comboText", "powerText", "leadershipText"};

void showColored(VLUIView* view, const std::string& part, const std::string& text, Color color, Edge edge) {
    if (auto* label = view->find<Label>(part)) {
        label->setString(text);
        label->setColor(color);
        if (edge == Edge::kOutlined) ui::outlined(label);
    }
}

}  // namespace

void showStats(VLUIView* view, const UnitModel* unit, const std::string& suffix) {
    if (!unit) {
        for (const char* part : kStatParts) view->setText(part + suffix, "");
        return;
    }
    view->setNumber("atkText" + suffix, unit->getDamage());
    view->setNumber("powerText" + suffix, unit->getPower());
    view->setNumber("leadershipText" + suffix, unit->getLeadership());
    if (const auto* hero = dynamic_cast<const Hero*>(unit)) {
        view->setNumber("hpText" + suffix, hero->getHp());
        view->setNumber("defenceText" + suffix, hero->getDefence());
        view->setNumber("magicDefenceText" + suffix, hero->getMagicDefence());
    } else if (const auto* soldier = dynamic_cast<const SoldierModel*>(unit)) {
        view->setNumber("comboText" + suffix, soldier->getCombo());
    }
}

void showLevel(VLUIView* view, const UnitModel* unit, const std::string& suffix) {
    view->setText("levelText" + suffix, unit ? std::to_string(unit->getLevel()) : "");
    view->setText("maxLevelText" + suffix, unit ? formatText("/%d", unit->getMaxLevel()) : "");
}

void showName(VLUIView* view, const std::string& part, const std::string& text, const UnitModel* unit, Edge edge) {
    showColored(view, part, text, looks::unitColor(unit->getStar()), edge);
}

void showOrigin(VLUIView* view, const UnitModel* unit, Edge edge) {
    const auto race = static_cast<size_t>(unit->getRace());
    showColored(view, "raceText", TextConfigs::getRaceName(unit->getRace()),
                kRaceColors[race < kRaceColors.size() ? race : 0], edge);
    view->setNode("atktypeIcon", TextureUtils::getSprite("ua_icon_atktype_%d.png", unit->getAttackType()));
}

Sprite* skillIcon(const UnitModel* hero, int skill) {
    constexpr int kArtGrade = 1;
    looks::loadSheet("hero_portrait.plist");
    return TextureUtils::getSprite("hero%d_l%d_skill%d_icon.png", hero->getMid(), kArtGrade, skill);
}

float expShare(UnitKind kind, const UnitModel* unit) {
    const int needed = kind.expToFill(unit->getStar(), unit->getLevel());
    if (unit->getLevel() == unit->getMaxLevel() || needed <= 0) return 1;
    return std::clamp(static_cast<float>(unit->getExp()) / static_cast<float>(needed), 0.0f, 1.0f);
}

}  // namespace unit_facts
