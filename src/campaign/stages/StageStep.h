#pragma once

#include "campaign/chapter/ChapterStep.h"

class ChapterBand;
class EliteReset;
class SpecialCountdown;
class StageInfoPanel;
class StageItem;
class StageSweep;
class StageTableView;

/// The second step of a normal, elite or special chapter: its stage list with the normal and elite tabs on the right,
/// the information of the selected stage, and the band with the star chests below.
class StageStep : public ChapterStep {
public:
    static StageStep* create(DungeonContent& screen);
    explicit StageStep(DungeonContent& screen);
    ~StageStep() override;

    void open() override;
    void show() override;
    bool hide() override;
    void detach() override;

    /// Closes the stage information; false when none is open.
    bool deselectStage();

private:
    void buildStageLayer();
    void switchNormal();
    void switchElite();
    void switchTo(int type);
    void updateChapterInfo();
    void showStageTable();

    void selectStage(StageItem* item);
    void showStageInfo();
    void hideStageInfo();
    void updateAttempts();

    RefPtr<Node> stageLayer_;
    RefPtr<Label> chapterNameLabel_;
    RefPtr<Menu> switchMenu_;
    RefPtr<SpecialCountdown> countdown_;
    RefPtr<StageTableView> stageTable_;
    RefPtr<StageItem> selectedStageItem_;
    RefPtr<StageInfoPanel> stageInfoLayer_;
    RefPtr<ChapterBand> band_;
    RefPtr<StageSweep> sweep_;
    RefPtr<EliteReset> eliteReset_;
};
