/*
 * Registers Player and Hero as Lua classes, keeping a script interface of plain getters and
 * setters while many of the writes take another route. A bound Player getter reads the Player
 * directly, but a setter bound with BIND_WRITTEN or BIND_WRITER builds a PlayerWriter around that
 * Player and calls the writer's method. Some Hero setters go through RecordWriter in the same way,
 * while the remaining properties bind straight to the class. Before adding an entry, find out
 * which class owns the write, since that decides the macro.
 */
#include "battle/skills/HeroSkill.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/RecordWriter.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "pvp/battle/HeroPvPSkill.h"
#include "scripting/GameClass.h"

namespace {

/// Scripts keep the account's setters that they always had; like the model's readers, they write through the writer.
template <auto Setter>
struct Written;

// Takes the parameter types P out of the setter's own type, so no entry has to spell them out. It
// matches members of PlayerWriter that return void and are not const; for anything else the
// primary template stays undefined and the binding fails to compile.
template <class... P, void (PlayerWriter::*Setter)(P...)>
struct Written<Setter> {
    // The Player comes first, so the binding can treat this static function as a method of Player.
    // The writer is a temporary that lasts for this one call. The cast to P&& moves an argument
    // that the setter takes by value and leaves a reference as it is, so a const std::string&
    // stays an lvalue and is not copied.
    static void call(Player& player, P... arguments) {
        (PlayerWriter(&player).*Setter)(static_cast<P&&>(arguments)...);
    }
};

}  // namespace

