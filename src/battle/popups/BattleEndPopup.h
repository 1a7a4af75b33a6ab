#pragma once

#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/popups/GainCounter.h"
#include "battle/popups/LevelUpPanel.h"
#include "ui/popup/ContentPopup.h"

class PageView;
struct BattleEndReply;

/// The result of a campaign battle or a sweep. It writes the reply's totals into the account, counts gold and
/// experience up, and leads on to the level-up, a newly unlocked feature, a friend request and the secret merchant.
class BattleEndPopup : public ContentPopup {
public:
    static constexpr int kNoFeature = -1;

    static BattleEndPopup* create();
    bool init();

    /// A sweep has no story, records no clear and closes no battle. Call this before `setData`.
    void setSweepMode(bool sweep = true) { sweep_ = sweep; }
    /// `result` holds "result", "ret" (the reply's fields), "chapter", "stage", "dungeonType", "star" and perhaps
    /// "assistUid" and "assistNickname". A reply that is too short changes nothing, and false is returned.
    bool setData(Dictionary* result, const std::vector<struct_gain>& gains);
    using ContentPopup::setData;
    /// Reveals the result, or first tells the stage's story, which then calls this again.
    void show();
    void showGoOn();

    void buttonClose();
    void closelevelup();
    /// The index of the feature that the level-up has unlocked, or kNoFeature.
    int checkFuncLevel() const;
    static void showFunc(int index);
    void exitBattleScene();

    void onEnter() override;
    bool onTouchBegan(Touch*) override { return true; }
    void onTouchEnded(Touch* touch) override;

private:
    void applyReply(const BattleEndReply& reply, const std::vector<struct_gain>& gains);
    void fillRewards(const std::vector<struct_gain>& gains);
    bool tellStory();
    void showStars();
    void updateData();
    void showCount();
    void showLevelUp();
    void onLoseBtnClicked(Node* button);
    void closeHandler();
    void askToBefriend();
    void sendRequestToAssistant();
    void leave();
    void guideQuit();

    RefPtr<PageView> rewards_;
    int dungeonType_ = 0;
    int chapter_ = 0;
    int stage_ = 0;
    int stars_ = 0;
    bool won_ = false;
    bool sweep_ = false;
    bool secretMerchant_ = false;
    std::string assistUid_;
    std::string assistNickname_;

    PlayerLimits before_;
    GainCounter counter_;
    bool revealed_ = false;
    bool levelUpPending_ = false;
    bool levelUpShowing_ = false;
    bool countingDone_ = false;
};
