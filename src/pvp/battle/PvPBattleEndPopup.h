#pragma once

#include "ui/popup/ContentPopup.h"

class Reply;
struct PvPLotteryReply;

/// The result of a castle battle. An emblem plays, a tap brings the result: a win shows the honour, the new rank or
/// the loot, and three cards of which the player draws one before the popup may close; a loss shows the honour and
/// leads on to what would help. Closing it leaves the battle.
class PvPBattleEndPopup : public ContentPopup {
public:
    /// A successful "pvplottery" reply has at least this many fields, its code included.
    static constexpr int kCards = 3;

    static PvPBattleEndPopup* create();
    bool init();

    /// Takes the result that PvPBattleScene makes: every value an Integer. Call it before the popup is shown.
    void setData(Ref* result) override;
    /// 1 for a battle lost to the clock, and anything else for one lost by the hero's fall.
    void setLoseType(int type) { loseType_ = type; }

    /// A card was tapped.
    void doLottery(Node* card);
    void onLottery(const Reply& reply);
    void buttonClose();

    void onEnter() override;
    bool onTouchBegan(Touch*) override { return true; }
    void onTouchEnded(Touch* touch) override;

private:
    void buildWin(const Dictionary& result);
    void buildLoss(const Dictionary& result);
    void showGoOn();
    void show();
    void turnCards(const PvPLotteryReply& lottery);
    void onAdvice(Node* button);
    void exitBattleScene();

    int loseType_ = 0;
    int battleType_ = 0;
    bool won_ = false;
    bool shown_ = false;
    bool closeAllowed_ = true;
    RefPtr<Node> intro_;
};
