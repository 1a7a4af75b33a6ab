#pragma once

#include <array>
#include <cstdint>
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
        /// The chest's reward cards, on one spot; the first of them carries the chest's state.
        RefPtr<Node> cards;
        RefPtr<Label> thresholdLabel;
    };
    /// A chapter of a dungeon type.
    struct Shown {
        int type = 0;
        int chapter = 0;
        bool operator==(const Shown&) const = default;
    };
    /// The claim status asked for: the status reply carries only a mask, so one is on its way at a time, and it is
    /// applied only to the chapter that asked, while nothing newer has changed what it answers.
    struct StatusAsked {
        Shown chapter;
        int64_t sentAt = 0;
    };
    static constexpr int kChestCount = 3;

    void buildChest(int number, Menu* menu);
    /// Chests are numbered from 1; null for any other number.
    Chest* chest(int number);
    void setTotal(int stars);
    static void setState(Chest& chest, State state);
    void askStatus();
    void onLoadRewardStatus(const Reply& reply);
    void onGetReward(const Reply& reply);

    int type_ = 0;
    int chapter_ = 0;
    std::optional<StatusAsked> statusAsked_;
    /// What is shown changed after the status on its way was asked for: that answer is dropped, and the status asked
    /// again.
    bool askAgain_ = false;
    std::optional<Shown> claimAsked_;
    int total_ = 0;
    RefPtr<Label> totalLabel_;
    std::array<Chest, kChestCount> chests_;
};
