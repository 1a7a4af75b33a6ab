/*
 * Builds a dialog around a card with the feature's picture and text, turns the card over, and
 * brings in the buttons once the turn's half second has passed. init loads everything and starts
 * both the card and the timer; animdone then shows the confirm button, and the cancel button too
 * unless the feature is guided. The destructor gives up the sheet that init added.
 */
#include "battle/popups/FuncUnlockPopup.h"

#include <algorithm>

#include "core/Utils.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/Ui.h"
#include "ui/sprites/CardSprite.h"

namespace {

// Passed both to the card and to the timer for animdone, so the two change together.
constexpr float kTurnSeconds = 0.5f;
constexpr std::array kGuidedFeatures{"mission", "friends", "elite", "enhance", "skillenhance", "gear"};

CardSprite* createCard(const std::string& name) {
    Sprite* face = ui::sprite("ui_function_bg.png");
    ui::add(face, TextureUtils::getSprite("ui_function_%s.png", name), {56, 80});
    ui::add(face, ui::label(Configs::getText("function_name_" + name), 12), {55.5, 22});
    return CardSprite::createCycle(face, ui::sprite("ui_function_lock.png"), kTurnSeconds, 2);
}

}  // namespace

FuncUnlockPopup* FuncUnlockPopup::create(const std::string& name) {
    return make<FuncUnlockPopup>(name);
}

bool FuncUnlockPopup::init(const std::string& name) {
    SpriteFrameCache::getInstance()->addSheet("function_unlock.plist");
    layout_ = ui::add(this, VLUIView::load("template_function_unlock_popup.plist"));
    setContentSize(layout_->node("bg")->getContentSize());
    ui::at(this, ui::windowCentre() - getContentSize().center() + Point{0, 50}, {0.5, 0.2});

    layout_->replace("card", createCard(name))->openCard();
    confirmButton_ =
        FixedButton::createSmall(Configs::getText("ui_function_tosee"), {this, &FuncUnlockPopup::onConfirm});
    ui::hidden(layout_->replace("confirmBtn", confirmButton_.get()));
    layout_->addMenuHandlers("cancelBtn", {this, &FuncUnlockPopup::onCancel});
    layout_->setPartVisible("cancelBtn", false);

    // The name has to match an entry exactly: "gear" keeps the cancel button hidden, any name not
    // in the list lets it appear.
    guided_ = std::find(kGuidedFeatures.begin(), kGuidedFeatures.end(), name) != kGuidedFeatures.end();
    scheduleOnce(&FuncUnlockPopup::animdone, kTurnSeconds);
    return true;
}

FuncUnlockPopup::~FuncUnlockPopup() {
    Utils::cleanTexture("function_unlock");
}

void FuncUnlockPopup::animdone() {
    confirmButton_->setVisible(true);
    layout_->setPartVisible("cancelBtn", !guided_);
}
