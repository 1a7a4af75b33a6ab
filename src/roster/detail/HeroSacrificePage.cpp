/*
 * Adapts the sacrifice page to heroes and to the free hero of the tutorial. During the lesson a
 * made-up hero is put at the front of the strip; offering it sends a command of its own, whose
 * answer joins the usual path again in accept and applyGain. Without the tutorial, the list, the
 * preview and the sending fall back on the base class.
 */
#include "roster/detail/HeroSacrificePage.h"

#include "core/NetManager.h"
#include "engine/actions/Actions.h"
#include "model/units/Hero.h"
#include "roster/detail/HeroDetail.h"
#include "tutorial/Guide.h"

namespace {

constexpr SacrificePage::Variant kVariant{.layout = "template_hero_sacrifice.plist",
                                          .command = commands::kHeroExpUp,
                                          .nothingTicked = "tip_select_sac_hero",
                                          .goldToSpare = 0,
                                          .highestStar = 4,
                                          .levelUpPosition = {90, 130},
                                          .levelUpAnchor = anchor::kCenter,
                                          .framedPortrait = false,
                                          .portraitZ = 100};

constexpr char kTutorialHero[] = "-1,1385712034,201,0,1,5,1,1,1,0";
// sacrifice() tells the made-up hero from the player's own by this id.
constexpr int64_t kTutorialHeroId = -1;
constexpr int kTutorialLevel = 5;
/// Time for the bar to run through the levels before the tutorial speaks again.
constexpr float kTutorialPause = 3;

}  // namespace

HeroSacrificePage::HeroSacrificePage(UnitDetail& screen) : SacrificePage(screen, kVariant) {}

Units HeroSacrificePage::listCandidates() const {
    Units heroes = SacrificePage::listCandidates();
    if (!guide::inPhase(guide::Phase::kHeroSacrifice)) return heroes;
    // From kHeroChosen on, a strip that is built anew leaves the made-up hero out.
    if (guide::phaseStep() < guide::heroSacrifice::kHeroChosen) {
        heroes.emplace(heroes.begin(), Hero::createWithString(kTutorialHero));
    }
    // The last is the hero that the tutorial has yet to summon.
    if (!heroes.empty()) heroes.pop_back();
    return heroes;
}

SacrificePreview HeroSacrificePage::preview() const {
    if (!guide::guiding || ticked().empty()) return SacrificePage::preview();
    const int earned = kind().expToFill(unit()->getStar(), unit()->getLevel() - 1) + unit()->getExp();
    // previewExpGain leaves the gold at 0, so showPreview finds this sacrifice affordable however
    // little the player owns.
    return previewExpGain(kind(), unit(), kind().expOffered(1, kTutorialLevel) - earned);
}

const char* HeroSacrificePage::findRefusal() const {
    // The cap comes first, so a hero that has reached it gets this reason even with nothing
    // ticked.
    if (isAtLevelCap()) return "tip_sacrifice_level_limit_hero";
    if (ticked().empty()) return kVariant.nothingTicked;
    return isGoldShort() ? "tip_gold_insufficient" : nullptr;
}

void HeroSacrificePage::onTicked() {
    HeroDetail::reportToTutorial(guide::heroSacrifice::kHeroChosen);
}

void HeroSacrificePage::sacrifice() {
    const bool offersTutorialHero = !ticked().empty() && ticked().front()->getId() == kTutorialHeroId;
    if (!guide::guiding || !offersTutorialHero) return SacrificePage::sacrifice();
    // This path does not ask findRefusal, so neither the level cap nor the gold holds the command
    // back.
    onReply(commands::kForceHeu, this, &HeroSacrificePage::onForceExpUp);
    sendCommand(commands::kForceHeu, unit()->getId());
    awaitReply();
}

void HeroSacrificePage::onForceExpUp(const Reply& reply) {
    stopReplies(commands::kForceHeu, this);
    // The tutorial lets the player tap nothing but this button, so a failure must leave it usable.
    if (!accept(reply.code())) return showPreview();
    // The gain is fixed at level 5 with 0 experience and is not read from the answer. Leaving the
    // gold out tells applyGain that there is no new total.
    applyGain(kTutorialLevel, 0);

    if (!guide::inPhase(guide::Phase::kHeroSacrifice)) return;
    guide::hidePhaseStep();
    // The delayed call captures nothing of this page, so it does not depend on what becomes of the
    // page during the pause.
    screen_.runAction(
        act::after(kTutorialPause, [] { HeroDetail::reportToTutorial(guide::heroSacrifice::kSacrificed); }));
}
