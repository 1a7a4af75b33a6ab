/*
 * Lets scripts read the game's configuration through Configs. Nearly all of it is a flat list of
 * getters, bound under their C++ names. The one type that needs help is UltFactor, which is no
 * script object: the converter below turns it into a record of named values whenever a bound
 * method returns it.
 */
#include "core/Configs.h"
#include "scripting/GameClass.h"

// Must stand before the bindings, because C++ wants a specialization declared before the first use
// that would instantiate it; getUltFactor is that use.
template <>
struct engine::lua::Convert<UltFactor> {
    // Only push is defined, so the value travels from C++ to scripts and not back. Scripts read
    // the four fields by these names, and a new field in UltFactor stays invisible to them until
    // it is added here.
    static void push(lua_State* L, const UltFactor& factor) {
        pushRecord(
            L,
            {{"shots", factor.shots}, {"hits", factor.hits}, {"attackbuff", factor.attackbuff}, {"crit", factor.crit}});
    }
};

SCRIPT_CLASS(Configs, Ref) {
    // Both a constructor and getInstance are offered, so a script can make an object of its own
    // beside the shared one.
    bind.constructor<>();
    BIND(Configs, getInstance);

    BIND(Configs, getActivitiesConfig);
    BIND(Configs, getAssetList);
    BIND(Configs, getAttackAdjustment);
    BIND(Configs, getBossSkillDetailConfig);
    BIND(Configs, getBuyEnergyCost);
    BIND(Configs, getClientVersion);
    BIND(Configs, getConfig);
    BIND(Configs, getConfigByKey);
    BIND(Configs, getConsumableConfig);
    BIND(Configs, getDemonConfig);
    BIND(Configs, getDiamondConfig);
    BIND(Configs, getDiamondStages);
    BIND(Configs, getDirectText);
    BIND(Configs, getDungeonConfig);
    BIND(Configs, getEnergyRecoverInterval);
    BIND(Configs, getEnhanceResc);
    BIND(Configs, getFuncUnlockVipLevel);
    BIND(Configs, getGearConfig);
    BIND(Configs, getGearCordProperties);
    BIND(Configs, getGearSellPrice);
    BIND(Configs, getGearUpgradeConfig);
    BIND(Configs, getGearUpgradeCost);
    BIND(Configs, getGemConfig);
    BIND(Configs, getGoldNeededToSacrificeHero);
    BIND(Configs, getGoldNeededToSacrificeSoldier);
    BIND(Configs, getGuideText);
    BIND(Configs, getHeroAndSoldierLevelLimit);
    BIND(Configs, getHeroConfig);
    BIND(Configs, getHeroExp);
    BIND(Configs, getHeroExpOffered);
    BIND(Configs, getHeroSkillUpText);
    BIND(Configs, getHonorExchangeConfigs);
    BIND(Configs, getIllegalPhrases);
    BIND(Configs, getItemDrop);
    BIND(Configs, getItemStar);
    BIND(Configs, getLoginServerIP);
    BIND(Configs, getLoginServerPort);
    // With no last argument, 1 is passed.
    BIND(Configs, getMidExists, 1);
    BIND(Configs, getMissionConfig);
    BIND(Configs, getNetRetMessage);
    BIND(Configs, getRandomNickname);
    BIND(Configs, getResetEliteCost);
    BIND(Configs, getRewardForRank);
    BIND(Configs, getServerList);
    BIND(Configs, getShopConfig);
    BIND(Configs, getSkillDescWithConfig);
    BIND(Configs, getSkillDetailConfig);
    BIND(Configs, getSkillUpgradeResc);
    BIND(Configs, getSoldierConfig);
    BIND(Configs, getSoldierExp);
    BIND(Configs, getSoldierExpOffered);
    BIND(Configs, getSoulConfig);
    BIND(Configs, getSoulConfigs);
    BIND(Configs, getStage);
    BIND(Configs, getStages);
    BIND(Configs, getStaticNewsURL);
    BIND(Configs, getStoryText);
    BIND(Configs, getSysRewardForLoot);
    BIND(Configs, getSystemConfig);
    // The variants of getSystemConfig have names of their own, so a script chooses between them by
    // name and not by argument type.
    BIND(Configs, getSystemConfigFloat);
    BIND(Configs, getSystemConfigStr);
    BIND(Configs, getTextWithParam);
    BIND(Configs, getTimeLeftForSpecialStage);
    BIND(Configs, getTimeRemainingForSpecialStage);
    BIND(Configs, getTowerConfig);
    BIND(Configs, getTowerSkillDetailConfig);
    BIND(Configs, getTrialStages);
    // Its result goes through the converter above; a script reads it as factor.shots, for example.
    BIND(Configs, getUltFactor);
    BIND(Configs, getUserConfig);
    BIND(Configs, getVipConfig);
    BIND(Configs, isDemonBoss);

    // These load rather than read, and scripts can call them like any getter.
    BIND(Configs, loadDialogue);
    BIND(Configs, loadHeroExpConfig);
    BIND(Configs, loadSoldierExpConfig);
}
