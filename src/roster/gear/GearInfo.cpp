/*
 * Fills an information panel from one piece of gear and its set, and hands over to other panels.
 * init builds the parts and buttons, then updateUI writes the statistics and updateCordInfo the
 * set. Changing and upgrading add their panel to this one's parent before closing it, while taking
 * off waits for kPutOnGear and closes on that.
 */
#include "roster/gear/GearInfo.h"

#include "core/TextConfigs.h"
#include "core/Utils.h"
#include "engine/values/Dictionary.h"
#include "model/bag/Gear.h"
#include "model/bag/GearManager.h"
#include "roster/detail/HeroDetail.h"
#include "roster/gear/GearListOfPosition.h"
#include "roster/gear/GearUpgrade.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

constexpr float kContentHeight = 530;
constexpr int kSetPositions = 4;
constexpr float kSetPieceStep = 71.5f;
constexpr Color kReachedLabel{255, 231, 0};
constexpr Color kReachedText{248, 202, 152};
constexpr Color kNotReached{100, 100, 100};

struct BonusKey {
    const char* column;
    const char* text;
};
// The order decides which bonuses are shown, since propertyTexts stops taking at two.
constexpr std::array<BonusKey, 5> kBonusKeys{{{"hp", "ui_hp_with_param"},
                                              {"physicalattack", "ui_p_dmg_with_param"},
                                              {"magicattack", "ui_m_dmg_with_param"},
                                              {"physicaldefence", "ui_p_def_with_param"},
                                              {"magicdefence", "ui_m_def_with_param"}}};

}  // namespace

GearInfo* GearInfo::create(Gear* gear, bool withButtons) {
    return make<GearInfo>(gear, withButtons);
}

bool GearInfo::init(Gear* gear, bool withButtons) {
    if (!InfoContainer::init(kContentHeight)) return false;
    setTitle(Configs::getText("ui_title_gear_info"));
    gear_ = gear;
    view_ = ui::add(getContentLayer(), VLUIView::load("template_gear_info.plist"));
    view_->setNode("portrait", gear->getAvatar(false));
    ui::addFooter(this);

    // Index 1 is the second statistic. Its gain is written here and not in updateUI, and a gain
    // below 1 leaves both label and number blank.
    const int gain = gear->getPropertyValue(1, true);
    view_->setText("propertyDiffLabel2", gain < 1 ? std::string() : gear->getPropertyName(1, true));
    view_->setText("propertyDiffText2", gain < 1 ? std::string() : std::to_string(gain));

    if (withButtons) {
        ui::add(this,
                ui::named(FixedButton::createSmall(Configs::getText("ui_button_change"),
                                                   {this, &GearInfo::onChangeBtnClicked}),
                          "changeGear"),
                {60, 17});
        ui::add(this,
                ui::named(FixedButton::createSmall(Configs::getText("ui_button_unarm"),
                                                   {this, &GearInfo::onTakeOffBtnClicked}),
                          "takeOffGear"),
                {160, 17});
    }
    // Third in the row at 260 beside the other two buttons, or at 160 when it stands alone.
    upgradeButton_ = ui::add(
        this,
        ui::named(FixedButton::createSmall(Configs::getText("ui_button_upgrade"), {this, &GearInfo::showUpgrade}),
                  "upgradeGear"),
        {withButtons ? 260.f : 160.f, 17});
    updateUI();
    updateCordInfo();
    return true;
}

void GearInfo::updateUI() {
    view_->setNode("gearNameText", gear_->getNameLabel(15, true));
    view_->setNumber("levelText", gear_->getLevel());
    view_->setText("propertyLabel1", gear_->getPropertyName(0, false));
    view_->setNumber("propertyText1", gear_->getPropertyValue(0, false));
    view_->setText("descText", TextConfigs::getGearDesc(gear_->getMid()));
    const bool hasSecond = gear_->getPropertyValue(1, false) >= 1;
    view_->setText("propertyLabel2", hasSecond ? gear_->getPropertyName(1, false) : std::string());
    view_->setText("propertyText2", hasSecond ? std::to_string(gear_->getPropertyValue(1, false)) : std::string());
    view_->setText("propertyDiffLabel1", gear_->getPropertyName(0, true));
    view_->setNumber("propertyDiffText1", gear_->getPropertyValue(0, true));
}

// A row with physicalattack 12, physicaldefence 5 and magicdefence 7 gives the texts for 12 and 5;
// the 7 is dropped. The resize pads with empty strings, so both entries can be read even when the
// row has one bonus or none.
std::pair<std::string, std::string> GearInfo::propertyTexts(const Dictionary* row) {
    std::vector<std::string> texts;
    for (const BonusKey& key : kBonusKeys) {
        const int value = row->integer(key.column);
        if (value > 0 && texts.size() < 2) texts.push_back(Configs::getText(key.text, value));
    }
    texts.resize(2);
    return {texts[0], texts[1]};
}

void GearInfo::setPropertyTexts(Label* first, Label* second, const Dictionary* row) {
    const auto [firstText, secondText] = propertyTexts(row);
    first->setString(firstText);
    second->setString(secondText);
}

