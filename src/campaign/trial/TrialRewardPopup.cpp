/*
 * Lists what the trial tower's boss floors pay, one row per floor. `showRewards` picks the floors
 * from the stage table and gives each row its reward text; the row splits that text when it is
 * created and builds its badges in `show`.
 */
#include "campaign/trial/TrialRewardPopup.h"

#include "core/Record.h"
#include "model/bag/Reward.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/sprites/RewardBadge.h"

namespace {

constexpr Color kFloorColor{8, 252, 255};

// Position of the amount within a reward's text, as `Record` counts fields.
constexpr int kAmountField = 2;

Node* createAvatar(const std::string& text) {
    Node* avatar = ui::group();
    // The tower names gold and diamonds larger than the other lists do, and souls after what they make; an amount shows
    // as the table writes it.
    const Record fields(text);
    // The amount is passed on as text, not as the parsed number, to keep the table's own spelling.
    // A reward without that field gets an empty text.
    ui::fillRewardBadge(avatar, Reward::parse(text),
                        {.currencyNameSize = 12,
                         .plainCurrencyAmount = true,
                         .amountText = fields.has(kAmountField) ? fields.text(kAmountField) : std::string_view{},
                         .soulsByTarget = true});
    return avatar;
}

}  // namespace

TrialRewardItem* TrialRewardItem::create(int floor, const std::string& rewards) {
    return make<TrialRewardItem>(floor, rewards);
}

bool TrialRewardItem::init(int floor, const std::string& rewards) {
    floor_ = floor;
    // Split once here, so that `show` can run repeatedly without parsing the list again.
    rewards_ = Reward::splitList(rewards);
    return true;
}

void TrialRewardItem::show() {
    // A row may be shown more than once, and without this the views would pile up.
    removeAllChildren();
    VLUIView* view = ui::add(this, VLUIView::load("template_trialreward_item.plist"));
    view->setNode("sectionText", ui::label(Configs::getText("ui_trial_stage_text"), 11, ui::kBrown));
    view->setNode("sectionNum", ui::number(floor_, 11, kFloorColor));
    // The template's slots are numbered from 1: the first reward goes to "avatar1", the second to
    // "avatar2".
    int place = 1;
    for (const std::string& reward : rewards_) view->setNode(formatText("avatar%d", place++), createAvatar(reward));
}

TrialRewardPopup* TrialRewardPopup::create() {
    return make<TrialRewardPopup>();
}

bool TrialRewardPopup::init() {
    if (!ContentPopup::init(Configs::getText("ui_trial_reward_title"))) return false;
    constexpr int kMaskTouchPriority = -995;
    addListMask(ui::add(this, ui::panel(ui::Panel::kAlpha, {265, 310}), {size_.width / 2, 12}, anchor::kBottom), -1,
                kMaskTouchPriority);
    list_ = ui::add(this, PageView::createColumn({265, 335}, {265, 90}), {15, 24});
    return true;
}

void TrialRewardPopup::showRewards() {
    const Dictionary* floors = configs()->getTrialStages();
    Array* rows = Array::create();
    // Floors are looked up by number from 1 to the count, which covers the table as long as its
    // numbering has no gaps. The rows come out lowest floor first.
    for (int floor = 1; floor <= floors->count(); ++floor) {
        const Dictionary* row = floors->dictionary(floor);
        // The boss floors: those whose "hasboss" is 0, not merely other than 1.
        if (row && row->integer("hasboss") == 0) {
            rows->add(TrialRewardItem::create(floor, row->text("rewardArray")));
        }
    }
    list_->showAll(rows);
}
