#pragma once

#include <vector>

#include "ui/Handler.h"

class Soul;

/// What the soul screens and the cards of the book share about turning souls into their unit.
namespace soul_merge {

/// Over the screen that made the merge.
inline constexpr int kPresentationZ = 200;

/// Whether the souls make at least one unit.
bool isReady(const Soul* soul);
/// Asks the player to confirm the price, as a question of the asker's screen, or says that the gold is short.
void offer(Node* asker, const Soul* soul, Handler onConfirmed);
/// Books a merge that the server has made: the gold total, the souls spent, and a roster that must be loaded again,
/// because the reply does not carry the new unit.
void apply(Soul* soul, int gold);
void showFailure(int code);
/// Adds the presentation of the new unit to the node.
void present(Node* parent, Soul* soul);

/// How far the souls are from a merge; below 0 when there are more than one merge takes.
int missing(const Soul* soul);

/// Puts the souls nearest to a merge first. For each place in turn, every later card that misses strictly fewer
/// souls than the one now there is swapped in, so cards that miss as many may change places.
template <class Card, class Missing>
void sortSoulItems(std::vector<Card>& cards, Missing missingOf) {
    for (size_t i = 0; i < cards.size(); ++i) {
        for (size_t j = i + 1; j < cards.size(); ++j) {
            if (missingOf(cards[j]) < missingOf(cards[i])) std::swap(cards[i], cards[j]);
        }
    }
}

}  // namespace soul_merge
