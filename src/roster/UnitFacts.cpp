/*
 * Turns a unit's values into texts, colours and icons in a view that the caller passes in, and
 * keeps no state of its own. The short showStats chooses the figures for the unit's kind and
 * leaves the writing to the long one. The stats and level functions accept a null unit and empty
 * their texts; the others read the unit at once and need a real one.
 */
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
void showColored(VLUIView* view, const std::string& part, const std::string& text, Color color) {
    Label* label = view->label(part);
    label->setString(text);
    label->setColor(color);
}

}  // namespace

void showStats(VLUIView* view, const UnitModel* unit, unsigned shown, const std::string& suffix) {
    const auto* hero = dynamic_cast<const Hero*>(unit);
    const auto* soldier = dynamic_cast<const SoldierModel*>(unit);
    // The value comes as a function so that the getter runs only when there is a unit to ask. A
    // figure outside `shown` leaves its part of the view untouched.
    const auto show = [&](Stat stat, const char* part, auto value) {
        if ((shown & stat) == 0) return;
        view->setText(part + suffix, unit ? std::to_string(value()) : std::string());
    };
    show(kAttack, "atkText", [&] { return unit->getDamage(); });
    show(kPower, "powerText", [&] { return unit->getPower(); });
    show(kLeadership, "leadershipText", [&] { return unit->getLeadership(); });
    // A figure that the other kind lacks is written as 0 and not emptied: asking for kHp with a
    // soldier shows "0".
    show(kHp, "hpText", [&] { return hero ? hero->getHp() : 0; });
    show(kDefence, "defenceText", [&] { return hero ? hero->getDefence() : 0; });
    show(kMagicDefence, "magicDefenceText", [&] { return hero ? hero->getMagicDefence() : 0; });
    show(kCombo, "comboText", [&] { return soldier ? soldier->getCombo() : 0; });
}

void showStats(VLUIView* view, const UnitModel* unit) {
    showStats(view, unit, dynamic_cast<const Hero*>(unit) ? kHeroStats : kSoldierStats, "");
}

void showLevel(VLUIView* view, const UnitModel* unit, const std::string& suffix) {
    view->setText("levelText" + suffix, unit ? std::to_string(unit->getLevel()) : "");
    view->setText("maxLevelText" + suffix, unit ? formatText("/%d", unit->getMaxLevel()) : "");
}

void showName(VLUIView* view, const std::string& part, const std::string& text, const UnitModel* unit) {
    showColored(view, part, text, looks::unitColor(unit->getStar()));
}

void showOrigin(VLUIView* view, const UnitModel* unit) {
    // The cast turns a negative race into a huge number, so one comparison covers both ends: race
    // 3 takes the fourth colour, while -1 or 7 falls back to the first, black.
    const auto race = static_cast<size_t>(unit->getRace());
    showColored(view, "raceText", TextConfigs::getRaceName(unit->getRace()),
                kRaceColors[race < kRaceColors.size() ? race : 0]);
    view->setNode("atktypeIcon", TextureUtils::getSprite("ua_icon_atktype_%d.png", unit->getAttackType()));
}

Sprite* skillIcon(const UnitModel* hero, int skill) {
    constexpr int kArtGrade = 1;
    looks::loadSheet("hero_portrait.plist");
    return TextureUtils::getSprite("hero%d_l%d_skill%d_icon.png", hero->getMid(), kArtGrade, skill);
}

float expShare(UnitKind kind, const UnitModel* unit) {
    const int needed = kind.expToFill(unit->getStar(), unit->getLevel());
    // This also keeps the division below from meeting a zero. Otherwise 150 of 600 gives 0.25, and
    // 700 of 600 is held at 1.
    if (unit->getLevel() == unit->getMaxLevel() || needed <= 0) return 1;
    return std::clamp(static_cast<float>(unit->getExp()) / static_cast<float>(needed), 0.0f, 1.0f);
}

}  // namespace unit_facts
