/*
 * Shows a hero's skills with the cost of the next level, and raises the chosen one. Opening the
 * page and choosing a skill both lead to updateSkillUpUI, which draws the texts, clears the costs
 * and leaves the real ones to setSkillUpRes, called through withMaterials. skillUp() keeps hero,
 * skill and level in sent_, and the answer is booked against those and not against what is on
 * show. showing_ then decides whether the page is drawn again.
 */
#include "roster/detail/SkillPage.h"

#include "core/TextConfigs.h"
#include "core/Utils.h"
#include "model/AccountChanges.h"
#include "model/ListReplies.h"
#include "model/Player.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/replies/GrowthReplies.h"
#include "model/units/Hero.h"
#include "roster/UnitFacts.h"
#include "roster/detail/HeroDetail.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/sprites/SpriteWithTip.h"

namespace {

constexpr int kMaxSkillLevel = 10;
// Table rows beyond the third are ignored: the panel has two places for materials, and gold has
// labels of its own.
constexpr int kMostCosts = 3;
constexpr std::array kMaterialParts{"resc0", "resc1"};

struct Cost {
    bool isGold;
    int mid;
    int amount;
};

std::vector<Cost> costsOf(int skill, int level) {
    std::vector<Cost> costs;
    // The table counts skills from 1. If it gives no rows, the list stays empty.
    const Array* rows = configs()->getSkillUpgradeResc(skill + 1, level);
    for (int i = 0; rows && i < std::min(rows->count(), kMostCosts); ++i) {
        const Dictionary* row = rows->at<Dictionary>(i);
        costs.push_back({row->integer("type") == kItemGold, row->integer("mid"), row->integer("amount")});
    }
    return costs;
}

}  // namespace

SkillPage::SkillPage(UnitDetail& screen) : DetailPage(screen) {
    sidePanel_ = view_ = VLUIView::load("template_skill_up.plist");
    view_->setNode("skillDetailBg", ui::panel(ui::Panel::kBox, {180, 302}));
    view_->setNode("skillDescBg", ui::panel(ui::Panel::kDecorate, {160, 82}));
    view_->addMenuHandlers("skillMenu", {this, &SkillPage::chooseSkill});
    upgradeButton_ = ui::named(addButton("ui_sacrifice", {160, 17}, {this, &SkillPage::skillUp}), "skillUpButton");
}

Hero* SkillPage::hero() const {
    // The cast is not checked at run time, so the page belongs on a screen whose units are heroes.
    return static_cast<Hero*>(unit());
}

int SkillPage::skillLevel() const {
    return hero()->getSkillLevel(skill_);
}

// An upgrade whose answer will not be heard may still have been carried out.
SkillPage::~SkillPage() {
    // sent_ is filled only between skillUp and its answer; onSkillUp empties it.
    if (sent_) kind().reloadLater();
}

void SkillPage::build() {
    showing_ = true;
    // Opening the page starts from the first skill, whatever was chosen before.
    skill_ = 0;
    updateSkillUpUI();
}

void SkillPage::leave() {
    DetailPage::leave();
    showing_ = false;
}

void SkillPage::chooseSkill(Node* item) {
    // The tags of the menu items have to count from 0, because the tag is used as the skill's
    // index unchanged.
    skill_ = item->getTag();
    updateSkillUpUI();
}

void SkillPage::updateSkillUpUI() {
    for (int skill = 0; skill < Hero::kSkillCount; ++skill) {
        view_->setNode(formatText("skill%d_icon0", skill), unit_facts::skillIcon(hero(), skill));
        view_->setNode(formatText("skill%d_icon1", skill), unit_facts::skillIcon(hero(), skill));
        view_->setPartVisible(formatText("skill%d_tag1", skill), skill == skill_);
    }
    const int level = skillLevel();
    const bool isFull = level >= kMaxSkillLevel;
    view_->setText("nameText", TextConfigs::getHeroSkillName(hero()->getMid(), skill_ + 1));
    // Level 4 reads LV4(LV5). At level 10 it is LV10 alone, and the format leaves the second
    // number unused.
    view_->setText("levelText", formatText(isFull ? "LV%d" : "LV%d(LV%d)", level, level + 1));
    view_->setText("skillDesc", TextConfigs::getHeroSkillUpText(hero()->getMid(), skill_ + 1, level));

    // Clearing the places and disabling the button before the materials are asked for keeps the
    // former skill's costs from being shown, or acted on, until setSkillUpRes has run.
    for (const char* part : kMaterialParts) view_->setNode(part, Node::create());
    showGoldCost(0);
    upgradeButton_->disable();
    withMaterials([this] { setSkillUpRes(); });
}

