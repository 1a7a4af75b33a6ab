/*
 * Builds the poster out of two layers that slide from opposite sides: one with the name plate and
 * the stage's bounty, the other with the gathered total and the boss's figure. `init` lays out the
 * fixed parts with empty texts, and `refresh` fills them from the player's current diamond stage,
 * so it has to run after `init` and again whenever that stage or the total changes.
 */
#include "campaign/diamond/WantedPoster.h"

#include "campaign/StageRules.h"
#include "campaign/chapter/Slides.h"
#include "engine/services/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "model/Looks.h"
#include "model/Player.h"
#include "ui/Ui.h"

namespace {

constexpr Color kBountyColor{255, 246, 0};
constexpr Color kNameColor{0, 255, 204};
/// Figures over the art of their plates.
constexpr int kTextZ = 50;

Label* bountyLabel(const std::string& text) {
    return ui::label(text, 13, kBountyColor);
}

/// A skeleton, else a still picture, else null.
Node* createFigure(int mid) {
    const std::string base = formatText("soldier%d", mid);
    // The atlas file alone decides between the two kinds of figure: once it exists, the still
    // picture isn't tried.
    if (engine::files::exists(base + ".atlas")) {
        Skeleton* skeleton = Skeleton::create(base + ".json", base + ".atlas", 0.5f);
        if (skeleton) skeleton->setAnimation(0, "breath", true);
        return skeleton;
    }
    const std::string sheet = formatText("boss%d.plist", mid);
    if (!engine::files::exists(sheet)) return nullptr;
    // The sheet has to be loaded before its frame can be found by name. For 12 that is
    // "boss12.plist", then the frame "soldier12_l1_f_b0.png".
    looks::loadSheet(sheet);
    return Sprite::createWithFrameName(base + "_l1_f_b0.png");
}

}  // namespace

bool WantedPoster::init() {
    infoLayer_ = ui::add(this, ui::group());
    bossLayer_ = ui::add(this, ui::group());
    addNamePlate();
    addBountyPanel();
    // The figure gets a group of its own, so that `refresh` can empty it without taking the bounty
    // panel along. It stands above that panel.
    figureStand_ = ui::add(bossLayer_, ui::group(), {160, 160}, 50);
    return true;
}

void WantedPoster::addNamePlate() {
    Sprite* plate = ui::add(infoLayer_, ui::sprite("ui_enemy_name_bg.png"), {35, 280});
    const float middle = plate->getWidth() / 2;
    name_ = ui::addCentred(plate, ui::paragraph("", 13, plate->getWidth() - 4, kNameColor, HAlign::kCenter), kTextZ);
    ui::add(plate, bountyLabel(Configs::getText("ui_text_bounty")), {middle, 40});
    ui::add(plate, ui::sprite("ui_main_diamond.png"), {10, 20});
    bounty_ = ui::add(plate, ui::named(bountyLabel("0"), "bounty"), {middle + 5, 20}, kTextZ);
}

void WantedPoster::addBountyPanel() {
    Sprite* panel = ui::add(bossLayer_, ui::sprite("ui_right_info_bg.png"), {320, 400}, anchor::kRight);
    const float middle = panel->getWidth() / 2;
    ui::add(panel, bountyLabel(Configs::getText("ui_text_accumulative_bounty")), {middle - 15, 40});
    ui::add(panel, ui::sprite("ui_main_diamond.png"), {middle + 20, 40});
    accumulatedBounty_ = ui::add(panel, ui::named(bountyLabel("0"), "accumulatedBounty"), {middle + 40, 40}, kTextZ);
    ui::add(panel, ui::label(Configs::getText("ui_text_diamond_dungeon_info"), 10), {middle, 20});
}

void WantedPoster::refresh() {
    const Player* player = Player::getInstance();
    const Dictionary* row = stages::row({kDungeonDiamond, 1, player->get_current_diamond_stage()});
    if (Node* figure = createFigure(row->integer("boss_mid"))) {
        // The old figure goes only once a new one has been made, so missing art never leaves the
        // stand empty.
        figureStand_->removeAllChildren();
        figureStand_->addChild(figure);
    }
    name_->setString(row->text("boss_info"));
    bounty_->setString(std::to_string(row->integer("diamond_cost")));
    accumulatedBounty_->setString(std::to_string(player->get_accumulative_bounty()));
}

void WantedPoster::setBossVisible(bool visible) {
    // `bossLayer_` itself is left alone, because the panel with the gathered bounty hangs in it
    // beside the figure.
    infoLayer_->setVisible(visible);
    figureStand_->setVisible(visible);
}

void WantedPoster::slideIn() {
    // The two steps of each layer cancel its starting offset: -120 + 80 + 40 = 0, and 240 - 160 -
    // 80 = 0. Change one number and the others must follow; `slideOut` uses the same offsets.
    slides::from(infoLayer_, {-120, 0}, slides::stepIn({80, 0}, {40, 0}));
    slides::from(bossLayer_, {240, 0}, slides::stepIn({-160, 0}, {-80, 0}));
}

void WantedPoster::slideOut() {
    infoLayer_->runAction(slides::stepOut({-120, 0}));
    bossLayer_->runAction(slides::stepOut({240, 0}));
}
