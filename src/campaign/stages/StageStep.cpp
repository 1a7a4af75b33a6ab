/*
 * Ties the stage list, the chapter band and the information panel to one shared screen, which
 * holds the type, chapter and stage they work from. Opening and switching tabs both lead to
 * showStageTable(), which rebuilds the list from the screen. A choice in the list comes back to
 * selectStage(), which schedules showStageInfo(), and the panel's buttons start a fight, a sweep
 * or a reset. The latter two report to updateAttempts(). hideStageInfo() undoes a selection, and
 * must run before the list is replaced or leaves.
 */
#include "campaign/stages/StageStep.h"

#include <utility>

#include "campaign/DungeonContent.h"
#include "campaign/Notices.h"
#include "campaign/SpecialCountdown.h"
#include "campaign/chapter/Slides.h"
#include "campaign/stages/ChapterBand.h"
#include "campaign/stages/EliteReset.h"
#include "campaign/stages/StageInfoPanel.h"
#include "campaign/stages/StageItem.h"
#include "campaign/stages/StageSweep.h"
#include "campaign/stages/StageTableView.h"
#include "core/TextConfigs.h"
#include "model/Player.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

constexpr Point kOutside{320, 116};
/// Within the stage layer, so that it slides with the list.
constexpr Point kInfoPosition{30, 19};
constexpr int kInfoZ = 10;
/// The card reaches the top of the list first.
constexpr float kInfoDelay = 0.1f;
constexpr Color kWaitingColor{255, 223, 5};

enum Tab { kNormalTab, kEliteTab };

MenuItem* tab(const char* key, Tab tag, Point position, Handler handler) {
    MenuItem* item = TextureUtils::getMenuItemWithCaption(Configs::getText(key));
    item->setCallback(ui::menuCallback(std::move(handler)));
    return ui::at(ui::tagged(item, tag), position);
}

bool tutorialWaitsForList() {
    using enum guide::Phase;
    for (const guide::Phase phase : {kFirstStage, kSecondStage, kFourthStage, kStarChest, kLastStage}) {
        if (guide::inPhase(phase)) return true;
    }
    return false;
}

}  // namespace

StageStep* StageStep::create(DungeonContent& screen) {
    return construct<StageStep>(screen);
}

StageStep::StageStep(DungeonContent& screen)
    : ChapterStep(screen),
      band_(construct<ChapterBand>(screen)),
      sweep_(construct<StageSweep>(Handler{this, &StageStep::updateAttempts})),
      eliteReset_(construct<EliteReset>(Handler{this, &StageStep::updateAttempts})) {
    addChild(band_);
    buildStageLayer();
}

StageStep::~StageStep() = default;

void StageStep::buildStageLayer() {
    stageLayer_ = ui::add(this, ui::group({191, 330}), kOutside);
    ui::add(stageLayer_, ui::sprite("ui_dungeon_right_bg.jpg"), {98.5, 310}, anchor::kTop);
    ui::add(stageLayer_, ui::sprite("ui_dungeon_right_border.png"), {83.5, 315}, anchor::kTop, 2);
    chapterNameLabel_ = ui::add(stageLayer_, ui::label("", 13), {95.5, 306}, anchor::kTop, 3);
    ui::add(stageLayer_, ui::panel(ui::Panel::kAlpha, {155, 255}), {100.5, 25}, anchor::kBottom);
    switchMenu_ = ui::add(stageLayer_,
                          ui::menu(tab("ui_dungeon_normal", kNormalTab, {60, 0}, {this, &StageStep::switchNormal}),
                                   tab("ui_dungeon_elite", kEliteTab, {146, 0}, {this, &StageStep::switchElite})),
                          {0, 263});
    // Chapter 1 is only a start: updateChapterInfo() sets the real one, and shows the countdown
    // for special chapters alone.
    countdown_ = ui::add(stageLayer_, make<SpecialCountdown>(1, kWaitingColor), {98.5, 40}, 3);
}

// Coming and going

void StageStep::open() {
    // The band chooses its face on this event, not in its constructor.
    dispatch(events::kUpdateStarBonus);
    show();
}

void StageStep::show() {
    if (!beginShowing()) return;
    if (screen_.preselect && screen_.preselect->type == kDungeonElite) {
        switchElite();
        // Refused: the normal list is shown instead, and the elite stage's number means nothing there.
        screen_.preselect.reset();
    }
    // A successful switch to elite has already built the list through switchTo(), so it is built
    // here only while the layer is still busy.
    if (screen_.layerBusy) showStageTable();

    slides::from(stageLayer_, kOutside, slides::stepIn({-125, 0}, {-55, 0}));
    slides::from(band_, {320, -5}, slides::stepIn({0, 95}, {0, 30}));
}

bool StageStep::hide() {
    if (!beginHiding()) return false;
    hideStageInfo();
    // A switch while the list leaves would rebuild it, and on the way to a fight change the kind of stage it asks for.
    switchMenu_->setEnabled(false);
    // The way out is measured from where the layer is now, so hiding it during its slide in causes
    // no jump. From (200, 116) the way is (120, 0).
    const Point here = stageLayer_->getPosition();
    slides::from(stageLayer_, here, slides::stepOut(kOutside - here));
    // The band stays while the chapter's picture fades, and goes with the step.
    return true;
}

