#pragma once

// These values travel in tables, replies and events, so they are plain enums that convert to int.

/// The kind of a reward or bag entry.
enum ITEM_TYPE : int {
    kItemHero = 0,
    kItemSoldier = 1,
    kItemMaterial = 2,
    kItemSoul = 3,
    kItemGold = 4,
    kItemDiamond = 5,
    kItemHonor = 6,
    kItemGear = 7,
    kItemGearFragment = 8,
    kItemConsumable = 9,
    kItemWood = 10,
    kItemStone = 11,
};

enum DUNGEON_TYPE : int {
    kDungeonNormal = 1,
    kDungeonElite = 2,
    kDungeonSpecial = 3,
    kDungeonTrial = 4,
    kDungeonDiamond = 5,
};

/// The screens of the home scene. Options, mail and missions open as popups.
enum CVIEW : int {
    kViewDungeon = 0,
    kViewConquer = 1,
    kViewAltar = 2,
    kViewShop = 3,
    kViewHome = 6,
    kViewMaterial = 7,
    kViewConsumables = 8,
    kViewGear = 9,
    kViewFriends = 10,
    kViewOptions = 11,
    kViewIllustration = 12,
    kViewMail = 17,
    kViewMissions = 18,
    kViewTeam = 24,
    kViewHeroSoulDetail = 25,
    kViewSoldierSoulDetail = 26,
    kViewHonorExchange = 27,
};

/// The kinds of ranking and opponent list.
enum RANK_TYPE : int {
    kRankTrial = 0,
    kRankPvp = 1,
    kRankLadderTargets = 2,
    kRankLootTargets = 3,
};

/// The font file of every text label.
inline constexpr char kGameFont[] = "HYCuYuanJ.TTF";
/// The font of the text a player types into a field.
inline constexpr char kFieldFont[] = "HYe4gj";
/// Where downloaded asset packages go, under the writable path.
inline constexpr char kAssetsFolder[] = "assets";
/// Draws the characters that the game font lacks, such as emoji in players' names.
inline constexpr char kEmojiFont[] = "emoji.ttf";