void SkillPage::setSkillUpRes() {
    if (skillLevel() >= kMaxSkillLevel) return upgradeButton_->disable(Configs::getText("tip_skill_level_full"));
    bool affordable = true;
    int place = 0;
    for (const Cost& cost : costsOf(skill_, skillLevel())) {
        // Unlike &&, this operator evaluates its right side each time, so the remaining costs are
        // still drawn after one has proved too high.
        affordable &= cost.isGold ? showGoldCost(cost.amount) : showMaterialCost(place, cost.mid, cost.amount);
        // Gold takes a number too without using it: rows in the order material, material, gold put
        // the materials into resc0 and resc1.
        ++place;
    }
    affordable ? upgradeButton_->enable() : upgradeButton_->disable(Configs::getText("tip_resource_gold_insufficient"));
}

bool SkillPage::showGoldCost(int amount) {
    const int gold = Player::getInstance()->getGold();
    view_->setNumber("goldNeededText", amount);
    view_->setNumber("goldText", gold);
    view_->setPartVisible("goldWarning", gold < amount);
    return gold >= amount;
}

bool SkillPage::showMaterialCost(int place, int mid, int amount) {
    const Item* item = ItemManager::getInstance()->getItem(kItemMaterial, mid);
    Sprite* avatar = ui::scaled(item->getAvatar(), 0.8f);
    ui::add(avatar, TextureUtils::getAmountPortion(amount, item->amount), {avatar->getWidth(), -3},
            anchor::kBottomRight);
    view_->setNode(formatText("resc%d", place), withDropGuide(avatar, mid));
    return item->amount >= amount;
}

void SkillPage::skillUp() {
    HeroDetail::reportToGuide(guide::FeatureGuide::kSkillEnhance, guide::homeGuide::kSkillRaised);
    upgradeButton_->disable();
    onReply(commands::kSkillLevelUp, this, &SkillPage::onSkillUp);
    sendCommand(commands::kSkillLevelUp, hero()->getId(), skill_ + 1);
    // The level before the upgrade is kept because it selects the cost: going from 4 to 5 is paid
    // by the rows of level 4.
    sent_ = Sent{hero(), skill_, skillLevel()};
}

void SkillPage::onSkillUp(const Reply& reply) {
    stopReplies(commands::kSkillLevelUp, this);
    // Emptied before the early return below, so that an answer of either kind ends the wait and
    // the destructor does not reload for it.
    const std::optional<Sent> sent = std::exchange(sent_, std::nullopt);
    const SkillUpReply raised = SkillUpReply::read(reply);
    // The costs are gold and materials of the bag.
    if (outcome::settleUnknown(raised.code, {}, Stake::kHeroes | Stake::kBag) || !sent) return;
    // The materials are worked out again from the table for the skill and level that were sent.
    // Gold is skipped, since its figure comes with the answer.
    std::vector<account::Material> spent;
    for (const Cost& cost : costsOf(sent->skill, sent->level)) {
        if (!cost.isGold) spent.push_back({cost.mid, cost.amount});
    }
    account::raiseSkill(sent->hero.get(), sent->skill, raised.level, raised.gold, spent);
    if (showing_ && sent->hero.get() == hero() && sent->skill == skill_) {
        skillUpAnimation();
    } else if (showing_) {
        updateSkillUpUI();  // Another skill is on show, and what it costs may have gone.
    }
}

void SkillPage::skillUpAnimation() {
    constexpr float kSeconds = 0.8f;
    constexpr int kVanishZ = 200;
    for (const char* part : kMaterialParts) {
        Node* material = view_->node(part);
        Utils::spriteFadeOut(material, kSeconds, 0.4f);
        if (Node* parent = material->getParent()) {
            ui::add(parent, createEffect("anim_item_disapear.plist", "anim_item_disapear"),
                    material->getPosition() + Point{-5, 0}, kVanishZ);
        }
    }
    Sprite* flash = createEffect("anim_skill_level_up.plist", "anim_skill_level_up", 0.1f, nullptr, act::fadeOut(0.3f));
    // The flash stands over the chosen skill's column: the third one gives 51 * 2 + 10 = 112.
    ui::add(view_, flash, {51.0f * static_cast<float>(skill_) + 10, 330});
    // The redraw waits until the fade is over, because updateSkillUpUI replaces the material nodes
    // that are still fading.
    view_->runAction(act::after(kSeconds, {this, &SkillPage::updateSkillUpUI}));
}
