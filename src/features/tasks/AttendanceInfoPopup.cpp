/*
 * Builds the popup that asks to sign an attendance day, with the reward drawn as a basic and an
 * extra line. init parses the reward, then creates every line and mark whatever the type is, and
 * updateUI shows those that fit. That is why setType can switch the popup later without building
 * anything. rewardLine reads the fields taken from the reward, so they must be filled before it is
 * called.
 */
#include "features/tasks/AttendanceInfoPopup.h"

#include "model/Looks.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Reward.h"
#include "ui/Ui.h"

namespace {

constexpr Color kLineColor{255, 246, 0};
constexpr float kBackgroundScale = 1.3f;
constexpr Point kBackgroundPosition{-5, 20};
constexpr float kIconScale = 0.6f;
constexpr float kSmallVipScale = 0.8f;
constexpr float kExtraCaptionDrop = 17;

}  // namespace

AttendanceInfoPopup* AttendanceInfoPopup::create(int amount, int vipRequirement, const std::string& reward,
                                                 bool hasConfirm, bool hasCancel, int type) {
    return make<AttendanceInfoPopup>(amount, vipRequirement, reward, hasConfirm, hasCancel, type);
}

bool AttendanceInfoPopup::init(int amount, int vipRequirement, const std::string& reward, bool hasConfirm,
                               bool hasCancel, int type) {
    TextPopup::init("", hasConfirm, hasCancel);
    // The base init must have run, because it is its background that is taken out here and
    // replaced by a scaled picture.
    background_->removeFromParent();
    looks::loadSheet("anim_loading.plist");
    background_ = ui::add(this, ui::scaled(TextureUtils::getSprite("anim_loading_bg.png"), kBackgroundScale),
                          kBackgroundPosition, anchor::kBottomLeft, -1);
    vipRequirement_ = vipRequirement;
    // An amount of 0 is shown as X1. This number is only for the text; the icon and the name use
    // the amount parsed from the reward.
    shownCount_ = amount == 0 ? 1 : amount;
    content_ = ui::add(this, Layer::create(), {40, 0});

    const Reward parsed = Reward::parse(reward);
    kind_ = parsed.kind;
    mid_ = parsed.id;
    amount_ = parsed.amount;
    fourth_ = kind_ == kItemHero || kind_ == kItemSoldier ? parsed.star : -1;

    vipMark_ = ui::scaled(TextureUtils::getSprite("ui_vip_vip_charactor.png"), 0.8f);
    Label* doubleBonus = ui::label(Configs::getText("ui_attendance_double_bonus"), 14, kLineColor);
    ui::add(vipMark_.get(), doubleBonus, {vipMark_->getWidth() + 2, vipMark_->getHeight() / 2}, anchor::kLeft);
    // The content size leaves out the node's own scale, so it is multiplied here to find the drawn
    // edge. A picture 200 wide is drawn 260 wide, which puts the mark at x = 100.
    const Size drawn = background_->getContentSize() * kBackgroundScale;
    ui::add(this, vipMark_.get(), {drawn.width / 2 - 30, drawn.height});

    basicLine_ = rewardLine(Configs::getText("ui_attendance_gain"), 0, false);
    extraLine_ = rewardLine(Configs::getText("ui_attendance_extra_bonus"), kExtraCaptionDrop, true);

    vipLine_ = ui::scaled(TextureUtils::getVipLabel(vipRequirement_), 0.7f);
    ui::add(vipLine_.get(), ui::label(Configs::getText("ui_attendance_gain_double"), 14, kLineColor),
            {vipLine_->getWidth() + 50, vipLine_->getHeight() / 2}, anchor::kLeft);
    ui::add(content_.get(), vipLine_.get(), {60, 80});

    setNoClose();
    type_ = type;
    // updateUI touches all the lines and the mark, so it has to come after they are built.
    updateUI();
    return true;
}

// The captions, the name and the count are children of the icon, and shrink with it.
Node* AttendanceInfoPopup::rewardLine(const std::string& caption, float captionDrop, bool withVipMark) {
    ItemManager* bag = ItemManager::getInstance();
    Sprite* icon = bag->getSprite(kind_, mid_, amount_, fourth_);
    const float middle = icon->getHeight() / 2;
    ui::add(icon, ui::label(caption, 14, kLineColor), {-10, middle - captionDrop}, anchor::kBottomRight);
    if (withVipMark) {
        ui::add(icon, ui::scaled(TextureUtils::getSprite("ui_vip_vip_charactor.png"), kSmallVipScale),
                {-50, middle + 10});
    }
    // The left edge of the next text. An icon 50 wide starts the name at 60, and a name 40 wide
    // moves the count to 100; without a name the count takes the 60 and is white.
    float right = icon->getWidth() + 10;
    Label* name = bag->getNameLabel(kind_, mid_, amount_, fourth_, 12);
    if (name) {
        ui::add(icon, name, {right, middle}, anchor::kBottomLeft);
        right += name->getWidth();
    }
    ui::add(icon, ui::label(formatText("X%d", shownCount_), 12, name ? name->getColor() : color::kWhite),
            {right, middle}, anchor::kBottomLeft);
    // Both lines measure the same caption, whichever they show, so that their icons stand in one
    // column.
    const float captionWidth = ui::label(Configs::getText("ui_attendance_gain"), 14)->getWidth();
    return ui::add(content_.get(), ui::scaled(icon, kIconScale), {captionWidth + 30, 120});
}

void AttendanceInfoPopup::setType(int type) {
    type_ = type;
    updateUI();
}

// kPlain shows the basic line alone at 100, kDouble the basic line at 120 above the extra one at
// 80, kDoubleLocked the basic line above the VIP line, and kDoubleLater the extra line alone. The
// VIP line shares the height of the extra line, so the two must not be visible together.
void AttendanceInfoPopup::updateUI() {
    vipMark_->setVisible(type_ != kPlain);
    basicLine_->setVisible(type_ != kDoubleLater);
    basicLine_->setPositionY(type_ == kPlain ? 100 : 120);
    extraLine_->setVisible(type_ == kDouble || type_ == kDoubleLater);
    extraLine_->setPositionY(80);
    vipLine_->setVisible(type_ == kDoubleLocked);
}
