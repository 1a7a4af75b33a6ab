/*
 * Builds an activity section whose rewards are kept as separate strings, such as "4,0,100", still
 * to be parsed by whoever reads them.
 */
#include "model/notices/ActReward.h"

#include "engine/values/String.h"
#include "model/bag/Reward.h"

ActReward::ActReward(const std::string& rewardText, int sectionId, int sectionLevel, int situation)
    : sectionId_(sectionId),
      sectionLevel_(sectionLevel),
      situation_(situation),
      rewards_(Array::createFromTexts(Reward::splitList(rewardText))) {}

ActReward* ActReward::create(String* rewardText, int sectionId, int sectionLevel, int situation, int type) {
    auto* section = construct<ActReward>(engine::textOf(rewardText), sectionId, sectionLevel, situation);
    // The constructor does not take the type, so it is set afterwards.
    section->setType(type);
    return section;
}
