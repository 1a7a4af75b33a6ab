/*
 * Shows the stars still to be won and the wave counter; both move one way, so a repeated value
 * changes nothing.
 */
#include "battle/hud/StageProgress.h"

#include "core/Format.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "ui/Build.h"

bool StageProgress::init(int wave, int waves) {
    setPosition(0, 464);
    for (size_t i = 0; i < stars_.size(); ++i) {
        stars_[i] = ui::add(this, ui::sprite("ui_battle_result_star.png"), {130 + 30 * i, 0});
    }
    ui::add(this, ui::sprite("ub_round.png"), {220, 0});
    waveLabel_ = ui::add(this, ui::named(ui::label("", 16, ui::kGold), "wave"), {250, 0});
    waves_ = waves;
    showWave(wave);
    return true;
}

void StageProgress::showWave(int wave) {
    // `wave_` starts at -1, so even wave 0 gets past this from `init`.
    if (wave <= wave_) return;
    wave_ = wave;
    waveLabel_->setString(formatText("%d/%d", wave, waves_));
}

void StageProgress::showStars(int stars) {
    // Going from 3 to 1 plays out indexes 2 and 1; a negative count stops at zero.
    while (starsShown_ > std::max(stars, 0)) {
        stars_[static_cast<size_t>(--starsShown_)]->runAction(act::sequence(
            act::animate(Utils::createAnimation("ub_evaluate_effect")), act::fadeOut(0.01f), act::removeSelf()));
    }
}
