/*
 * Fills the card from the text tables and from the hero's own stars and skills. Both factories end
 * in init, which lets the base class build the layout first, because the later steps look up parts
 * of view_ by name; the skill rows come last.
 */
#include "roster/detail/HeroInfo.h"

#include "core/TextConfigs.h"
#include "model/bag/Soul.h"
#include "model/units/Hero.h"
#include "roster/UnitFacts.h"
#include "ui/Ui.h"

namespace {
constexpr float kPageHeight = 710;
constexpr float kFirstSkillY = 176;
constexpr float kSkillRowHeight = 56;
}  // namespace

HeroInfo* HeroInfo::create(Hero* hero) {
    return make<HeroInfo>(hero);
}

// A null soul passes a null hero on, so init refuses it and nothing is dereferenced here.
HeroInfo* HeroInfo::create(Soul* soul) {
    return make<HeroInfo>(soul ? soul->getHero() : nullptr, soul);
}

bool HeroInfo::init(Hero* hero, Soul* soul) {
    if (!hero) return false;
    hero->applyConfig();
    build("template_hero_info.plist", kPageHeight, UnitKind::heroes(), hero, soul);
    view_->setNode("bg", ui::panel(ui::Panel::kBox, {137, 232}));
    view_->setNode("descBg", ui::panel(ui::Panel::kBox, {132, 80}));
    view_->setText("infoText", TextConfigs::getHeroInfo(hero->getMid()));
    view_->setText("basicPropertyText", TextConfigs::getHeroDescription(hero->getMid(), hero->getStar()));
    unit_facts::showName(view_, "nameText", TextConfigs::getHeroName(hero->getMid()), hero);
    view_->label("raceText")->setColor(ui::kBrown);
    addSkillInfo(hero);
    return true;
}

void HeroInfo::addSkillInfo(const Hero* hero) {
    Node* rows = view_->node("skillLayer");
    for (int skill = 0; skill < Hero::kSkillCount; ++skill) {
        // Rows run downwards: the third skill has its text's top at 176 - 2 * 56 = 64 and its
        // icon's bottom at 21.
        const float top = kFirstSkillY - kSkillRowHeight * static_cast<float>(skill);
        ui::add(rows, unit_facts::skillIcon(hero, skill), {24, top - 43}, anchor::kBottomLeft);
        // The text table counts skills from 1, the model from 0.
        const std::string text = TextConfigs::getHeroSkillDesc(hero->getMid(), skill + 1, hero->getSkillLevel(skill));
        Label* description = ui::add(rows, Label::create(text, ui::kFont, 12, {200, 50}), {82, top}, anchor::kTopLeft);
        description->setColor(ui::kBrown);
    }
}
