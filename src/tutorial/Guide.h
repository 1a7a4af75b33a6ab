#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/EngineTypes.h"
#include "core/GameTypes.h"

class BattleEndPopup;
class DungeonContent;
class DungeonMap;

/// The tutorial as every screen sees it: the one list of its phases, of the feature guides and of the steps that
/// screens report, the progress that screens ask about, and the requests that they make. Every layer may include it.
/// The guide manager carries the requests out through the hooks below, which start-up installs; until then a request
/// does nothing.
/// The numbers of the guided actions that screens report to the running tutorial phase or feature guide; screens
/// use the names of the steps below, which say what each action is.
enum GUIDE_STEP : int {
    kStepExtra = 0,
    kStep1,
    kStep2,
    kStep3,
    kStep4,
    kStep5,
    kStep6,
    kStep7,
    kStep8,
    kStep9,
    kStep10,
    kStep11,
    kStep12,
    kStep13,
    kStep00,
};

namespace guide {

/// The phases of the first-play tutorial, in the order they run. The number of each is what the server stores.
enum class Phase : int {
    /// The board's showcase team, which no tutorial reaches.
    kShowcaseTeam = -3,
    kNone = 0,
    /// The text that opens the tutorial and sets the first battle up.
    kIntro = 1,
    /// The first battle, explained line by line on the tutorial board.
    kFirstBattle = 2,
    /// Choosing a nickname, then the campaign button.
    kNaming = 3,
    /// The first campaign stage, with a swipe hint, and the way back home.
    kFirstStage = 4,
    /// Levelling the hero up by sacrificing another hero.
    kHeroSacrifice = 5,
    /// The second stage: the hero's health, mana and first skill.
    kSecondStage = 6,
    /// The third stage: the boss's skill bar.
    kThirdStage = 7,
    /// A summon that costs sparks, from the shop.
    kSparkSummon = 8,
    /// The team editor: a soldier taken out of the team and another put in.
    kSoldierTeam = 9,
    /// The fourth stage, with the new team.
    kFourthStage = 10,
    /// A summon that costs diamonds, from the shop.
    kDiamondSummon = 11,
    /// The team editor again: another hero for the team.
    kHeroTeam = 12,
    /// The fifth stage, then the star chest of the campaign screen.
    kStarChest = 13,
    /// The sixth stage, whose victory opens the missions.
    kMissions = 14,
    /// Sacrificing soldiers to a soldier and raising its stars.
    kSoldierSacrifice = 15,
    /// The map story of chapter 1, stage 6, then the last stage.
    kLastStage = 16,
    /// Past the last phase: the tutorial stores its final stage checkpoint and ends.
    kFinished = 17,
    /// The castle that no hit breaks, which no tutorial reaches.
    kUnbreakableCastle = 999,
};

/// The number of a phase, as stored on the server.
constexpr int number(Phase phase) {
    return static_cast<int>(phase);
}
/// The phase of a stored number; any number is kept as it is.
constexpr Phase phaseNumbered(int number) {
    return static_cast<Phase>(number);
}

/// The id of a phase's rows in the guide texts, from the first stage on.
constexpr int dialogueId(Phase phase) {
    return number(phase) - 1;
}

/// A stored record below this means that the tutorial is not finished: it is the number of the last phase.
inline constexpr int GUIDE_STEP_MAX = number(Phase::kLastStage);

/// The feature guides, each shown once when its feature unlocks. The number is the guide's index.
enum class FeatureGuide : int {
    kNone = -1,
    kMissions = 0,
    kFriends = 1,
    kElite = 2,
    kEnhance = 3,
    kSkillEnhance = 4,
    kSpecial = 5,
    kTeams = 6,
    kGear = 7,
    kPvp = 8,
    kTrial = 9,
};

constexpr int number(FeatureGuide guide) {
    return static_cast<int>(guide);
}
constexpr FeatureGuide featureNumbered(int index) {
    return static_cast<FeatureGuide>(index);
}

// The steps. A screen reports a guided action as the step that it starts: `playStep(firstBattle::kBossAlive)`. Each
// phase and guide numbers its own steps, so a step's name belongs to the phase or the guide that it is written in.

// What every phase and every feature guide takes.

/// A stage's information is on screen: the hand points at its fight button.
inline constexpr GUIDE_STEP kStageInfoShown = kStep00;
/// The battle's end was accepted by the server: a campaign phase stores its checkpoint.
inline constexpr GUIDE_STEP kBattleWon = kStepExtra;

namespace firstBattle {
/// The swipe lesson; the first match on the board ends it.
inline constexpr int kSwipe = kStep1;
/// Shown a little after the first match.
inline constexpr GUIDE_STEP kFirstMatch = kStep3;
/// The player fights freely until the boss comes alive; the step is parked at a number no report has.
inline constexpr int kFreePlay = -4;
/// The boss has come alive and waits.
inline constexpr GUIDE_STEP kBossAlive = kStep5;
/// The boss fights; its cast bar is watched.
inline constexpr int kBossFights = kStep6;
/// The boss's cast bar has reached its mark: the cast is explained.
inline constexpr GUIDE_STEP kBossCasting = kStep7;
/// The hero has been hit.
inline constexpr GUIDE_STEP kHeroHit = kStep8;
/// The boss's health has fallen below half: two demons come.
inline constexpr GUIDE_STEP kBossHalfHealth = kStep9;
/// A demon has come alive: the board opens to seven columns.
inline constexpr GUIDE_STEP kDemonsAlive = kStep10;
/// The result popup offers to go on: back home.
inline constexpr GUIDE_STEP kGoOnOffered = kStep11;
}  // namespace firstBattle

namespace naming {
/// The campaign screen enters once the name is taken.
inline constexpr GUIDE_STEP kCampaignEntered = kStep4;
}  // namespace naming

/// What the phases that lead through a campaign stage share.
namespace campaign {
/// The campaign screen shows its stage list: the first, second, fourth, fifth and last stage.
inline constexpr GUIDE_STEP kStageList = kStep2;
/// The campaign screen has the home scene back after the battle: the first, fourth and fifth stage.
inline constexpr GUIDE_STEP kBackFromBattle = kStep4;
/// The same after the battles that teach: the second and third stage.
inline constexpr GUIDE_STEP kBackFromLesson = kStep6;
}  // namespace campaign

namespace firstStage {
/// The battle has counted down and begins.
inline constexpr GUIDE_STEP kBattleBegins = kStep3;
/// The campaign screen's back button.
inline constexpr GUIDE_STEP kBackHome = kStep5;
}  // namespace firstStage

namespace heroSacrifice {
/// The home screen opens the hero's detail.
inline constexpr GUIDE_STEP kDetailOpened = kStep4;
/// The hero detail shows its sacrifice page.
inline constexpr GUIDE_STEP kSacrificePage = kStep5;
/// A hero is chosen for sacrifice.
inline constexpr GUIDE_STEP kHeroChosen = kStep6;
/// The sacrifice has been made.
inline constexpr GUIDE_STEP kSacrificed = kStep7;
/// The hero detail's back button returns to its first page.
inline constexpr GUIDE_STEP kBackToDetail = kStep8;
/// The altar's back button, from the hero's detail.
inline constexpr GUIDE_STEP kBackFromAltar = kStep9;
/// The campaign screen enters.
inline constexpr GUIDE_STEP kCampaignEntered = kStep10;
}  // namespace heroSacrifice

namespace secondStage {
/// The hero's mana rises from nothing.
inline constexpr GUIDE_STEP kManaRises = kStep3;
/// The mana is more than a third of its cap: the skill button is shown.
inline constexpr GUIDE_STEP kSkillReady = kStep4;
/// The hero skill button is used.
inline constexpr GUIDE_STEP kSkillUsed = kStep7;
/// The skill's removal on the board.
inline constexpr GUIDE_STEP kSkillRemoval = kStep8;
}  // namespace secondStage

namespace thirdStage {
/// The battle starts, without its count-down.
inline constexpr GUIDE_STEP kBattleStarts = kStep2;
/// The battle goes on.
inline constexpr GUIDE_STEP kBattleGoesOn = kStep3;
/// The boss's skill bar has reached half: it is explained.
inline constexpr GUIDE_STEP kBossSkillHalf = kStep4;
/// The battle is won.
inline constexpr GUIDE_STEP kVictory = kStep5;
}  // namespace thirdStage

/// Both summons, with sparks and with diamonds.
namespace summon {
/// The campaign screen's back button.
inline constexpr GUIDE_STEP kBackHome = kStep2;
/// The shop enters.
inline constexpr GUIDE_STEP kShopEntered = kStep3;
/// The shop opens the summon of the phase.
inline constexpr GUIDE_STEP kSummonOpened = kStep4;
/// The summon screen starts a summon.
inline constexpr GUIDE_STEP kSummoning = kStep5;
/// The summon screen closes.
inline constexpr GUIDE_STEP kSummonClosed = kStep6;
/// The shop's back button.
inline constexpr GUIDE_STEP kBackFromShop = kStep8;
}  // namespace summon

/// Both lessons of the team editor, the soldier's and the hero's.
namespace team {
/// The team editor has enabled its menus.
inline constexpr GUIDE_STEP kSoldierMenusEnabled = kStep3;
/// A soldier is taken out of the team.
inline constexpr GUIDE_STEP kSoldierTakenOut = kStep4;
/// A soldier is put into the team.
inline constexpr GUIDE_STEP kSoldierPutIn = kStep5;
/// The hero's lesson has no third step: its menus start the fourth.
inline constexpr GUIDE_STEP kHeroMenusEnabled = kStep4;
/// Another hero is chosen.
inline constexpr GUIDE_STEP kHeroChosen = kStep5;
/// The team has been saved.
inline constexpr GUIDE_STEP kSaved = kStep6;
/// The team editor goes back home.
inline constexpr GUIDE_STEP kBackHome = kStep7;
/// The campaign screen enters.
inline constexpr GUIDE_STEP kCampaignEntered = kStep8;
}  // namespace team

namespace starChest {
/// The chests may shine from here on, once the stage's battle is over; no step has this number itself.
inline constexpr int kChestsShine = kStep3;
/// The star chest's reward has been answered.
inline constexpr GUIDE_STEP kChestOpened = kStep5;
}  // namespace starChest

namespace missions {
/// The missions feature was announced by the battle's result.
inline constexpr GUIDE_STEP kAnnounced = kStep4;
/// The home screen enters.
inline constexpr GUIDE_STEP kHomeEntered = kStep5;
/// The missions popup enters.
inline constexpr GUIDE_STEP kMissionsShown = kStep6;
}  // namespace missions

namespace soldierSacrifice {
/// The home screen opens the detail of the first team soldier.
inline constexpr GUIDE_STEP kDetailOpened = kStep2;
/// The sacrifice button.
inline constexpr GUIDE_STEP kSacrificePage = kStep3;
/// A soldier is chosen for sacrifice.
inline constexpr GUIDE_STEP kSoldierChosen = kStep4;
/// The tip after the sacrifice is confirmed; its rows are those of this step.
inline constexpr GUIDE_STEP kTipConfirmed = kStep5;
/// The sacrifice has been answered; its tip follows.
inline constexpr GUIDE_STEP kSacrificed = kStepExtra;
/// The soldier detail has added its star page.
inline constexpr GUIDE_STEP kStarPage = kStep6;
/// The stars have been raised.
inline constexpr GUIDE_STEP kStarsRaised = kStep7;
/// The soldier detail's back button returns to its first page.
inline constexpr GUIDE_STEP kBackToDetail = kStep8;
/// The altar's back button, from the soldier's detail.
inline constexpr GUIDE_STEP kBackFromAltar = kStep9;
/// The campaign screen enters after the altar.
inline constexpr GUIDE_STEP kCampaignEntered = kStep10;
}  // namespace soldierSacrifice

namespace lastStage {
/// The map story of chapter 1, stage 6 has been told.
inline constexpr GUIDE_STEP kMapStoryTold = kStep1;
}  // namespace lastStage

namespace friendsGuide {
/// The extra options bar of the home screen is toggled.
inline constexpr GUIDE_STEP kExtraOptionsToggled = kStepExtra;
/// The guide has just started over the battle that unlocked it.
inline constexpr int kUnlocked = kStep1;
/// The assistant list is ready.
inline constexpr GUIDE_STEP kAssistantList = kStep2;
/// An assistant is chosen.
inline constexpr GUIDE_STEP kAssistantChosen = kStep3;
/// The battle resumes after its count-down.
inline constexpr GUIDE_STEP kBattleResumed = kStep4;
/// The assistant's skill button is shown; the demons that come alive before wait.
inline constexpr GUIDE_STEP kSkillButtonShown = kStep5;
/// A hero skill is used.
inline constexpr GUIDE_STEP kSkillUsed = kStep6;
/// The assistant's skill has shown its name.
inline constexpr GUIDE_STEP kSkillNamed = kStep7;
/// The battle's result popup closes.
inline constexpr GUIDE_STEP kResultClosed = kStep8;
/// Back from a battle, after the guide's first step.
inline constexpr GUIDE_STEP kBackFromBattle = kStep9;
/// The campaign screen goes back home.
inline constexpr GUIDE_STEP kBackHome = kStep10;
/// The friends screen enters.
inline constexpr GUIDE_STEP kFriendsEntered = kStep11;
/// Back from the battle that unlocked the guide.
inline constexpr GUIDE_STEP kBackFromUnlockingBattle = kStep12;
/// The fight button is used.
inline constexpr GUIDE_STEP kFight = kStep13;
}  // namespace friendsGuide

/// The campaign guides of the elite, special and trial chapters.
namespace chapterGuide {
/// Back from the battle that unlocked the guide.
inline constexpr GUIDE_STEP kBackFromBattle = kStep2;
/// The elite switch is used; for the special and trial chapters, the world map has zoomed back.
inline constexpr GUIDE_STEP kEliteSwitched = kStep3;
inline constexpr GUIDE_STEP kMapResumed = kStep3;
}  // namespace chapterGuide

/// The guides that start on the home screen: hero enhance, skill enhance, teams, gear and PvP.
namespace homeGuide {
/// The home screen enters.
inline constexpr GUIDE_STEP kHomeEntered = kStep2;
/// The home screen opens the hero; the hero detail goes back.
inline constexpr GUIDE_STEP kHeroOpened = kStep3;
inline constexpr GUIDE_STEP kDetailBack = kStep3;
/// The enhance page, then the enhance done.
inline constexpr GUIDE_STEP kEnhancePage = kStep4;
inline constexpr GUIDE_STEP kEnhanced = kStep5;
/// The skill page, then a skill raised.
inline constexpr GUIDE_STEP kSkillPage = kStep4;
inline constexpr GUIDE_STEP kSkillRaised = kStep5;
/// The team editor has enabled its menus, then another team is chosen.
inline constexpr GUIDE_STEP kTeamMenusEnabled = kStep3;
inline constexpr GUIDE_STEP kTeamSwitched = kStep4;
/// The PvP screen enters.
inline constexpr GUIDE_STEP kConquerEntered = kStep3;
}  // namespace homeGuide

namespace gearGuide {
/// A gear slot is used, the first time and after the gear was put on.
inline constexpr GUIDE_STEP kSlotUsed = kStep4;
inline constexpr GUIDE_STEP kSlotUsedAgain = kStep6;
/// A gear is put on.
inline constexpr GUIDE_STEP kGearPutOn = kStep5;
/// The gear's upgrade page is shown.
inline constexpr GUIDE_STEP kUpgradeShown = kStep7;
/// The upgrade has been answered.
inline constexpr GUIDE_STEP kUpgraded = kStep8;
/// The upgrade page closes.
inline constexpr GUIDE_STEP kUpgradeClosed = kStep9;
/// The altar goes back.
inline constexpr GUIDE_STEP kAltarBack = kStep10;
}  // namespace gearGuide

/// The cut-in that battle scripts may play reports to whatever phase runs.
namespace cutIn {
/// The blast begins.
inline constexpr GUIDE_STEP kBlast = kStepExtra;
/// A second after the blast.
inline constexpr GUIDE_STEP kBlastOver = kStep9;
}  // namespace cutIn

/// The castle's hits are ignored past this step of its phase, which no tutorial reaches.
namespace unbreakableCastle {
inline constexpr int kLastHitStep = kStep7;
}  // namespace unbreakableCastle

/// The parts of a campaign stage's story.
enum StoryPart : int {
    kStoryBeforeBattle = 1,
    kStoryAfterWin = 2,
    kStoryOnMap = 3,
};

// The progress. The guide manager keeps it; the login sets the stored record.

/// The tutorial runs.
inline bool guiding = false;
/// The running phase; none when the tutorial does not run.
inline Phase phase = Phase::kNone;
/// A feature guide is shown.
inline bool featureGuiding = false;
inline FeatureGuide feature = FeatureGuide::kNone;
/// The progress that the server keeps: a phase number, or a packed stage checkpoint and flags.
inline int record = 0;
/// The bit of `record` that says the friends guide has been completed.
inline constexpr int kFriendsGuideDone = 0x1000000;

inline bool inPhase(Phase number) {
    return guiding && phase == number;
}
inline bool inFeatureGuide(FeatureGuide index) {
    return featureGuiding && feature == index;
}
/// The current step of the running phase; 0 when none has been built.
int phaseStep();
/// The current step of the feature guide; 0 when none has been built.
int featureStep();
/// In a phase, and its node is at a step.
bool atStep(Phase number, int step);
inline bool atFeatureStep(FeatureGuide index, int step) {
    return inFeatureGuide(index) && featureStep() == step;
}
inline bool friendsGuideDone() {
    return (record & kFriendsGuideDone) != 0;
}

/// How far the story of a campaign stage has been shown.
struct Checkpoint {
    int chapter = 0;
    int stage = 0;
    int step = 0;
};
/// Whether the story of a stage has been shown up to a part.
bool checkStageRecorded(int chapter, int stage, int step);
/// The stage checkpoint of the stored record.
Checkpoint getStageRecord();

// The requests.

/// Takes a guided action to the running phase, or to the feature guide.
void playStep(int step);
void playFeatureStep(int step);
/// Removes what the current step of the phase, or of the feature guide, shows.
void hidePhaseStep();
void hideFeatureStep();
/// Hands the running phase, or the feature guide, the node that a later step acts on.
void setPhaseTarget(Node* target);
void setFeatureTarget(Node* target);
/// Ends the running phase and shows the next.
void nextPhase();
/// Ends the tutorial and any feature guide.
void exit();
/// Where the tutorial cannot go on in mid-step: back to the login scene with the text of `textKey`, and the
/// tutorial ends. The next login takes it up at its last checkpoint.
void abandon(const char* textKey);
/// Builds a feature guide and shows it on the running scene; false when it has none.
bool showFeatureGuide(FeatureGuide index);
/// At login, with the stored record set: readies the tutorial at the phase after it for the account signed in.
void prepare();
void showPhase();

/// A stage's story, when it has one: its part before the battle, after a win (which then shows the result popup), or
/// on the map (which then resumes the campaign screen). False when the stage has no story.
bool tellStoryBeforeBattle(int chapter, int stage);
bool tellStoryAfterWin(int chapter, int stage, BattleEndPopup* resultPopup);
bool tellStoryOnMap(int chapter, int stage, DungeonMap* map, DungeonContent* content);

/// What the guide manager does for the requests.
struct Hooks {
    std::optional<int> (*phaseStep)() = nullptr;
    std::optional<int> (*featureStep)() = nullptr;
    void (*playStep)(int step) = nullptr;
    void (*playFeatureStep)(int step) = nullptr;
    void (*hidePhaseStep)() = nullptr;
    void (*hideFeatureStep)() = nullptr;
    void (*setPhaseTarget)(Node* target) = nullptr;
    void (*setFeatureTarget)(Node* target) = nullptr;
    void (*nextPhase)() = nullptr;
    void (*exit)() = nullptr;
    void (*abandon)(const char* textKey) = nullptr;
    bool (*showFeatureGuide)(FeatureGuide index) = nullptr;
    bool (*checkStageRecorded)(int chapter, int stage, int step) = nullptr;
    Checkpoint (*getStageRecord)() = nullptr;
    void (*prepare)() = nullptr;
    void (*showPhase)() = nullptr;
    bool (*tellStoryBeforeBattle)(int chapter, int stage) = nullptr;
    bool (*tellStoryAfterWin)(int chapter, int stage, BattleEndPopup* resultPopup) = nullptr;
    bool (*tellStoryOnMap)(int chapter, int stage, DungeonMap* map, DungeonContent* content) = nullptr;
};
/// Installs the hooks that carry the requests out.
void install(const Hooks& hooks);
/// The guide manager's hooks, which start-up installs.
Hooks managerHooks();

/// The scripted reply to a command that the running tutorial phase keeps from the server, for the network client to
/// ask before it sends.
std::optional<std::string> standInReply(std::string_view command);

}  // namespace guide
