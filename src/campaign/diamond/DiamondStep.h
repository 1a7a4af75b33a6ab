#pragma once

#include "campaign/chapter/ChallengeStep.h"
#include "campaign/diamond/WantedPoster.h"
#include "ui/buttons/FixedButton.h"

class Reply;
struct DiamondHuntReply;

/// The diamond stages, as the campaign's second step: a hunt for one wanted boss at a time, with a cool-down after
/// each challenge and a few challenges a day. The server decides all of it, so the step opens with its reply.
class DiamondStep : public ChallengeStep {
public:
    using ChallengeStep::ChallengeStep;
    static DiamondStep* create(DungeonContent& screen);
    bool init();

    void open() override;
    void show() override;
    bool hide() override;

private:
    enum class RefreshMode { kFree, kPaid, kReset };

    void addBottomLayer();
    void addNotices();
    void slideIn();
    void offerWayBack();

    void onLoadDiamond(const Reply& reply);
    void refreshDiamond();
    void onRefreshDiamond(const Reply& reply);
    /// Keeps the account's share of the fields that both replies have.
    void storeRecord(const DiamondHuntReply& hunt);
    /// Stores and shows the fields that both replies have.
    void showRecord(const DiamondHuntReply& hunt, bool coolingDown);
    void setCoolingDown(bool coolingDown);
    /// Three challenges used. The record's answer puts the panel in the boss's place; a refresh's only over it.
    void showDayFinished(bool replacingTheBoss);
    void remainingTimer();

    int refreshPrice() const;
    void updateRefreshButton(RefreshMode mode);

    RefPtr<WantedPoster> poster_;
    RefPtr<Node> bottomLayer_;
    RefPtr<Node> cooldownPanel_;
    RefPtr<Node> finishedPanel_;
    RefPtr<Label> attemptsLabel_;
    RefPtr<Label> countdownLabel_;
    RefPtr<FixedButton> arrestButton_;
    RefPtr<FixedButton> refreshButton_;
    RefPtr<Node> refreshCaption_;
    RefreshMode refreshMode_ = RefreshMode::kFree;
    int cooldownSeconds_ = 0;
};
