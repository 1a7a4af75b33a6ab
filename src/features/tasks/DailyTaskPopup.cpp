/*
 * Shows the day's tasks, adds up the points of the finished ones and lights the chests that the
 * score has reached. Entering the popup asks for the progress, and updateItems hands it to the
 * rows. Each finished row answers with an event that addScore turns into currentScore_, and only
 * then are the chests compared with their thresholds. The result is kept in claimable_, which
 * getBonus reads when a chest is tapped and onChestClaimed clears after a claim. Chests are
 * indexed from 0 inside, but getBonus counts them from 1.
 */
#include "features/tasks/DailyTaskPopup.h"

#include "core/NetManager.h"
#include "engine/events/Event.h"
#include "engine/render/ProgressTimer.h"
#include "engine/values/Values.h"
#include "features/tasks/BonusPopup.h"
#include "features/tasks/DailyTaskItem.h"
#include "features/tasks/TaskRules.h"
#include "model/notices/NewSignManager.h"
#include "model/replies/RewardReplies.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr Color kScoreColor{255, 255, 0};
constexpr Size kContentSize{268, 250};
constexpr Point kContentPosition{19, 290};
constexpr Point kTasksPosition{0, 22};
constexpr Size kListSize{268, 230};
constexpr Size kCellSize{268, 65};
constexpr Point kListPosition{18, 33};
constexpr Point kScoreCentre{115, 72};
constexpr Point kBarPosition{5, 10};
constexpr Point kChestsPosition{120, 52};
constexpr float kChestSpacing = 0.11f;
// Left edges of the three score marks as shares of the bar's width: on a bar 200 wide they stand
// at 20, 80 and 150.
constexpr std::array kMarkShares{0.1f, 0.4f, 0.75f};
constexpr float kMarkY = 18;
constexpr int kShineZ = 1;
constexpr char kSparkName[] = "spark";
constexpr char kGlowName[] = "glow";
constexpr float kShineSeconds = 0.8f;

constexpr std::array<const char*, DailyTaskPopup::kChestCount> kChestNames{"copper", "silver", "gold"};

// Face 0 is the chest's first normal image and face 1 its selected one; chest 1 with face 0 gives
// "ui_daily_task_silver_box0.png".
std::string chestImage(int chest, int face) {
    return formatText("ui_daily_task_%s_box%d.png", kChestNames[chest], face);
}

}  // namespace

DailyTaskPopup* DailyTaskPopup::create() {
    return make<DailyTaskPopup>();
}

bool DailyTaskPopup::init() {
    listenAlways(events::kDisableBonusAnimation, &DailyTaskPopup::onChestClaimed);
    listenAlways(events::kCloseDailyTaskPopup, [this](Event*) { close(); });
    if (!ContentPopup::init(Configs::getText("option_daily_task"))) return false;
    buildScorePanel();
    tasksLayer_ = ui::add(this, Layer::create(), kTasksPosition);
    ui::add(this, ui::label(Configs::getText("ui_daily_task_reset_time"), 12, kScoreColor), {136, 35}, anchor::kBottom);
    ui::add(this, ui::label(Configs::getText("ui_daily_task_desc"), 12, kScoreColor), {136, 20}, anchor::kBottom);
    // addScore writes to the label and the bar, so it starts listening only after buildScorePanel
    // has made them.
    listenAlways(events::kUpdateDailyTaskProcessbar, &DailyTaskPopup::addScore);
    return true;
}

