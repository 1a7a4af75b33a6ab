/*
 * Turns a text record into a hero that can be borrowed, and draws it as a card. The lent skill is
 * rolled while the record is read and then kept in the card, so the icon, the text and what
 * getAssistant returns agree. init makes only the selection frame; the rest of the card is built
 * at its first show.
 */
#include "campaign/confirm/AssistItem.h"

#include <algorithm>

#include "core/TextConfigs.h"
#include "engine/base/Random.h"
#include "model/replies/ListReply.h"
#include "model/units/Hero.h"
#include "ui/Ui.h"

namespace {

constexpr Point kCardOrigin{3.5, 3.5};
constexpr int kLevelBadgeTag = 10;
// What borrowing earns.
constexpr int kFriendSparks = 10;
constexpr int kStrangerSparks = 5;

Sprite* skillIcon(const struct_assist& assistant) {
    // Skills count from 1 but their pictures from 0: hero 4 with skill 2 uses
    // hero4_l1_skill1_icon.png.
    Sprite* icon = TextureUtils::getSprite("hero%d_l%d_skill%d_icon.png", assistant.mid, 1, assistant.skill - 1);
    ui::add(icon, TextureUtils::getLevelText(assistant.skillLevel), {3, 0}, anchor::kBottomLeft, 0, kLevelBadgeTag);
    return icon;
}

}  // namespace

struct_assist assistFromString(std::string_view text) {
    // The rolled index stays below kSkillCount, so this keeps the read of skillLevels inside the
    // array.
    static_assert(Hero::kSkillCount <= AssistantRecord::kSkills);
    AssistantRecord record = AssistantRecord::read(text);
    const int star = std::max(record.star, 1);
    // Each star opens one more skill to the roll, up to kSkillCount. One star, the least that is
    // accepted, can only give index 0, stored as skill 1.
    const int skillIndex = Random::modulo(std::min(star, Hero::kSkillCount));
    return {
        .uid = std::move(record.uid),
        .nickname = std::move(record.nickname),
        .mid = record.mid,
        .level = record.level,
        .star = star,
        .skill = skillIndex + 1,
        .skillLevel = record.skillLevels[skillIndex],
        .isFriend = record.isFriend,
    };
}

bool AssistItem::init(struct_assist assistant) {
    assistant_ = std::move(assistant);
    selectSign_ =
        ui::add(this, ui::hidden(ui::sprite("ui_dungeon_assist_bg_button1.png")), kCardOrigin, anchor::kBottomLeft, -1);
    return true;
}

void AssistItem::show() {
    if (view_) return;
    VLUIView* view = ui::add(this, VLUIView::load("template_assistant.plist"), kCardOrigin);
    view->setNode("heroIcon", Hero::create(assistant_.mid, assistant_.star, assistant_.level)->getAvatar(true));
    view->setNode("skillIcon", skillIcon(assistant_));
    view->setText("nickname", assistant_.nickname);
    view->setNumber("spark", assistant_.isFriend ? kFriendSparks : kStrangerSparks);
    view->setText("skillName", formatText("%s lv%d", TextConfigs::getHeroSkillName(assistant_.mid, assistant_.skill),
                                          assistant_.skillLevel));
    view->setPartVisibleIfPresent("isfriend", false);
    view_ = view;
}

bool AssistItem::onSelect(Touch* touch) {
    PageViewItem::onSelect(touch);
    // The base class handles the touch first, and the frame follows the state that this leaves.
    selectSign_->setVisible(selected_);
    return true;
}

void AssistItem::unSelected() {
    PageViewItem::unSelected();
    selectSign_->setVisible(false);
}
