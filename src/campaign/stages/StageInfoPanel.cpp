/*
 * Puts up a low background and the buttons at once, and adds the text when the background has
 * unfolded. Which buttons exist depends on the dungeon type and the VIP rule, and is settled in
 * init(); updateButtonState() only changes how they look and answer. It can be called again after
 * a sweep or a reset, since it asks for the attempts afresh.
 */
#include "campaign/stages/StageInfoPanel.h"

#include "core/Record.h"
#include "model/bag/Reward.h"
#include "ui/Ui.h"
#include "ui/scroll/VLScrollInfoView.h"
#include "ui/sprites/SpriteWithTip.h"

namespace {

constexpr Color kTitleColor{56, 26, 13};
constexpr float kSpacing = 5;

constexpr int kRewardFields = 4;
constexpr int kRewardsPerRow = 3;
constexpr float kRewardPitch = 45.5f;
constexpr Size kRewardTipSize{160, 36};

// An entry cut short, or one that cannot be drawn, is left out.
Node* rewardGrid(const std::string& list) {
    std::vector<Node*> icons;
    for (const std::string& text : Reward::splitList(list)) {
        if (Record(text).size() < kRewardFields) continue;
        const Reward reward = Reward::parse(text);
        if (Sprite* sprite = reward.findIcon()) {
            icons.push_back(
                SpriteWithTip::createWithTitle(sprite, reward.nameLabel(12), reward.description(), kRewardTipSize));
        }
    }
    // Rounds up: 7 icons give (7 + 2) / 3 = 3 rows, and no icons give 0 rows and a grid without
    // height.
    const int rows = (static_cast<int>(icons.size()) + kRewardsPerRow - 1) / kRewardsPerRow;
    Node* grid = ui::group({115, static_cast<float>(rows) * kRewardPitch});
    int index = 0;
    for (Node* icon : icons) {
        // The y axis points up, so the first row gets the highest cells. With 3 rows, index 4
        // lands in the middle, at 1.5 times the pitch both ways, or (68.25, 68.25).
        const Point cell = Point{index % kRewardsPerRow + 0.5, rows - index / kRewardsPerRow - 0.5} * kRewardPitch;
        ui::add(grid, ui::scaled(icon, 0.7f), cell, anchor::kCenter);
        ++index;
    }
    return grid;
}

void setGrey(Node* item, bool grey) {
    grey ? TextureUtils::enableGrayscale(item) : TextureUtils::disableGrayscale(item);
}

void setUsable(MenuItem* item, bool usable) {
    // The reset button may never have been made.
    if (!item) return;
    setGrey(item, !usable);
    item->setEnabled(usable);
}

}  // namespace

bool StageInfoPanel::init(StageId id, const Actions& actions) {
    // Must come first, because extraHeight() and addButtons() read the type from it.
    id_ = id;
    // The box's middle reaches further right than that of the other light boxes.
    Node* box = ui::nineSlice("ui_scale9_bg.png", {0, 0, 143, 69}, {9, 9, 135, 51}, {125, 198 + extraHeight()});
    Node* background = ui::add(this, box, {-7, 180 + extraHeight()}, anchor::kTopLeft, -1);
    constexpr float kStretch = 1.2552f;
    background->setScale(kStretch, 0.24f);
    // Only the height grows: a box of 198 goes from about 48 to about 178 in a tenth of a second.
    // The text waits for the end of that, as the low box has no room for it.
    background->runAction(
        act::sequence(act::scaleTo(0.1f, kStretch, 0.8978f), act::call([this] { showStageInfoText(); })));
    addButtons(actions);
    updateButtonState();
    return true;
}

void StageInfoPanel::addButtons(const Actions& actions) {
    fightItem_ = ui::named(ui::imageItem("ui_circle_button_start_battle", actions.fight), "fight");
    if (id_.type != kDungeonSpecial) {
        sweepItem_ = ui::named(ui::imageItem("ui_circle_button_sweep", actions.sweep), "sweep");
    }
    if (id_.type == kDungeonElite && stages::vipResetsElite()) {
        resetItem_ = ui::named(ui::imageItem("ui_circle_button_reset", actions.reset), "reset");
    }
    // A special stage passes null for the first two, and a normal one for the second.
    Menu* menu = ui::menu(sweepItem_.get(), resetItem_.get(), fightItem_.get());
    menu->alignItemsHorizontally(resetItem_ ? -16 : 1);
    ui::add(this, menu, {72, 155 + extraHeight()}, 10);
}

void StageInfoPanel::showStageInfoText() {
    VLScrollInfoView* view = VLScrollInfoView::createWithViewSize({140, 115 + extraHeight()});
    ui::add(this, view, {0, 11}, anchor::kBottomLeft);
    const ConfigRow* row = stages::row(id_);
    const auto addTitle = [view](const char* key) {
        view->addLabel(ui::label(Configs::getText(key), 11, kTitleColor), kSpacing);
    };

    addTitle("ui_monster_info_title");
    view->addLabel(ui::label(row->text("monsterInfo"), 10, ui::kBrown), kSpacing);
    if (stages::hasBoss(id_)) {
        addTitle("ui_boss_info_title");
        view->addLabel(ui::label(row->text("bossInfo"), 10, ui::kBrown), kSpacing);
    }
    addTitle("ui_reward_list_title");
    view->addItem(rewardGrid(row->text("rewardArray")), kSpacing);
}

void StageInfoPanel::updateButtonState() {
    // A normal stage always counts as having an attempt left. Fight and reset are opposites: a
    // reset can be pressed only when the attempts are used up.
    const bool attemptLeft = id_.type == kDungeonNormal || stages::attemptsLeft(id_) > 0;
    setUsable(fightItem_, attemptLeft);
    setUsable(resetItem_, !attemptLeft);
    if (sweepItem_) setGrey(sweepItem_, stages::sweepRefusal(id_) != nullptr);
}
