#include "roster/souls/SoulMerge.h"

#include "core/NetManager.h"
#include "model/Player.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/bag/Soul.h"
#include "roster/souls/MergeContent.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

namespace soul_merge {

bool isReady(const Soul* soul) {
    return soul && soul->getAmount() >= soul->getSynthAmount();
}

int missing(const Soul* soul) {
    return soul->getSynthAmount() - soul->getAmount();
}

void offer(Node* asker, const Soul* soul, Handler onConfirmed) {
    const int price = soul->getSynthPrice();
    if (Player::getInstance()->getGold() < price) return showTip("tip_gold_insufficient");
    ContentView::askFrom(asker, Configs::getText("tip_merge", price), std::move(onConfirmed));
}

void apply(Soul* soul, int gold) {
    // The card shows the souls left; the bag's count is the model's.
    soul->setAmount(soul->getAmount() - soul->getSynthAmount());
    account::mergeSouls(soul->getMid(), soul->getSynthAmount(), soul->getSoulType() == Soul::kHeroSoul, gold);
}

// No refusal is told apart: the souls are in the bag, and the unit joins the roster.
void showFailure(int code) {
    outcome::settleUnknown(code, {}, Stake::kRoster | Stake::kBag);
}

void present(Node* parent, Soul* soul) {
    MergeContent* presentation = MergeContent::create();
    presentation->merge(soul);
    parent->addChild(presentation, kPresentationZ);
}

}  // namespace soul_merge
