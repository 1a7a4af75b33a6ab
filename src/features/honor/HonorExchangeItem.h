#pragma once

#include <string>

#include "model/bag/Reward.h"
#include "ui/list/PageViewItem.h"

namespace engine {
class Dictionary;
}
using ConfigRow = engine::Dictionary;
class Reply;
class VLUIView;

/// One offer of the honour exchange: the reward, its price in honour, a level shown as a requirement, and how many
/// exchanges are left today or in all.
class HonorExchangeItem : public PageViewItem {
public:
    static HonorExchangeItem* create(ConfigRow* row);
    bool init(ConfigRow* row);

    /// A total limit, when there is one, holds over the daily one.
    static int remaining(int dailyLimit, int totalLimit, int dailyUsed, int totalUsed);

    void showHero();
    void showSoldier();
    void showItem();
    void showGear();
    void showInfo();
    void chooseExchange();
    void exchange();
    void cancelExchange() {}
    void onExchange(const Reply& reply);

    bool onSelect(Touch* /*touch*/) override { return false; }
    int getOfferIndex() const { return index_; }

private:
    void readReward(const std::string& text);
    void showRewardCard();
    void showReward(Node* avatar, const std::string& name, Color color, const std::string& description);
    void showRemaining();

    int index_ = -1;
    int dailyLimit_ = 0;
    int totalLimit_ = 0;
    int dailyUsed_ = 0;
    int totalUsed_ = 0;
    int honorPrice_ = 0;
    int levelRequired_ = 0;
    /// For a hero or soldier, the amount is the level.
    Reward reward_;
    std::string rewardName_;
    RefPtr<VLUIView> view_;
};
