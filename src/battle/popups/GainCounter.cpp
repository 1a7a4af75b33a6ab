#include "battle/popups/GainCounter.h"

#include <algorithm>

#include "model/Player.h"

GainCounter::Count GainCounter::Count::of(int gain) {
    constexpr int kSteps = 49;
    const int left = std::max(gain, 0);
    return {.left = left, .step = std::max((left + kSteps - 1) / kSteps, 1)};
}

int GainCounter::Count::advance() {
    const int counted = std::min(step, left);
    left -= counted;
    shown += counted;
    return counted;
}

void GainCounter::start(int newLevel, int newExp, int newGold) {
    Player* player = Player::getInstance();
    const int oldLevel = player->getLevel();
    int expGain = newExp - player->getExp();
    // Only the player knows what each level takes. A level beyond the table is ignored, which ends the loop.
    for (int level = oldLevel; level < newLevel && player->getLevel() == level; player->setLevel(++level)) {
        expGain += player->getFullExp();
    }
    player->setLevel(oldLevel);
    if (expGain < 0) player->setExp(newExp);

    gold_ = Count::of(newGold - player->getGold());
    exp_ = Count::of(expGain);
}

void GainCounter::step() {
    gold_.advance();
    addExp(exp_.advance());
}

void GainCounter::finish() {
    if (isDone()) return;
    gold_.step = gold_.left;
    exp_.step = exp_.left;
    step();
}

void GainCounter::addExp(int amount) {
    Player* player = Player::getInstance();
    player->setExp(player->getExp() + amount);
    while (player->getExp() >= player->getFullExp()) {
        const int level = player->getLevel();
        const int full = player->getFullExp();
        if (full > 0) player->setLevel(level + 1);
        if (player->getLevel() == level) {
            exp_.left = 0;
            player->setExp(0);
            return;
        }
        player->setExp(player->getExp() - full);
    }
}