void DailyTaskPopup::buildScorePanel() {
    content_ = ui::add(this, Layer::create(), kContentPosition);
    content_->setContentSize(kContentSize);
    content_->setAnchorPoint(anchor::kTopLeft);
    ui::add(content_.get(), ui::nineSlice("ui_scale9_bg.png", {0, 0, 143, 69}, {9, 9, 135, 51}, {251, 90}), {},
            anchor::kBottomLeft);
    ui::add(content_.get(), ui::nineSlice("ui_scale9_decorate.png", {0, 0, 30, 25}, {6, 6, 18, 13}, {130, 18}),
            kScoreCentre, anchor::kCenter);
    scoreLabel_ =
        ui::add(content_.get(), ui::named(ui::label("", 14, kScoreColor), "score"), kScoreCentre, anchor::kCenter, 1);

    Sprite* barBackground = ui::add(content_.get(), TextureUtils::getSprite("ui_daily_task_process_bar_bg.png"),
                                    kBarPosition, anchor::kBottomLeft);
    bar_ = ui::add(content_.get(),
                   ProgressTimer::createBar(TextureUtils::getSprite("ui_daily_task_process_bar.png"), {0, 0}, {1, 0}),
                   kBarPosition, anchor::kBottomLeft, 3);
    ui::add(content_.get(), TextureUtils::getSprite("ui_daily_task_process_bar_border.png"), kBarPosition,
            anchor::kBottomLeft, 5);

    Menu* chests = ui::add(content_.get(), Menu::create(), kChestsPosition);
    for (int chest = 0; chest < kChestCount; ++chest) {
        // The loop index is captured by value, so each chest keeps its own number after the loop
        // has ended.
        MenuItemSprite* item = MenuItemSprite::create(TextureUtils::getSprite(chestImage(chest, 0)),
                                                      TextureUtils::getSprite(chestImage(chest, 1)),
                                                      ui::menuCallback([this, chest] { getBonus(chest + 1); }));
        chests->addChild(ui::named(item, formatText("chest%d", chest + 1)), 0, chest);
        chests_[static_cast<size_t>(chest)] = item;
    }
    // Comes after the loop because it lays out the items that the menu already holds. The gap
    // follows the bar: 22 for a bar 200 wide.
    chests->alignItemsHorizontally(kChestSpacing * barBackground->getWidth());

    const std::array<int, kChestCount> marks{30, 60, 100};
    for (size_t i = 0; i < marks.size(); ++i) {
        ui::add(barBackground, TextureUtils::getSprite("ui_daily_task_score%d.png", marks[i]),
                {kMarkShares[i] * barBackground->getWidth(), kMarkY}, anchor::kBottomLeft);
    }
    showScore();
}

void DailyTaskPopup::onEnter() {
    ContentPopup::onEnter();
    sendCommand(commands::kLoadDailyTask);
    onReply(commands::kLoadDailyTask, this, &DailyTaskPopup::updateItems);
}

// The home page's badge follows the chests that were claimed.
void DailyTaskPopup::onExit() {
    ContentPopup::onExit();
    NewSignManager::getInstance()->update();
}

void DailyTaskPopup::updateItems(const Reply& reply) {
    stopReplies(commands::kLoadDailyTask, this);
    // The rows are built once, with the first reply, and reused later. A missing table leaves an
    // empty array, not null, so the loops below need no check of their own.
    if (!tasks_) {
        tasks_ = Array::create();
        if (const ConfigTable* rows = configs()->getConfigByKey("daily_task")) {
            for (ConfigRow* row : rows->items<ConfigRow>()) tasks_->add(DailyTaskItem::create(row));
        }
    }
    const DailyTasksReply list = DailyTasksReply::read(reply);
    const int code = list.code;
    if (code == Reply::kNetworkFailure) {
        NetManager::handleErrorMessage(code);
        return;
    }
    if (code != Reply::kSuccess) {
        showTip("ui_fail_to_load_data");
        return;
    }
    // Matches by task id, not by position. Progress for an id that the table lacks is passed over,
    // and a row that the reply does not name keeps its earlier value.
    for (const DailyTasksReply::Progress& progress : list.tasks) {
        for (DailyTaskItem* task : tasks_->items<DailyTaskItem>()) {
            if (task->get_mid() != progress.task) continue;
            // Capped so that the text never runs past the goal: 12 done of 10 is shown as 10.
            task->set_current_process(std::min(task->get_total_process(), progress.done));
            task->updateItem();
            break;
        }
    }
    // The loop above must be finished by now: updateItem raises currentScore_ through its event,
    // and the chests below are judged by that score.
    showScore();

    const int claimedMask = list.claimedMask;
    for (int chest = 0; chest < kChestCount; ++chest) {
        MenuItemSprite* item = chests_[static_cast<size_t>(chest)];
        // Every chest starts from a clean state, as a second reply would otherwise lay another
        // spark and glow over the first.
        removeShine(item);
        claimable_[static_cast<size_t>(chest)] = false;
        // A chest out of reach keeps its image and stays unclaimable, whatever the mask says.
        if (currentScore_ < task_rules::kChestThresholds[static_cast<size_t>(chest)]) continue;
        // One bit for each chest, the lowest for copper: a mask of 5 means that copper and gold
        // are claimed and silver is not.
        if (claimedMask & (1 << chest)) {
            item->setEnabled(false);
            item->setNormalImage(TextureUtils::getSprite(chestImage(chest, 0)));
            // A disabled item shows its disabled image, or else its normal one, never its selected one: a claimed
            // chest would look like one never reached.
            item->setDisabledImage(TextureUtils::getSprite(chestImage(chest, 1)));
        } else {
            addShine(item);
            claimable_[static_cast<size_t>(chest)] = true;
            // The selected image is already face 1, so the chest now looks the same whether it is
            // drawn as normal or as selected.
            item->setNormalImage(TextureUtils::getSprite(chestImage(chest, 1)));
        }
        item->selected();
    }
    showTasks();
}