// Draws the set: a picture for each position and the bonuses for 2, 3 and 4 pieces. Cord 0 means
// that the piece belongs to no set, which hides the whole layer.
void GearInfo::updateCordInfo() {
    const int cord = gear_->getCordId();
    if (cord == 0) return view_->setPartVisible("cordLayer", false);
    view_->setText("cordNameText", TextConfigs::getGearCordName(cord));

    const Dictionary* worn = GearManager::getInstance()->getGearCordByHeroId(cord, gear_->getHeroId());
    const Array* rows = configs()->getGearCordProperties(cord);
    if (rows->count() == 0) return;

    // The pieces of the set by the position they fill, read from the comma-separated list in the
    // first row. They are used only for positions that have neither a worn piece nor this one.
    std::map<int, RefPtr<Gear>> pieces;
    for (const std::string& mid : Utils::splitStr(rows->first<Dictionary>()->text("gear_mid"), ",")) {
        Gear* piece = Gear::create(std::atoi(mid.c_str()), 0, 0, 0);
        pieces[piece->getPosition()] = piece;
    }

    Node* container = view_->node("cordGearContainer");
    int wornCount = 0;
    for (int position = 1; position <= kSetPositions; ++position) {
        // A worn piece comes first and is the only case that counts towards the bonus. This
        // panel's piece keeps its colours even when it is not worn; the others turn grey. Position
        // 3 lands at x = 143.
        Sprite* avatar = nullptr;
        if (const Gear* piece = worn->at<Gear>(position)) {
            avatar = piece->getAvatar(false);
            ++wornCount;
        } else if (position == gear_->getPosition()) {
            avatar = gear_->getAvatar(false);
        } else if (const auto listed = pieces.find(position); listed != pieces.end()) {
            avatar = listed->second->getAvatar(false);
            TextureUtils::enableGrayscale(avatar);
        }
        if (avatar) ui::add(container, avatar, {(position - 1) * kSetPieceStep, 0}, anchor::kBottomLeft);
    }

    // Row 0 holds the bonus for 2 pieces, hence the offset below. With 3 worn, the lines for 2 and
    // 3 are lit and the one for 4 stays grey.
    for (int pieceCount = 2; pieceCount <= kSetPositions; ++pieceCount) {
        const bool reached = wornCount >= pieceCount;
        view_->label(formatText("cordProp%dLabel", pieceCount))->setColor(reached ? kReachedLabel : kNotReached);
        Label* first = view_->label(formatText("cordProp%d1Text", pieceCount));
        Label* second = view_->label(formatText("cordProp%d2Text", pieceCount));
        first->setColor(reached ? kReachedText : kNotReached);
        second->setColor(reached ? kReachedText : kNotReached);
        if (const auto* row = rows->at<Dictionary>(pieceCount - 2)) setPropertyTexts(first, second, row);
    }
}

// Needs this panel's parent, so call it before close(). Without a panel or a parent it does
// nothing.
void GearInfo::replaceWith(Node* panel) {
    if (panel && getParent()) getParent()->addChild(panel, getLocalZOrder() + 1);
}

void GearInfo::onChangeBtnClicked() {
    const Array* gears = GearManager::getInstance()->getGears();
    // The same test as in GearListOfPosition::createGearItems, so that a list opened from here is
    // not empty; change both together. For a piece worn by hero 7 it passes unworn pieces and
    // those of other heroes.
    const auto fits = [this](const Gear* other) {
        const bool spare = other->getHeroId() == 0 || other->getHeroId() != gear_->getHeroId();
        return other->getPosition() == gear_->getPosition() && spare;
    };
    if (!gears || !gears->find<Gear>(fits)) {
        return showTip("ui_no_gear_in_position",
                       Configs::getText(formatText("ui_gear_position_%d", gear_->getPosition())),
                       Configs::getText("ui_change_gear"));
    }
    replaceWith(GearListOfPosition::create(gear_->getPosition(), gear_->getHeroId()));
    dispatch(events::kUpdateGearStatus);
    close();
}

void GearInfo::onTakeOffBtnClicked() {
    // Subscribed before the request, so that an event sent during the call is not missed.
    takeOffListener_ = subscribe(events::kPutOnGear, [this](Event*) { onTakenOff(); });
    GearManager::getInstance()->takeOffGear(gear_);
}

void GearInfo::onTakenOff() {
    // A listener of kGearChanged or close() may release the panel, so it is held until the method
    // ends. The reset makes the subscription answer once per click.
    const RefPtr<GearInfo> keepAlive = this;
    takeOffListener_.reset();
    dispatch(events::kGearChanged, gear_);
    close();
}

void GearInfo::showUpgrade() {
    replaceWith(GearUpgrade::create(gear_));
    // Closing may release the panel, so no member is used after it.
    close();
    if (guide::inFeatureGuide(guide::FeatureGuide::kGear)) guide::playFeatureStep(guide::gearGuide::kUpgradeShown);
}

void GearInfo::hideUpgradeBtn() {
    upgradeButton_->setVisible(false);
}
