/*
 * Sells energy in three stages: a question with the current price, local checks once the player
 * agrees, and a command whose answer is applied to the player. The local checks spare a request
 * that is bound to be refused, but the answer can still carry a refusal for the daily limit.
 */
#include "campaign/EnergyPurchase.h"

#include "campaign/Notices.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "model/Player.h"
#include "model/Purchases.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

void EnergyPurchase::offer(Node* asker) {
    ContentView::askFrom(asker, Configs::getText("tip_energy_insufficient", purchase::energyPrice()),
                         {this, &EnergyPurchase::buyEnergy});
}

void EnergyPurchase::buyEnergy() {
    Player* player = Player::getInstance();
    if (player->getBuyEnergyTimes() >= configs()->getSystemConfig("buy_energy_daily_limit")) {
        showNotice("tip_buy_energy_reach_max");
    } else if (const int missing = purchase::energyPrice() - player->getCrystal(); missing > 0) {
        NormalPopup::create(Configs::getText("tip_diamond_insufficient", missing), true, false)->present();
    } else {
        // The shop sends this command too, so only the answer to this purchase is listened for.
        onReply(commands::kBuyEnergy, this, &EnergyPurchase::onBuyEnergy);
        sendCommand(commands::kBuyEnergy);
    }
}

void EnergyPurchase::onBuyEnergy(const Reply& reply) {
    // Removed at the first answer, whatever its result, to match the listener added for each
    // purchase.
    stopReplies(commands::kBuyEnergy, this);
    if (const int code = purchase::takeEnergy(reply); code != Reply::kSuccess) {
        return showUncertainRefusal(code, {{results::kNoEnergyPurchasesLeft, "tip_buy_energy_reach_max"}},
                                    Stake::kNothing);
    }
    showNotice("tip_buy_energy_success", Player::getInstance()->getFullEnergy());
}