/// A hero's own figures, which scripts keep setting by their old names, also go through the model's writer.
#define BIND_HERO_WRITTEN(Name, Type, write) \
    BIND(Hero, get##Name);                   \
    bind.method("set" #Name, [](Hero& hero, Type value) { write; })

// The name serves both as the script's name and as the PlayerWriter member. It must not be
// overloaded there, because an auto template parameter cannot choose between overloads.
#define BIND_WRITER(name) bind.method(#name, &Written<&PlayerWriter::name>::call)
// Pairs a getter on Player with a setter on PlayerWriter: Gold gives getGold and setGold, and
// _free_spark gives get_free_spark and set_free_spark. Both members must exist under exactly these
// names.
#define BIND_WRITTEN(Name)   \
    BIND(Player, get##Name); \
    BIND_WRITER(set##Name)

SCRIPT_CLASS(Player) {
    bind.constructor<>();
    BIND(Player, getInstance);

    BIND_WRITTEN(_accumulative_bounty);
    BIND_WRITTEN(_current_diamond_stage);
    BIND_WRITTEN(_free_diamond);
    BIND_WRITTEN(_free_spark);
    BIND_WRITTEN(_remaining_diamond_times);
    BIND_WRITTEN(ActiveHeroId);
    // AuthCode, like DeviceId, Password, SessionId, Uid and UserName, is bound on Player itself
    // and does not pass through PlayerWriter.
    BIND_PROPERTY(Player, AuthCode);
    BIND_WRITTEN(AvoidLootTime);
    BIND_WRITTEN(BuyDiamondTimes);
    BIND_WRITTEN(BuyEnergyTimes);
    BIND_WRITTEN(CastleLevel);
    BIND_WRITTEN(Crystal);
    BIND_WRITTEN(DefendTeam);
    BIND_PROPERTY(Player, DeviceId);
    BIND_WRITTEN(EliteChapter);
    BIND_WRITTEN(EliteStage);
    BIND_WRITTEN(Energy);
    BIND_WRITTEN(EnergyReceived);
    BIND_WRITTEN(EnergySent);
    BIND_WRITTEN(Exp);
    BIND_WRITTEN(ExpFriendTimes);
    BIND_WRITTEN(ExpHeroTimes);
    BIND_WRITTEN(ExpSoldierTimes);
    BIND_WRITTEN(FriendLimit);
    BIND_WRITTEN(FullEnergy);
    BIND_WRITTEN(FullExp);
    BIND_WRITTEN(Gold);
    BIND_WRITTEN(HeroDirty);
    BIND_WRITTEN(HeroLimit);
    BIND_WRITTEN(HeroNum);
    BIND_WRITTEN(Heros);
    BIND_WRITTEN(Honor);
    BIND_WRITTEN(Leadership);
    BIND_WRITTEN(Level);
    BIND_WRITTEN(LootTimes);
    BIND_WRITTEN(Nickname);
    BIND_WRITTEN(NormalChapter);
    BIND_WRITTEN(NormalStage);
    BIND_PROPERTY(Player, Password);
    BIND_WRITTEN(PvPLootCD);
    BIND_WRITTEN(PvPRankCD);
    BIND_WRITTEN(PvPRanking);
    BIND_WRITTEN(PvPTimes);
    BIND_WRITTEN(Recharged);
    BIND_PROPERTY(Player, SessionId);
    BIND_WRITTEN(SoldierDirty);
    BIND_WRITTEN(SoldierLimit);
    BIND_WRITTEN(SoldierNum);
    BIND_WRITTEN(Soldiers);
    BIND_WRITTEN(Stone);
    BIND_WRITTEN(TrialCurrentStage);
    BIND_WRITTEN(TrialRanking);
    BIND_WRITTEN(TrialRecord);
    BIND_WRITTEN(TrialResetTimes);
    BIND_PROPERTY(Player, Uid);
    BIND_PROPERTY(Player, UserName);
    BIND_WRITTEN(Wood);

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
    // Two overloads share one script name, one without arguments and one taking an int. Each needs
    // its own entry with its parameter list.
    BIND_OVERLOAD(Player, getTeamId, ());
    BIND_OVERLOAD(Player, getTeamId, (int));
    BIND(Player, getVIP);
    BIND(Player, isHeroInTeam);
    BIND(Player, isSoldierInTeam);

    BIND_WRITER(addHero);
    BIND_WRITER(addSoldier);
    BIND_WRITER(addTrialCurrentStage);
    BIND(Player, findHeroById);
    BIND_WRITER(initTeam);
    BIND_WRITER(removeHeros);
    BIND_WRITER(removeSoldiers);
    BIND(Player, reset);
    BIND_WRITER(setActiveSoldierIds);
    BIND_WRITER(setHonorExcStatus);
    BIND_WRITER(setTeamId);
    BIND_WRITER(setTeamIndex);
    BIND_WRITER(sortHeros);
    BIND_WRITER(sortSoldiers);
    BIND_WRITER(updateTeam);
    BIND_WRITER(updateVIP);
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
    // The last macro argument is pasted into a lambda whose parameters are called hero and value,
    // so the expression has to use those two names.
    BIND_HERO_WRITTEN(Exp, int, RecordWriter::setExp(hero, value));
    BIND_PROPERTY(Hero, GTime);
    BIND_PROPERTY(Hero, Hp);
    BIND_PROPERTY(Hero, Id);
    BIND_PROPERTY(Hero, IsActive);
    BIND_PROPERTY(Hero, Leadership);
    BIND_HERO_WRITTEN(Level, int, RecordWriter::setLevel(hero, value));
    BIND_HERO_WRITTEN(Locked, bool, RecordWriter::setLocked(hero, value));
    BIND_PROPERTY(Hero, MagicDefence);
    BIND_PROPERTY(Hero, MaxLevel);
    BIND_PROPERTY(Hero, Mid);
    BIND_PROPERTY(Hero, Mp);
    BIND_PROPERTY(Hero, Price);
    BIND_PROPERTY(Hero, Race);
    // Script names count skills from 1 and RecordWriter counts them from 0, so setSLevel1 writes
    // index 0 and setSLevel3 writes index 2.
    BIND_HERO_WRITTEN(SLevel1, int, RecordWriter::setSkillLevel(hero, 0, value));
    BIND_HERO_WRITTEN(SLevel2, int, RecordWriter::setSkillLevel(hero, 1, value));
    BIND_HERO_WRITTEN(SLevel3, int, RecordWriter::setSkillLevel(hero, 2, value));
    BIND_HERO_WRITTEN(Star, int, RecordWriter::setStar(hero, value));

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
    // The skill classes provide forHero and Hero is only its argument, so a lambda turns it into a
    // method of Hero. The index is passed on unchanged and is not checked here; the same holds for
    // getSkill.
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
