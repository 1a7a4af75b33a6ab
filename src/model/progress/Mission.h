#pragma once

#include <cstdint>
#include <string>

#include "core/EngineTypes.h"
#include "engine/values/Dictionary.h"

/// One mission and the player's progress on it.
class Mission : public Ref {
public:
    /// From "id,type,subType,record,accomplished".
    explicit Mission(const std::string& text);
    static Mission* create(const std::string& text) { return engine::construct<Mission>(text); }

    PROPERTY(int64_t, Id, id_, 0);
    PROPERTY(int, Type, type_, 0);
    PROPERTY(int, SubType, subType_, 0);
    /// The progress.
    PROPERTY(int, Record, record_, 0);
    PROPERTY(bool, Accomplished, accomplished_, false);
    /// The goal; -1 for a mission that the table lacks.
    PROPERTY(int, Param, param_, -1);
    /// "type", "mid", "param1" and "param2"; null for a mission that the table lacks.
    PROPERTY(RefPtr<Dictionary>, Reward, reward_);
    PROPERTY(int, RewardType, rewardType_, 0);
    PROPERTY(int, Order, order_, 0);
    PROPERTY(bool, ShowProgress, showProgress_, false);
};
