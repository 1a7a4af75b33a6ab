/*
 * Prepares the last choices before a battle. loadAssistants leads to onLoadAssistant, either
 * through a server reply or at once with two built-in heroes; that hides the second step, updates
 * the list and, after the slide, calls showConfirmLayer. Once the assistants' panel has arrived,
 * initAssistant clears confirmBusy and selects the first card. Going back slides everything out
 * and asks for the second step again. confirmBusy guards both directions.
 */
#include "campaign/confirm/ConfirmStep.h"

#include "campaign/DungeonContent.h"
#include "campaign/chapter/ChapterLayer.h"
#include "campaign/chapter/ChapterStep.h"
#include "campaign/chapter/Slides.h"
#include "campaign/confirm/AssistItem.h"
#include "campaign/confirm/AssistTableView.h"
#include "model/ListReplies.h"
#include "model/Player.h"
#include "roster/team/TeamSwitchBox.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

constexpr int kCurrentTeamMode = 0;

bool hasSeenFriendsGuide() {
    return guide::friendsGuideDone();
}

/// A stranger's hero 4, at level 5 with one star.
std::string builtInAssistant(const std::string& nickname) {
    return formatText("-1,%s,0,1,4,5,1,1,1,1", nickname);
}

AssistItem* cardOf(const std::string& record) {
    return make<AssistItem>(assistFromString(record));
}

}  // namespace

ConfirmStep* ConfirmStep::create(DungeonContent& screen) {
    return construct<ConfirmStep>(screen);
}

ConfirmStep::ConfirmStep(DungeonContent& screen) : screen_(screen) {
    initFormationLayer();
    initAssistantLayer();
    MenuItem* start = ui::imageItem("ui_dungeon_start_battle_button", [this] { screen_.startBattle(); });
    startBattleMenu_ = ui::add(this, ui::menu(ui::named(start, "startBattle")));
    onReply(commands::kLoadAssistant, this, &ConfirmStep::onLoadAssistant);
}

ConfirmStep::~ConfirmStep() = default;

void ConfirmStep::initAssistantLayer() {
    assistantLayer_ = ui::add(this, ui::group());
    ui::add(assistantLayer_, ui::sprite("ui_dungeon_right_bg.jpg"), {108.5, 290}, anchor::kTop);
    ui::add(assistantLayer_, ui::sprite("ui_dungeon_right_border.png"), {95.5, 295}, anchor::kTop);
    ui::add(assistantLayer_, ui::label(Configs::getText("ui_dungeon_choose_assist"), 13), {110, 279});
    // Not added to its layer here: initAssistant does that once the panel has arrived and there
    // are cards to show.
    assistTable_ = ui::at(make<AssistTableView>(), {18.5, 8});
    assistTable_->registerItemSelectHandler({this, &ConfirmStep::selectAssistant});
}

void ConfirmStep::initFormationLayer() {
    formationLayer_ = ui::add(this, ui::group());
    confirmBackMenu_ = ui::named(ChapterLayer::createBackBtn({this, &ConfirmStep::hideConfirmLayer}), "confirmBack");
    confirmBackMenu_->setPositionX(-10);
    formationLayer_->addChild(confirmBackMenu_);
    ui::add(formationLayer_, ui::sprite("ui_dungeon_bottom_tip_bg.png"), {320, 40}, anchor::kBottomRight);
    teamCaption_ = ui::add(formationLayer_, ui::label("", 12), {200, 110}, 1);
    updateCaption();
}

void ConfirmStep::updateCaption() {
    const bool severalTeams =
        Player::getInstance()->getLevel() >= configs()->getSystemConfig("function_multiteam_level");
    teamCaption_->setString(Configs::getText(severalTeams ? "ui_dungeon_switch_team" : "ui_dungeon_cur_team"));
}

// The choice

const struct_assist* ConfirmStep::getAssistant() const {
    return selectedAssistant_ ? &selectedAssistant_->getAssistant() : nullptr;
}

void ConfirmStep::dropAssistant() {
    selectedAssistant_ = nullptr;
}

void ConfirmStep::selectAssistant(AssistItem* item) {
    // The table hands over null when a card is deselected, which means no assistant; the guide
    // moves on only for a real choice.
    selectedAssistant_ = item;
    if (item && guide::featureGuiding) guide::playFeatureStep(guide::friendsGuide::kAssistantChosen);
}

int ConfirmStep::getTeamIndex() const {
    return teamSwitchBox_ ? teamSwitchBox_->teamIndex() : Player::getInstance()->getCurTeamIndex();
}

