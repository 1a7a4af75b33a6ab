#pragma once

/// The codes by which the game server refuses a command, field 0 of its response, by what the server means. Success
/// (`Reply::kSuccess`, 0) and the client's own time-out (`Reply::kNetworkFailure`, -1) are the reply's.
///
/// Each code has one name. Most mean the same for every command that answers with them (32 is short of gold wherever
/// gold is spent), so one name reads right at every handler and a code is found in one line. The few that the server
/// gives a meaning per command say so in their comment. A code that no handler names shows the common text of its
/// number or the screen's own. The development server knows the same codes by the same names, and a test holds the
/// two lists equal.
namespace results {

// Accounts
/// "register" and "alterusername": another account has that user name.
inline constexpr int kNameTaken = 2;
/// "login": no account has that name and password.
inline constexpr int kUnknownAccount = 3;
/// "login" and "loadall": the account has no player yet, and "createuser" makes one. "loaduserbyid": no player has
/// that id.
inline constexpr int kNoPlayer = 5;
/// "loadall": the device is not authorised yet; "authorize" comes first.
inline constexpr int kNotAuthorised = 7;
/// "changenick": another player has that nickname.
inline constexpr int kNicknameTaken = 10;

// Stages and the trial tower
/// "battlestart": the trial tower's floor is not the one that the player stands on.
inline constexpr int kWrongTrialFloor = 17;
/// "battlestart": the stage is not open yet.
inline constexpr int kStageLocked = 19;
/// "battlestart": the player's level is below the stage's.
inline constexpr int kLevelTooLow = 24;
/// "battlestart": the altar has no room for what the battle may bring. "deletefriend", "sendenergy" and
/// "acceptenergy": the two are not friends.
inline constexpr int kRosterFull = 26;
/// "instantbattle": the stage cannot be swept. "upgradegear" and "upgradegearmax": the gear stands at the player's
/// level already.
inline constexpr int kNotSweepable = 61;
/// "resettrial": no resets are left today.
inline constexpr int kNoResetsLeft = 67;
/// "resettrial": the climb is at the first floor already.
inline constexpr int kNothingToReset = 68;
/// "battlestart", "instanttrial" and "resettrial": an instant climb of the trial tower is under way.
inline constexpr int kInstantTrialRunning = 69;
/// "instanttrial": no floor that the player has cleared is left to climb instantly.
inline constexpr int kNothingToSkip = 70;
/// "trialrelive": the hero fell on another floor than the one named.
inline constexpr int kWrongReviveFloor = 72;
/// "trialrelive": too few diamonds to pay for the revival.
inline constexpr int kTooFewDiamondsToRevive = 73;
/// "resetelitestage": the stage still has attempts left today.
inline constexpr int kAttemptsRemain = 96;
/// "resetelitestage" and "instantbattle": the player's VIP level is too low.
inline constexpr int kVipTooLow = 98;

// Spending
/// Wherever gold is spent: the player has too little.
inline constexpr int kGoldShort = 32;
/// Wherever diamonds are spent ("buyitem", the building commands, ...): the player has too few.
inline constexpr int kDiamondsShort = 84;
/// "buyenergy": today's purchases of energy are used up.
inline constexpr int kNoEnergyPurchasesLeft = 51;
/// A limit is reached, which per command is: "expandhero", "expandsoldier" and "expandfriend", the room can grow no
/// more; "battlestart", the stage's attempts of today are used up.
inline constexpr int kLimitReached = 52;
/// Not enough of what the command asks for, which per command is: "buyitem", purchases left; "getdailytaskreward",
/// score; "getstarreward", stars.
inline constexpr int kNotEnough = 99;

// Roster, gear and the bag
/// "soulmerge": too few souls for the unit.
inline constexpr int kNotEnoughSouls = 41;
/// "mergegear": too few fragments for the gear.
inline constexpr int kNotEnoughFragments = 60;
/// "upgradegear" and "upgradegearmax": the gear has no higher level.
inline constexpr int kHighestLevel = 62;
/// "sellgears": a hero wears one of the gear.
inline constexpr int kWornGear = 63;
/// "useconsumable": the item cannot be used from the bag, or brings nothing.
inline constexpr int kNotUsable = 64;
/// "useconsumable": the key or chest that the item opens with is missing.
inline constexpr int kPartnerMissing = 65;

// Friends and mail
/// "friendrequest": a request to that player is already waiting.
inline constexpr int kAlreadyAsked = 23;
/// "addfriend": one of the two friend lists is full.
inline constexpr int kFriendListFull = 25;
/// "addfriend" and "refusefriendreq": that player asked nothing.
inline constexpr int kNoRequest = 27;
/// "friendrequest": the two are friends already.
inline constexpr int kAlreadyFriends = 28;
/// "sendenergy": no more gifts may be sent today.
inline constexpr int kSendLimitReached = 35;
/// "sendenergy": that friend has had a gift today.
inline constexpr int kAlreadySent = 36;
/// "acceptenergy" and "instantacceptenergy": no gift is waiting.
inline constexpr int kNothingToAccept = 37;
/// "acceptenergy" and "instantacceptenergy": no more gifts may be accepted today.
inline constexpr int kAcceptLimitReached = 38;
/// "acceptenergy", "instantacceptenergy" and "buyenergy": the player's energy is full.
inline constexpr int kEnergyFull = 39;
/// "sendmail": the message is empty or too long.
inline constexpr int kBadLength = 44;
/// "deletemail" and "acceptmailitem": the mail is not there.
inline constexpr int kNoSuchMail = 45;
/// "acceptmailitem": the mail holds nothing to claim.
inline constexpr int kNothingToClaim = 46;
/// "sendmail": the message holds a phrase that may not be sent.
inline constexpr int kIllegalPhrase = 47;

// The castle and its buildings, for "addbuilding", "upgradebuilding", "destroybuilding" and "setgem". The rewards'
// commands ("getdailytaskreward", "getattendancereward", "getmissionreward", "act" and "honorexc") give 75 to 78
// meanings of their own.
inline constexpr int kNoSuchBuilding = 74;
/// The castle's level is too low for it. The rewards: claimed already.
inline constexpr int kCastleTooLow = 75;
/// The building cannot stand there. The server tells three cases apart, which the player is shown alike. The rewards:
/// not reached yet.
inline constexpr int kBadPosition1 = 76;
inline constexpr int kBadPosition2 = 79;
inline constexpr int kBadPosition3 = 82;
/// Too few resources. The rewards: no such offer.
inline constexpr int kResourcesShort = 77;
/// The rewards: none of the offer is left.
inline constexpr int kBadBuildingId = 78;
/// "setgem": no such gem; the other building commands show their own failure for it.
inline constexpr int kBadGem = 83;

// Castle battles
/// "pvpbattlestart": someone else is attacking that player.
inline constexpr int kUnderAttack = 89;
/// "pvpbattleend": no battles of this kind are left today.
inline constexpr int kNoBattlesLeft = 90;
/// "pvpbattlestart": no attacks are left today.
inline constexpr int kNoAttacksLeft = 93;
/// "pvpbattlestart": the last attack is still cooling down.
inline constexpr int kCoolingDown = 97;

// Any command
/// The request is not one that the game sends.
inline constexpr int kMalformed = 100;
/// The player does not have what the request names.
inline constexpr int kNotOwned = 101;
/// The player cannot pay what the command costs, where the command has no code of its own for it.
inline constexpr int kCannotAfford = 102;
/// The command is not allowed now, or on what it names.
inline constexpr int kNotAllowed = 103;

}  // namespace results
