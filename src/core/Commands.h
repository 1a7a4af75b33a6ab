/*
 * Gives each server command a compile-time constant, so that a misspelt name fails to compile
 * instead of travelling to the server as an unknown command. The value is what counts outside the
 * program: a constant can be renamed freely together with its uses, but a changed string is a
 * different command. Being `inline`, each array is one object shared by all source files and needs
 * no definition elsewhere. The groups are for the reader only, and each is kept in alphabetical
 * order.
 */
#pragma once

/// The names of the server commands. A constant is its name with every word capitalised.
namespace commands {

// Accounts and logging in
inline constexpr char kAlterUserName[] = "alterusername";
// These are character arrays, so `==` between two of them compares addresses. Compare the text
// through `std::string` or `std::string_view`.
inline constexpr char kAuthorize[] = "authorize";
inline constexpr char kChangeNick[] = "changenick";
inline constexpr char kCheckNick[] = "checknick";
inline constexpr char kCreateUser[] = "createuser";
inline constexpr char kGuideRecord[] = "guiderecord";
inline constexpr char kLoadAll[] = "loadall";
// This name is also the beginning of "loaduserbyid" in the friends group, so a command has to be
// matched as a whole and not by its prefix.
inline constexpr char kLoadUser[] = "loaduser";
inline constexpr char kLogin[] = "login";
inline constexpr char kRegister[] = "register";

// Lists that the model caches
inline constexpr char kLoadConsumables[] = "loadconsumables";
inline constexpr char kLoadGears[] = "loadgears";
inline constexpr char kLoadHero[] = "loadhero";
inline constexpr char kLoadItem[] = "loaditem";
inline constexpr char kLoadNews[] = "loadnews";
// The words are "new" and "tip", so the value has no "s" and differs from "loadnews" only in its
// ending.
inline constexpr char kLoadNewTip[] = "loadnewtip";
inline constexpr char kLoadSoldier[] = "loadsoldier";
inline constexpr char kLoadTeam[] = "loadteam";

// Campaign
inline constexpr char kBattleEnd[] = "battleend";
inline constexpr char kBattleStart[] = "battlestart";
inline constexpr char kChangeTeam[] = "changeteam";
inline constexpr char kFreshDiamondStage[] = "freshdiamondstage";
inline constexpr char kGetStarReward[] = "getstarreward";
inline constexpr char kInstantBattle[] = "instantbattle";
// The floor tower has its own commands beside those of the ordinary stages: "instanttrial" next to
// "instantbattle", and "resettrial" next to "resetelitestage".
inline constexpr char kInstantTrial[] = "instanttrial";
inline constexpr char kLoadAssistant[] = "loadassistant";
inline constexpr char kLoadDiamondStageRecord[] = "loaddiamondstagerecord";
inline constexpr char kLoadStarRewardStatus[] = "loadstarrewardstatus";
inline constexpr char kResetEliteStage[] = "resetelitestage";
inline constexpr char kResetTrial[] = "resettrial";
inline constexpr char kTrialProgress[] = "trialprogress";
inline constexpr char kTrialRank[] = "trialrank";
inline constexpr char kTrialRelive[] = "trialrelive";

// Player versus player
inline constexpr char kAddBuilding[] = "addbuilding";
inline constexpr char kDestroyBuilding[] = "destroybuilding";
inline constexpr char kLoadBattlefieldReport[] = "loadbattlefieldreport";
inline constexpr char kLoadBuildingsById[] = "loadbuildingsbyid";
inline constexpr char kLoadLootTargets[] = "loadloottargets";
// "Pvp" counts as a single word, so only its first letter is a capital in the constants.
inline constexpr char kLoadPvpInfo[] = "loadpvpinfo";
inline constexpr char kLoadPvpRank[] = "loadpvprank";
inline constexpr char kLoadPvpTargets[] = "loadpvptargets";
inline constexpr char kPvpBattleEnd[] = "pvpbattleend";
inline constexpr char kPvpBattleStart[] = "pvpbattlestart";
inline constexpr char kPvpLottery[] = "pvplottery";
inline constexpr char kResetPvpCd[] = "resetpvpcd";
inline constexpr char kSaveBuildings[] = "savebuildings";
inline constexpr char kSetDefendTeam[] = "setdefendteam";
inline constexpr char kSetGem[] = "setgem";
inline constexpr char kUpgradeBuilding[] = "upgradebuilding";

// Heroes, soldiers and gear
inline constexpr char kExpandHero[] = "expandhero";
inline constexpr char kExpandSoldier[] = "expandsoldier";
inline constexpr char kForceHeu[] = "forceheu";
inline constexpr char kHeroEnhance[] = "heroenhance";
inline constexpr char kHeroExpUp[] = "heroexpup";
inline constexpr char kLockHero[] = "lockhero";
inline constexpr char kLockSoldier[] = "locksoldier";
inline constexpr char kMergeGear[] = "mergegear";
inline constexpr char kPutOnGear[] = "putongear";
inline constexpr char kSaveTeam[] = "saveteam";
// Gear is plural here and in "loadgears", but singular in "mergegear", "putongear" and
// "upgradegear". The strings follow no common rule, so copy them exactly.
inline constexpr char kSellGears[] = "sellgears";
inline constexpr char kSellHero[] = "sellhero";
inline constexpr char kSellSoldier[] = "sellsoldier";
// The value has three "l" in a row, where "skill" meets "level".
inline constexpr char kSkillLevelUp[] = "skilllevelup";
inline constexpr char kSoldierEnhance[] = "soldierenhance";
inline constexpr char kSoldierExpUp[] = "soldierexpup";
inline constexpr char kSoulMerge[] = "soulmerge";
inline constexpr char kUpgradeGear[] = "upgradegear";
// A command of its own, not "upgradegear" with a parameter, although it begins with that name.
inline constexpr char kUpgradeGearMax[] = "upgradegearmax";

// Shops and the bag
inline constexpr char kBuyEnergy[] = "buyenergy";
inline constexpr char kBuyItem[] = "buyitem";
inline constexpr char kHonorExc[] = "honorexc";
inline constexpr char kLoadBuyRecord[] = "loadbuyrecord";
inline constexpr char kLoadFreeSummonTime[] = "loadfreesummontime";
// Asks with the same short form "exc" as "honorexc"; neither string spells the word out.
inline constexpr char kLoadHonorExcState[] = "loadhonorexcstate";
inline constexpr char kLoadSecretShop[] = "loadsecretshop";
inline constexpr char kSellConsumable[] = "sellconsumable";
inline constexpr char kSummon[] = "summon";
inline constexpr char kUseConsumable[] = "useconsumable";

// Friends and mail
inline constexpr char kAcceptEnergy[] = "acceptenergy";
inline constexpr char kAcceptMailItem[] = "acceptmailitem";
inline constexpr char kAddFriend[] = "addfriend";
inline constexpr char kDeleteFriend[] = "deletefriend";
inline constexpr char kDeleteMail[] = "deletemail";
inline constexpr char kExpandFriend[] = "expandfriend";
// Written in full here, whereas "loadfriendreq" and "refusefriendreq" shorten the word to "req".
inline constexpr char kFriendRequest[] = "friendrequest";
inline constexpr char kGetNewMailNum[] = "getnewmailnum";
// The two instant commands end in the names of the plain ones, "acceptenergy" and "sendenergy", so
// a search for those finds both.
inline constexpr char kInstantAcceptEnergy[] = "instantacceptenergy";
inline constexpr char kInstantSendEnergy[] = "instantsendenergy";
inline constexpr char kLoadFriend[] = "loadfriend";
inline constexpr char kLoadFriendReq[] = "loadfriendreq";
inline constexpr char kLoadMail[] = "loadmail";
inline constexpr char kLoadRecommendFriend[] = "loadrecommendfriend";
inline constexpr char kLoadUserById[] = "loaduserbyid";
inline constexpr char kOpenMail[] = "openmail";
inline constexpr char kRefuseFriendReq[] = "refusefriendreq";
inline constexpr char kSendEnergy[] = "sendenergy";
inline constexpr char kSendMail[] = "sendmail";

// Tasks and activities
inline constexpr char kAct[] = "act";
inline constexpr char kGetAttendanceReward[] = "getattendancereward";
inline constexpr char kGetDailyTaskReward[] = "getdailytaskreward";
inline constexpr char kGetMissionReward[] = "getmissionreward";
inline constexpr char kLoadAct[] = "loadact";
inline constexpr char kLoadDailyAttendance[] = "loaddailyattendance";
inline constexpr char kLoadDailyTask[] = "loaddailytask";
inline constexpr char kLoadMission[] = "loadmission";

}  // namespace commands
