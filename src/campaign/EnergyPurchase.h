#pragma once

#include "core/EngineTypes.h"

class Reply;

/// Fills the player's energy for diamonds, a few times a day and dearer each time.
class EnergyPurchase : public Ref {
public:
    /// Says that the energy is short, and asks whether to buy, as a question of the asker's screen.
    void offer(Node* asker);

private:
    void buyEnergy();
    void onBuyEnergy(const Reply& reply);
};
