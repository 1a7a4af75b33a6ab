/*
 * Holds what the one-opponent steps do alike. selectStage writes into the screen, always with
 * chapter 1, and challenge tests the busy flag first, so a tap during a slide raises no roster
 * popup.
 */
#include "campaign/chapter/ChallengeStep.h"

#include "campaign/DungeonContent.h"
#include "campaign/confirm/AltarFullPopup.h"
#include "ui/Ui.h"

FixedButton* ChallengeStep::imageButton(const std::string& stem, Handler handler) {
    return ui::named(
        FixedButton::createCustom(ui::sprite(stem + "0.png"), ui::sprite(stem + "1.png"), std::move(handler)), stem);
}

void ChallengeStep::selectStage(int stage) {
    screen_.chapter = 1;
    screen_.stage = stage;
}

void ChallengeStep::challenge() {
    if (screen_.layerBusy || AltarFullPopup::presentIfFull(&screen_)) return;
    screen_.chooseAssistant({"Wanderer", "Pathfinder"});
}
