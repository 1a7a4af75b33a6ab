#include "battle/skills/HeroSkill.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "pvp/battle/HeroPvPSkill.h"
#include "scripting/GameClass.h"

SCRIPT_CLASS(Player) {
    bind.constructor<>();
    BIND(Player, getInstance);

    BIND_PROPERTY(Player, _accumulative_bounty);
    BIND_PROPERTY(Player, _current_diamond_stage);
    BIND_PROPERTY(Player, _free_diamond);
    BIND_PROPERTY(Player, _free_spark);
    BIND_PROPERTY(Player, _remaining_diamond_times);
    BIND_PROPERTY(Player, ActiveHeroId);
    BIND_PROPERTY(Player, AuthCode);
    BIND_PROPERTY(Player, AvoidLootTime);
    BIND_PROPERTY(Player, BuyDiamondTimes);
    BIND_PROPERTY(Player, BuyEnergyTimes);
    BIND_PROPERTY(Player, CastleLevel);
    BIND_PROPERTY(Player, Crystal);
    BIND_PROPERTY(Player, DefendTeam);
    BIND_PROPERTY(Player, DeviceId);
    BIND_PROPERTY(Player, EliteChapter);
    BIND_PROPERTY(Player, EliteStage);
    BIND_PROPERTY(Player, Energy);
    BIND_PROPERTY(Player, EnergyReceived);
    BIND_PROPERTY(Player, EnergySent);
    BIND_PROPERTY(Player, Exp);
    BIND_PROPERTY(Player, ExpFriendTimes);
    BIND_PROPERTY(Player, ExpHeroTimes);
    BIND_PROPERTY(Player, ExpSoldierTimes);
    BIND_PROPERTY(Player, FriendLimit);
    BIND_PROPERTY(Player, FullEnergy);
    BIND_PROPERTY(Player, FullExp);
    BIND_PROPERTY(Player, Gold);
    BIND_PROPERTY(Player, HeroDirty);
    BIND_PROPERTY(Player, HeroLimit);
    BIND_PROPERTY(Player, HeroNum);
    BIND_PROPERTY(Player, Heros);
    BIND_PROPERTY(Player, Honor);
    BIND_PROPERTY(Player, Leadership);
    BIND_PROPERTY(Player, Level);
    BIND_PROPERTY(Player, LootTimes);
    BIND_PROPERTY(Player, Nickname);
    BIND_PROPERTY(Player, NormalChapter);
    BIND_PROPERTY(Player, NormalStage);
    BIND_PROPERTY(Player, Password);
    BIND_PROPERTY(Player, PvPLootCD);
    BIND_PROPERTY(Player, PvPRankCD);
    BIND_PROPERTY(Player, PvPRanking);
    BIND_PROPERTY(Player, PvPTimes);
    BIND_PROPERTY(Player, Recharged);
    BIND_PROPERTY(Player, SessionId);
    BIND_PROPERTY(Player, SoldierDirty);
    BIND_PROPERTY(Player, SoldierLimit);
    BIND_PROPERTY(Player, SoldierNum);
    BIND_PROPERTY(Player, Soldiers);
    BIND_PROPERTY(Player, Stone);
    BIND_PROPERTY(Player, TrialCurrentStage);
    BIND_PROPERTY(Player, TrialRanking);
    BIND_PROPERTY(Player, TrialRecord);
    BIND_PROPERTY(Player, TrialResetTimes);
    BIND_PROPERTY(Player, Uid);
    BIND_PROPERTY(Player, UserName);
    BIND_PROPERTY(Player, Wood);

    BIND(Player, getActiveHero);
    BIND(Player, getActiveSoliders);
    BIND(Player, getConsumableBuyLimit);
    BIND(Player, getCurLeadership);
    BIND(Player, getCurTeamIndex);
    BIND(Player, getHeroOfTeam);
    BIND(Player, getLeadershipOfTeam);
    BIND(Player, getLevelLimit);
    BIND(Player, getPower);
    BIND(Player, getPowerByHeroAndSoldiers);
    BIND(Player, getSoldiersOfTeam);
    BIND_OVERLOAD(Player, getTeamId, ());
    BIND_OVERLOAD(Player, getTeamId, (int));
    BIND(Player, getVIP);
    BIND(Player, isHeroInTeam);
    BIND(Player, isSoldierInTeam);

    BIND(Player, addHero);
    BIND(Player, addSoldier);
    BIND(Player, addTrialCurrentStage);
    BIND(Player, findHeroById);
    BIND(Player, initTeam);
    BIND(Player, removeHeros);
    BIND(Player, removeSoldiers);
    BIND(Player, reset);
    BIND(Player, setActiveSoldierIds);
    BIND(Player, setHonorExcStatus);
    BIND(Player, setTeamId);
    BIND(Player, setTeamIndex);
    BIND(Player, sortHeros);
    BIND(Player, sortSoldiers);
    BIND(Player, updateTeam);
    BIND(Player, updateVIP);
}

SCRIPT_CLASS(Hero, Ref) {
    bind.constructor<>();
    bind.constructor<int, int, int>();
    BIND(Hero, createWithString);

    BIND_PROPERTY(Hero, AntiCrit);
    BIND_PROPERTY(Hero, AttackType);
    BIND_PROPERTY(Hero, CurHp);
    BIND_PROPERTY(Hero, CurMp);
    BIND_PROPERTY(Hero, Damage);
    BIND_PROPERTY(Hero, Defence);
    BIND_PROPERTY(Hero, Dodge);
    BIND_PROPERTY(Hero, Exp);
    BIND_PROPERTY(Hero, GTime);
    BIND_PROPERTY(Hero, Hp);
    BIND_PROPERTY(Hero, Id);
    BIND_PROPERTY(Hero, IsActive);
    BIND_PROPERTY(Hero, Leadership);
    BIND_PROPERTY(Hero, Level);
    BIND_PROPERTY(Hero, Locked);
    BIND_PROPERTY(Hero, MagicDefence);
    BIND_PROPERTY(Hero, MaxLevel);
    BIND_PROPERTY(Hero, Mid);
    BIND_PROPERTY(Hero, Mp);
    BIND_PROPERTY(Hero, Price);
    BIND_PROPERTY(Hero, Race);
    BIND_PROPERTY(Hero, SLevel1);
    BIND_PROPERTY(Hero, SLevel2);
    BIND_PROPERTY(Hero, SLevel3);
    BIND_PROPERTY(Hero, Star);

    BIND(Hero, getAvatar, true);
    BIND(Hero, getBattleAvatar);
    BIND(Hero, getDamageWithGears);
    BIND(Hero, getDefenceWithGears);
    BIND(Hero, getFinalAttack);
    BIND(Hero, getFinalDef);
    BIND(Hero, getFinalMagicDef);
    BIND(Hero, getHpWithGears);
    BIND(Hero, getLargeAvatar, true);
    BIND(Hero, getMagicDefenceWithGears);
    BIND(Hero, getNameLabel, 12, false);
    BIND(Hero, getPortrait, false, false, false);
    BIND(Hero, getPower);
    BIND(Hero, getPowerWithGears);
    bind.method("getPvPSkill", [](Hero& hero, int index) { return HeroPvPSkill::forHero(hero, index); });
    bind.method("getSkill", [](Hero& hero, int index) { return HeroSkill::forHero(hero, index); });
    BIND(Hero, getSpecialExp);
    BIND(Hero, isSkillLocked);

    BIND(Hero, applyConfig);
    BIND(Hero, clearBonus);
    BIND(Hero, resumeAttack);
    BIND(Hero, setAttackBonus);
    BIND(Hero, setAttackRatio);
}
