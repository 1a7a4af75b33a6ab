#include "campaign/EnergyPurchase.h"

#include "campaign/Notices.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "model/Player.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

namespace {

constexpr int kPurchasesField = 1;

int nextPrice() {
    return configs()->getBuyEnergyCost(Player::getInstance()->getBuyEnergyTimes());
}

}  // namespace

void EnergyPurchase::offer(Node* asker) {
    ContentView::askFrom(asker, Configs::getText("tip_energy_insufficient", nextPrice()),
                         {this, &EnergyPurchase::buyEnergy});
}

void EnergyPurchase::buyEnergy() {
    Player* player = Player::getInstance();
    if (player->getBuyEnergyTimes() >= configs()->getSystemConfig("buy_energy_daily_limit")) {
        showNotice("tip_buy_energy_reach_max");
    } else if (const int missing = nextPrice() - player->getCrystal(); missing > 0) {
        NormalPopup::create(Configs::getText("tip_diamond_insufficient", missing), true, false)->present();
    } else {
        // The shop sends this command too, so only the answer to this purchase is listened for.
        onReply(commands::kBuyEnergy, this, &EnergyPurchase::onBuyEnergy);
        sendCommand(commands::kBuyEnergy);
    }
}

void EnergyPurchase::onBuyEnergy(const Reply& reply) {
    stopReplies(commands::kBuyEnergy, this);
    if (const int code = reply.code(kPurchasesField + 1); code != Reply::kSuccess) {
        return showUncertainRefusal(code, {{results::kNoEnergyPurchasesLeft, "tip_buy_energy_reach_max"}},
                                    Stake::kNothing);
    }
    Player* player = Player::getInstance();
    showNotice("tip_buy_energy_success", player->getFullEnergy());
    player->setEnergy(player->getFullEnergy());
    player->setCrystal(player->getCrystal() - nextPrice());
    player->setBuyEnergyTimes(reply.integer(kPurchasesField));
    dispatch(events::kUpdatePlayer);
}
