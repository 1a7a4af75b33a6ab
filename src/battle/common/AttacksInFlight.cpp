#include "battle/common/AttacksInFlight.h"

#include "battle/attack/Attack.h"

void AttacksInFlight::add(Attack* attack, Node* layer) {
    if (!attack) return;
    attacks_.emplace_back(attack);
    layer->addChild(attack->getSprite());
}

// An attack runs a script, which may do anything to the battle, so the loop is over a copy.
void AttacksInFlight::step(Array* targets, bool bossExists, int bossIndex) {
    for (const RefPtr<Attack>& attack : std::vector(attacks_)) {
        if (!attack->stopped()) {
            attack->attack(targets, bossExists, bossIndex);
            continue;
        }
        if (Sprite* sprite = attack->getSprite()) sprite->removeFromParent();
        std::erase(attacks_, attack);
    }
}

void AttacksInFlight::pause(bool paused) {
    for (Attack* attack : attacks_) attack->pause(paused);
}