void ConfirmStep::refreshTeam() {
    if (teamSwitchBox_) teamSwitchBox_->update();
}

// Opening

void ConfirmStep::loadAssistants(const std::array<std::string, 2>& builtInNames) {
    if (hasSeenFriendsGuide()) {
        sendCommand(commands::kLoadAssistant);
        return;
    }
    // Until the friends guide is done the list is made here, and takes the same way as a server
    // reply.
    onLoadAssistant(AssistantsReply{
        .offered = true, .assistants = {builtInAssistant(builtInNames[0]), builtInAssistant(builtInNames[1])}}
                        .reply());
}

// A failure does not keep the player from the battle: the step opens with the list that it had.
void ConfirmStep::onLoadAssistant(const Reply& reply) {
    const AssistantsReply list = AssistantsReply::read(reply);
    const bool loaded = acceptCode(list.code);
    // The reply may come after the second step has left, or while the screen is busy; its list is
    // then not used. The running test comes first, as hideStepTwo already starts the slide out.
    if (!screen_.currentStep()->isRunning() || !screen_.hideStepTwo()) return;

    // The choice refers to a card of the old list, so it goes before the list is replaced;
    // initAssistant chooses again.
    dropAssistant();
    if (loaded) {
        assistTable_->setItems(readRecords(list.assistants, AssistantsReply::kRecordFields, cardOf));
        assistTable_->show(0, true);
    }
    if (teamSwitchBox_) {
        refreshTeam();
    } else {
        teamSwitchBox_ =
            ui::add(formationLayer_, ui::scaled(TeamSwitchBox::create(kCurrentTeamMode), 0.92f), {193, 27});
    }
    // The chapter layer runs the delay because this step is not yet its child. The wait is as long
    // as stepOut, so the second step can leave before clearLayers runs.
    screen_.getChapterLayer()->runAction(
        act::sequence(act::delay(slides::seconds("stage_out_speed")), act::call(this, &ConfirmStep::showConfirmLayer)));
}

void ConfirmStep::showConfirmLayer() {
    if (screen_.confirmBusy) return;
    screen_.confirmBusy = true;
    // Hiding the second step left this flag set; from here on confirmBusy does the blocking.
    screen_.layerBusy = false;
    screen_.clearLayers();
    screen_.getChapterLayer()->addChild(this);
    confirmBackMenu_->setEnabled(false);
    // initAssistant adds the table anew, so it must not still have a parent from the last opening.
    assistTable_->removeFromParent(false);

    const float seconds = slides::seconds("assist_in_speed");
    // Comes to rest at x = 320 - 130 - 61 = 129; the 195 in hideConfirmLayer takes it to 324, past
    // where it began.
    slides::from(assistantLayer_, {320, 150},
                 act::sequence(slides::arrive(seconds, {-130, 0}, {-61, 0}), act::call([this] { initAssistant(); })));
    slides::from(formationLayer_, {-320, 0}, slides::arrive(seconds, {220, 0}, {100, 0}));
    slides::from(startBattleMenu_, {160, -80}, slides::arrive(seconds, {0, 70}, {0, 33}));
}

void ConfirmStep::initAssistant() {
    if (!hasSeenFriendsGuide()) {
        guide::showFeatureGuide(guide::FeatureGuide::kFriends);
        guide::playFeatureStep(guide::friendsGuide::kAssistantList);
    }
    screen_.confirmBusy = false;
    confirmBackMenu_->setEnabled(true);
    // With an empty list this does nothing, so no assistant is chosen and the table stays off the
    // panel.
    assistTable_->preSelect();
    if (assistTable_->getItemCount() > 0) assistantLayer_->addChild(assistTable_);
}

void ConfirmStep::hideConfirmLayer() {
    if (screen_.confirmBusy) return;
    screen_.confirmBusy = true;
    confirmBackMenu_->setEnabled(false);

    const float seconds = slides::seconds("assist_out_speed");
    const auto leave = [seconds](Point offset) { return act::easeBackIn(act::moveBy(seconds, offset)); };
    // The step is removed only when the slide has ended. showConfirmLayer already cleared
    // layerBusy, without which beginShowing would refuse the second step.
    assistantLayer_->runAction(act::sequence(leave({195, 0}), act::call([this] {
                                                 removeFromParent();
                                                 screen_.confirmBusy = false;
                                                 screen_.showStepTwo();
                                             })));
    // The formation rests at -320 + 220 + 100 = 0, where its way out begins.
    slides::from(formationLayer_, {0, 0}, leave({-320, 0}));
    slides::from(startBattleMenu_, {160, 43}, leave({0, -100}));
}
