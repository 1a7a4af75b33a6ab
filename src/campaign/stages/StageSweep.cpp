/*
 * Runs a sweep in two halves joined by the server's reply. sweep() checks what forbids it and asks
 * for a count, which sendSweepCmd() sends; onSweep() then books the outcome and shows it in the
 * popup that ends a battle. id_ and sweepCount_ carry the request across the wait, and onSweep()
 * takes the stage and the count from them.
 */
#include "campaign/stages/StageSweep.h"

#include "battle/BattleAnalytics.h"
#include "battle/popups/BattleEndPopup.h"
#include "campaign/EnergyPurchase.h"
#include "campaign/Notices.h"
#include "campaign/confirm/AltarFullPopup.h"
#include "campaign/stages/InstantSweepPopup.h"
#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "engine/values/Values.h"
#include "model/Player.h"
#include "model/bag/ItemManager.h"
#include "model/progress/StageRecordManager.h"
#include "model/replies/CampaignReplies.h"
#include "ui/screens/ContentView.h"

namespace {

constexpr int kMostNormalRuns = 20;
/// Analytics counts every run alike, whatever its stage costs.
constexpr int kReportedEnergyPerRun = 6;

}  // namespace

StageSweep::StageSweep(Handler onSwept) : onSwept_(std::move(onSwept)), energyPurchase_(construct<EnergyPurchase>()) {
    onReply(commands::kInstantBattle, this, &StageSweep::onSweep);
}

StageSweep::~StageSweep() = default;

void StageSweep::sweep(Node* asker, StageId id) {
    if (const char* refusal = stages::sweepRefusal(id)) return showNotice(refusal);
    const Player* player = Player::getInstance();
    const ConfigRow* row = stages::row(id);
    if (player->getLevel() < row->integer("level")) return showNotice("tip_level_too_low");

    const int energy = row->integer("energy");
    // An elite stage is bounded by its attempts left, any other by 20 runs at a time; the player's
    // energy can lower either.
    const int most = id.type == kDungeonElite ? stages::attemptsLeft(id) : kMostNormalRuns;
    const int runs = stages::affordableRuns(player->getEnergy(), energy, most);
    if (runs < 1) return energyPurchase_->offer(asker);
    if (AltarFullPopup::presentIfFull(asker)) return;

    // Stored only when the checks above have passed, so a refused sweep leaves the id of an
    // earlier request in place.
    id_ = id;
    InstantSweepPopup* popup = InstantSweepPopup::create(true, true, energy, runs);
    // The popup may outlive this object, so it holds a weak pointer, and confirming then sends
    // nothing.
    popup->countHandler = [self = WeakPtr<StageSweep>(this)](int count) {
        if (self) self->sendSweepCmd(count);
    };
    ContentView::askFrom(asker, popup);
}

void StageSweep::sendSweepCmd(int count) {
    sweepCount_ = count;
    sendCommand(commands::kInstantBattle, id_.type, id_.chapter, id_.stage, count);
}

void StageSweep::onSweep(const Reply& reply) {
    const InstantBattleReply sweep = InstantBattleReply::read(reply);
    if (const int code = sweep.code; code != Reply::kSuccess) {
        // A sweep brings what the stage drops and spends sweep cards.
        return showUncertainRefusal(
            code, {{results::kNotSweepable, "ui_stage_locked"}, {results::kVipTooLow, "ui_insufficient_vip_level"}},
            Stake::kRoster | Stake::kGear | Stake::kBag);
    }
    AudioUtils::stopBG(false);
    AudioUtils::playEffect("battle_win.mp3");
    ItemManager::getInstance()->updateConsumable(stages::kSweepCard, sweep.sweepCards);
    // Three runs are reported as 18 energy.
    if (sweepCount_ > 0) reportEnergyUse(kReportedEnergyPerRun * sweepCount_);

    std::vector<struct_gain> gains;
    for (const std::string& gain : sweep.gains) gains.push_back(struct_gain::parse(gain));
    BattleEndPopup* popup = BattleEndPopup::create();
    popup->setSweepMode();
    if (!popup->setData(resultOf(sweep), gains)) return;
    // The clears are booked before onSwept_() is called, because its handler in StageStep redraws
    // the attempts and the buttons.
    StageRecordManager::getInstance()->clearStage(id_.type, id_.chapter, id_.stage, sweepCount_);
    popup->present();
    onSwept_();
}

// Puts the reply into the form that the popup's setData() is given. The stage comes from the
// request, and the stars are always full.
Dictionary* StageSweep::resultOf(const InstantBattleReply& sweep) const {
    Dictionary* result = Dictionary::create();
    result->set("ret", sweep.result.fields());
    result->setInteger("result", 1);
    result->setInteger("dungeonType", id_.type);
    result->setInteger("chapter", id_.chapter);
    result->setInteger("stage", id_.stage);
    result->setInteger("star", stages::kFullStars);
    return result;
}