void StageStep::detach() {
    // A stage selected just before may still have its panel scheduled, so this is cancelled before
    // the base class detaches the step.
    hideStageInfo();
    ChapterStep::detach();
}

// The list

void StageStep::switchNormal() {
    if (screen_.dungeonType != kDungeonNormal) switchTo(kDungeonNormal);
}

void StageStep::switchElite() {
    if (guide::inFeatureGuide(guide::FeatureGuide::kElite)) guide::playFeatureStep(guide::chapterGuide::kEliteSwitched);
    if (screen_.dungeonType == kDungeonElite) return;
    const int level = configs()->getSystemConfig("function_elite_level");
    if (Player::getInstance()->getLevel() < level) return showNotice("ui_unlock_elite_stage", level);
    // With elite stages open up to chapter 3, chapter 4 is refused even when the level is high
    // enough.
    if (screen_.chapter > stages::furthestOpen(kDungeonElite).chapter) return showNotice("ui_stage_locked");
    switchTo(kDungeonElite);
}

void StageStep::switchTo(int type) {
    // Set first, because the list and the band, which answers the event below, both take the type
    // from the screen.
    screen_.dungeonType = type;
    showStageTable();
    dispatch(events::kUpdateStarBonus);
}

void StageStep::updateChapterInfo() {
    const int type = screen_.dungeonType;
    const int chapter = screen_.chapter;
    const bool special = type == kDungeonSpecial;
    const std::string name = TextConfigs::getDungeonChapterName(type, chapter);
    std::string description = TextConfigs::getDungeonChapterDesc(type, chapter);
    if (special) {
        description += "\n" + SpecialTime::of(chapter).announcement();
        countdown_->setChapter(chapter);
    }
    chapterNameLabel_->setString(special ? name : formatText("%d-%s", chapter, name));
    band_->setDescription(description);
    countdown_->setVisible(special);
    switchMenu_->setVisible(!special);
    ui::highlightTab(switchMenu_, type == kDungeonElite ? kEliteTab : kNormalTab);
}

void StageStep::showStageTable() {
    // Drops the selected card and the scheduled panel, which belong to the list about to be
    // removed.
    hideStageInfo();
    updateChapterInfo();
    finishShowing();
    switchMenu_->setEnabled(true);

    stageLayer_->removeChild(stageTable_);
    stageTable_ = ui::add(stageLayer_, StageTableView::create(screen_.dungeonType, screen_.chapter), {20.5, 30});
    // Registered before the preselected stage is chosen below, so that the choice can reach
    // selectStage().
    stageTable_->registerItemSelectHandler({this, &StageStep::selectStage});
    if (tutorialWaitsForList()) guide::playStep(guide::campaign::kStageList);
    // Taken out of the screen as it is used, so that the next rebuild, for instance by a tab, does
    // not select it again.
    if (const auto wanted = std::exchange(screen_.preselect, std::nullopt)) stageTable_->selectStage(wanted->stage);
}

// The selected stage

void StageStep::selectStage(StageItem* item) {
    if (screen_.layerBusy) return;
    if (!item) {
        hideStageInfo();
        return stageTable_->moveBack();
    }
    const int type = screen_.dungeonType;
    // With 3-4 the furthest open, 3-5 is refused. Special stages are not played in order and skip
    // the test.
    if (type != kDungeonSpecial && StagePlace{screen_.chapter, item->getStage()} > stages::furthestOpen(type)) {
        return showNotice("tip_stage_locked");
    }
    selectedStageItem_ = item;
    // Stored now because showStageInfo() reads the stage from the screen after the delay.
    screen_.stage = item->getStage();
    stageTable_->moveToStage(screen_.stage);
    scheduleOnce(&StageStep::showStageInfo, kInfoDelay);
}

bool StageStep::deselectStage() {
    if (!stageInfoLayer_) return false;
    stageTable_->selectStage(selectedStageItem_->getStage());
    return true;
}

void StageStep::showStageInfo() {
    // Sweep and reset keep this copy of the id, so they act on the stage that the panel was opened
    // for, even if the screen moves on.
    const StageId id = screen_.currentStage();
    const StageInfoPanel::Actions actions{
        .fight = [this] { screen_.fight(); },
        .sweep = [this, id] { sweep_->sweep(this, id); },
        .reset = [this, id] { eliteReset_->refreshStageTimesDialog(this, id); },
    };
    stageInfoLayer_ = ui::add(stageLayer_, make<StageInfoPanel>(id, actions), kInfoPosition, kInfoZ);
    if (guide::guiding) guide::playStep(guide::kStageInfoShown);
    if (guide::featureGuiding) guide::playFeatureStep(guide::kStageInfoShown);
}

void StageStep::hideStageInfo() {
    // The panel comes 0.1 seconds after the selection; without this it could open for a stage no
    // longer selected.
    unschedule(&StageStep::showStageInfo);
    stageLayer_->removeChild(stageInfoLayer_);
    stageInfoLayer_ = nullptr;
    selectedStageItem_ = nullptr;
}

void StageStep::updateAttempts() {
    // A reply can arrive after the selection is closed, when both are null. During the short delay
    // before the panel opens, only the card is there to update.
    if (selectedStageItem_) selectedStageItem_->updateLeftTimes();
    if (stageInfoLayer_) stageInfoLayer_->updateButtonState();
}
