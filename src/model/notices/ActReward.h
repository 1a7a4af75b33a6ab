#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/values/Array.h"

/// One section of an activity: what it takes, what it pays, and whether it has been claimed.
class ActReward : public Ref {
public:
    /// The rewards are written as "([4,0,100],[5,0,20])".
    ActReward(const std::string& rewardText, int sectionId, int sectionLevel, int situation);
    static ActReward* create(String* rewardText, int sectionId, int sectionLevel, int situation, int type);

    /// The activity's id.
    PROPERTY(int, Type, type_, 0);
    PROPERTY(int, SectionID, sectionId_, 0);
    PROPERTY(int, SectionLevel, sectionLevel_, 0);
    /// The claim state.
    PROPERTY(int, Situation, situation_, 0);
    /// Reward strings.
    PROPERTY(RefPtr<Array>, Rewards, rewards_);
    PROPERTY(int, Level, level_, 0);
};