// list_ holds its own reference, so the list survives being taken off the layer and is added again
// below.
void DailyTaskPopup::showTasks() {
    tasksLayer_->removeAllChildren();
    if (!tasks_) return;
    if (!list_) {
        list_ = PageView::create(kListSize, kCellSize);
        list_->setColumns(1);
        list_->setIsSinglePage(true);
        list_->hidePageNum();
        list_->hideScrollBar();
        ui::at(list_.get(), kListPosition);
    }
    list_->setItems(tasks_);
    // One column with as many rows as there are tasks puts the whole list on a single page.
    list_->setRows(tasks_->count());
    list_->setWithAnimation(true);
    list_->show(0, true);
    tasksLayer_->addChild(list_);
}

void DailyTaskPopup::addScore(Event* event) {
    // Stops at the total: 90 points and another 20 give 100, not 110.
    currentScore_ = std::min(currentScore_ + event->getInteger(), totalScore_);
    showScore();
}

void DailyTaskPopup::showScore() {
    scoreLabel_->setString(Configs::getText("ui_daily_task_content_process", currentScore_, totalScore_));
    // The division is done in whole numbers before the cast, so 10 of 30 fills 33 percent. A total
    // of 0 gives an empty bar instead of a division by zero.
    bar_->setPercentage(totalScore_ > 0 ? static_cast<float>(currentScore_ * 100 / totalScore_) : 0);
}

// The event's number is an index from 0, so 0 to 2 are taken and others are ignored. Clearing
// claimable_ makes the next getBonus open its popup disabled.
void DailyTaskPopup::onChestClaimed(Event* event) {
    const int chest = event->getInteger();
    if (chest < 0 || chest >= kChestCount) return;
    MenuItemSprite* item = chests_[static_cast<size_t>(chest)];
    removeShine(item);
    item->selected();
    claimable_[static_cast<size_t>(chest)] = false;
}

// Both sprites are named because removeShine finds them by name alone.
void DailyTaskPopup::addShine(MenuItem* chest) {
    Sprite* spark =
        ui::add(chest, ui::named(TextureUtils::getSprite("ui_daily_task_spark.png"), kSparkName), {25, 20}, kShineZ);
    spark->runAction(act::repeatForever(act::sequence(act::fadeTo(kShineSeconds, 255), act::fadeTo(kShineSeconds, 0))));
    Sprite* glow =
        ui::add(chest, ui::named(TextureUtils::getSprite("ui_daily_task_effect.png"), kGlowName), {30, 17}, kShineZ);
    // Turns one way while growing and back while shrinking. Both halves last 0.8 seconds like
    // those of the spark, so the two effects stay in step.
    glow->runAction(act::repeatForever(
        act::sequence(act::spawn(act::rotateTo(kShineSeconds, 50), act::scaleTo(kShineSeconds, 1.1f)),
                      act::spawn(act::rotateTo(kShineSeconds, -50), act::scaleTo(kShineSeconds, 0.3f)))));
}

void DailyTaskPopup::removeShine(MenuItem* chest) {
    chest->removeChildByName(kSparkName);
    chest->removeChildByName(kGlowName);
}

void DailyTaskPopup::getBonus(int chest) {
    BonusPopup* popup = BonusPopup::create(Configs::getText("ui_daily_task_bonus"), chest);
    if (!popup) return;
    // A chest number of 0 wraps round to the largest size_t here, so the bounds check below
    // rejects it just as it does 4.
    const auto index = static_cast<size_t>(chest - 1);
    // The popup opens for a chest that cannot be claimed too, but then it is disabled.
    popup->setEnabled(index < claimable_.size() && claimable_[index]);
    ask(popup);
}
