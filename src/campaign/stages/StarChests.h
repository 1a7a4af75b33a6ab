#pragma once

#include <array>
#include <optional>

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

class Reply;

/// A chapter's star total and its three chests, each of which can be claimed once the total has reached its threshold.
class StarChests : public Node {
public:
    bool init();
    /// Shows the chapter's chests shut, and asks the server which have been claimed.
    void showChapter(int type, int chapter);

private:
    enum class State { kShut, kAvailable, kClaimed };
    struct Chest {
        /// None when the chapter has no such chest.
        std::optional<int> threshold;
        RefPtr<MenuItem> button;
        RefPtr<Node> cards;
        RefPtr<Node> claimedMark;
        RefPtr<Label> thresholdLabel;
    };
    static constexpr int kChestCount = 3;

    void buildChest(int number, Menu* menu);
    /// Chests are numbered from 1; null for any other number.
    Chest* chest(int number);
    void setTotal(int stars);
    static void setState(Chest& chest, State state);
    void onLoadRewardStatus(const Reply& reply);
    void onGetReward(const Reply& reply);

    int type_ = 0;
    int chapter_ = 0;
    int total_ = 0;
    RefPtr<Label> totalLabel_;
    std::array<Chest, kChestCount> chests_;
};
