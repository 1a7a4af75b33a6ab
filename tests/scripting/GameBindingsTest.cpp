/*
 * Checks what Lua scripts can call in the game's own module and what they get back. A table lists
 * the functions of each class in the order of binding, and one test compares it both ways with
 * what is registered. The others run short scripts and compare their results, written as text, or
 * count refused calls through an observer that is taken off again at the end. Further tests check
 * object lifetimes across frames, including a manager that dies while its request is open.
 */
#include <fmt/format.h>

#include <map>
#include <utility>

#include "app/MainScene.h"
#include "core/AudioUtils.h"
#include "core/Events.h"
#include "core/LuaDelegate.h"
#include "core/NetManager.h"
#include "engine/lua/Dispatch.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScriptTest.h"

namespace {

// What scripts can call on each class of the module, in the order of binding.
const std::map<std::string, std::string> kBoundFunctions = {
    {"ActIcon", "new"},
    {"ActReward",
     "new create getLevel setLevel getRewards setRewards getSectionID setSectionID getSectionLevel "
     "setSectionLevel getSituation setSituation getType setType"},
    {"ActivitiesItem",
     "getReward setSectionID getSectionLevel show onSelect setSectionLevel getActID setUI setActID "
     "initWithActReward setSituation getSectionID create getAvatarFromString"},
    {"ActivitiesLayer", "new showActs init onEnter onExit create"},
    {"ActivitiesManager",
     "new getInstance getActs getAllAct getCompletedActNum getData getRefreshEvents getUpdateEvents "
     "clear loadAct loadAllAct prepareActs updateNewCompletedActNum"},
    {"Attack",
     "new getAttackType setAttackType getBossAttacked setBossAttacked getCaster setCaster "
     "getCasterIndex setCasterIndex getChooseRule setChooseRule getCritRate setCritRate getDamage "
     "setDamage getDamageArea setDamageArea getDamageFactor setDamageFactor getDamagePerAttack "
     "setDamagePerAttack getEffect setEffect getHitEffect setHitEffect getHitRate setHitRate getHits "
     "setHits getOriginPos setOriginPos getPower setPower getShadow setShadow getStar setStar "
     "getTarget setTarget getTargetBossIndex setTargetBossIndex getTargetHasBoss setTargetHasBoss "
     "getTargetIndex setTargetIndex getTargetPos setTargetPos getTargets setTargets getType setType "
     "getAudioId getData getEnemy_Y getScene getSprite attack chooseKnightTarget chooseTarget "
     "chooseTargetByLua initEffects initWithLua pause play playHit playHitAudio proc_Damage "
     "reInitHitEffects runSEffect setCasting setCrit setHit stopCasting stopped"},
    {"AudioUtils",
     "getBGMusicEnabled getSoundEffectEnabled clearPool enableBGMusic enableSoundEffect end pauseSound "
     "playBattleBG playBossAttackEffect playBossSkillEffect playBossSuanNiSkillEffect "
     "playDropGainEffect playEffect playGemSkillEffect playHeroSkillEffect playOutSceneBG playPvPBG "
     "playRemoveEffect playSoldierAttackEffect playTowerAttackEffect playUpgradeItem "
     "prepareBattleEffect prepareBG prepareHeroSkillEffect prepareMainEffect readUserConfigs "
     "resumeSound setBossStage stopAllEffects stopBG stopEffect"},
    {"BasicBattleScene",
     "addBufftoList addEffectNode addHeroDef addShield addTopEffectNode changeHpbarColor clean "
     "clearDebuff clearEffectNode clearShield clearTopEffectNode healingHero reduceHeroDef removeBuff "
     "removeEffectNode removeTopEffectNode resumeHeroDef setBuff shaking specialRemove useShield"},
    {"BattleScene",
     "new SpecialDamage addBufftoList addEffectNode addHeroDef addShield addTopEffectNode "
     "changeHpbarColor clean clearDebuff clearEffectNode clearShield clearTopEffectNode dropHeroHp "
     "getEffectLayer getEnemy getInstance getMatrix healingHero manaParticle pause pausePop "
     "playUltAnim reduceHeroDef removeBuff removeEffectNode removeTopEffectNode resume resumeFromCount "
     "resumeHeroDef setBuff shaking specialRemove stopMatrix useShield dropDemonHp handleBossSkill "
     "handleBossSkillAttack handleDemonAttack healDemonHp onBattleEnd onDemonDie"},
    {"Boss",
     "create getSkill Alive cast castSkill createSprite freeze hitedAnim kill playGuideUltra poisoned "
     "poisonStyle setHarmEffect unpoison"},
    {"BossSkill",
     "new create getBossPos setBossPos getDamage setDamage getDamageType setDamageType getData setData "
     "getMid setMid getSkillDetail setSkillDetail getTargetType setTargetType getUid setUid getValue "
     "setValue getValueDev setValueDev play playAudio start"},
    {"Castle",
     "create Alive cast castSkill createSprite freeze hitedAnim kill Merge poisoned poisonStyle "
     "setGears setHarmEffect setHero setSoldier unpoison"},
    {"ClickBall",
     "new create init attack Clickable destroy prepare rise setTouchPriority onEnter onExit "
     "onTouchBegan onTouchEnded onTouchMoved"},
    {"ClippedLayer", "create init setContentSize"},
    {"Configs",
     "new getInstance getActivitiesConfig getAssetList getAttackAdjustment getBossSkillDetailConfig "
     "getBuyEnergyCost getClientVersion getConfig getConfigByKey getConsumableConfig getDemonConfig "
     "getDiamondConfig getDiamondStages getDirectText getDungeonConfig getEnergyRecoverInterval "
     "getEnhanceResc getFuncUnlockVipLevel getGearConfig getGearCordProperties getGearSellPrice "
     "getGearUpgradeConfig getGearUpgradeCost getGemConfig getGoldNeededToSacrificeHero "
     "getGoldNeededToSacrificeSoldier getGuideText getHeroAndSoldierLevelLimit getHeroConfig "
     "getHeroExp getHeroExpOffered getHeroSkillUpText getHonorExchangeConfigs getIllegalPhrases "
     "getItemDrop getItemStar getLoginServerIP getLoginServerPort getMidExists getMissionConfig "
     "getNetRetMessage getRandomNickname getResetEliteCost getRewardForRank getServerList "
     "getShopConfig getSkillDescWithConfig getSkillDetailConfig getSkillUpgradeResc getSoldierConfig "
     "getSoldierExp getSoldierExpOffered getSoulConfig getSoulConfigs getStage getStages "
     "getStaticNewsURL getStoryText getSysRewardForLoot getSystemConfig getSystemConfigFloat "
     "getSystemConfigStr getTextWithParam getTimeLeftForSpecialStage getTimeRemainingForSpecialStage "
     "getTowerConfig getTowerSkillDetailConfig getTrialStages getUltFactor getUserConfig getVipConfig "
     "isDemonBoss loadDialogue loadHeroExpConfig loadSoldierExpConfig"},
    {"ContentNode",
     "new create getCapWidth setCapWidth getLineSpace setLineSpace addNewLine addNode addSprite "
     "addText"},
    {"Demon",
     "create createFakeDemon getAntiCrit getAttack getAType getCastCD getCombo getCrit getCurHPP "
     "getDamage getDef getDelayable getDodge getFinalCrit getHit getHP getInterruptable getMDef "
     "getRange getSkillCastTime getSkillCD isActive isAlive isBoss isFakeBoss isFreezed Alive "
     "attackAtOnce blind cast createSprite Die freeze heal hit hitedAnim kill makeAttack moveTo pause "
     "petrifact poisoned removeOnceBuff resume revert scared setFakeAlive setHarmEffect "
     "setOnceUnderBuff stun unpoison"},
    {"Enemy",
     "new getBossIndex getBossPos getDamageDef getDemonDefeated getDemonGrid getDemonNum getDemonPosAt "
     "getNextSpawn getNextWaveNum getWaveNum isCompleted isCrosshairEnabled addSpawn bossExists check "
     "clean damageDef disableCrosshairs enableCrosshairs healAll healBoss pause resume sendBossWave "
     "setBuff unDef onEnter onExit onTouchBegan onTouchEnded onTouchMoved"},
    {"EnemyBase",
     "new bossExists getBossIndex getBossPos getDamageDef getTowerDefeated getTowerGrid getTowerNum "
     "getTowerPosAt isCompleted isCrosshairEnabled check clean damageDef disableCrosshairs "
     "enableCrosshairs healAll healBoss pause resume setBuff unDef onEnter onExit onTouchBegan "
     "onTouchEnded onTouchMoved"},
    {"Hero",
     "new createWithString getAntiCrit setAntiCrit getAttackType setAttackType getCurHp setCurHp "
     "getCurMp setCurMp getDamage setDamage getDefence setDefence getDodge setDodge getExp setExp "
     "getGTime setGTime getHp setHp getId setId getIsActive setIsActive getLeadership setLeadership "
     "getLevel setLevel getLocked setLocked getMagicDefence setMagicDefence getMaxLevel setMaxLevel "
     "getMid setMid getMp setMp getPrice setPrice getRace setRace getSLevel1 setSLevel1 getSLevel2 "
     "setSLevel2 getSLevel3 setSLevel3 getStar setStar getAvatar getBattleAvatar getDamageWithGears "
     "getDefenceWithGears getFinalAttack getFinalDef getFinalMagicDef getHpWithGears getLargeAvatar "
     "getMagicDefenceWithGears getNameLabel getPortrait getPower getPowerWithGears getPvPSkill "
     "getSkill getSpecialExp isSkillLocked applyConfig clearBonus resumeAttack setAttackBonus "
     "setAttackRatio"},
    {"HeroPvPSkill", "new create getENEMY_X getENEMY_Y getScene getTargetPosAt showText"},
    {"HeroSkill",
     "new create getBossExists setBossExists getBossIndex setBossIndex getBuffIcon setBuffIcon "
     "getBuffTime setBuffTime getBuffType setBuffType getCoolDown setCoolDown getDamageType "
     "setDamageType getEffect setEffect getHitEffect setHitEffect getIcon setIcon getOriginPos "
     "setOriginPos getTargetDev setTargetDev getValue setValue getVelocity setVelocity getData "
     "getENEMY_X getENEMY_Y getFloatValue getHeroMid getMp getScene getSkillDetail getSkillIdx "
     "getSkillLevel getSprite getTargetPosAt getTargets getValueDevX getValueDevY isAnimating isLocked "
     "addBuff addLock adequateOfMana cancel cancelBuff checkMana effectOnTime needToSelectTarget "
     "outOfMana pauseCD play playAudio playHit resumeCD setAnimating setAssist setTargetRequire "
     "setValueDev showText start targetTypeNeeded"},
    {"ItemManager",
     "new getInstance getDirty setDirty getConsumableCount getInfo getItem getItems getNameLabel "
     "getSprite clear loadItems loadNext process_Add_Item_To_User updateConsumable updateItem"},
    {"LuaCustomPageView",
     "new create getData getMaxX getMaxY getMinX getMinY select show onEnter onTouchBegan onTouchEnded "
     "onTouchMoved"},
    {"LuaCustomPageViewItem", "create getData initWithLua onSelect registerEventListener registerMenuCallback show"},
    {"LuaDelegate",
     "dispatchInt get_text sendCmd MessageBox sendCmdSilently removeEventListenersForTarget "
     "addEventCustomListenerWithSceneGraph removeFixedEventCustomListenersByID "
     "removeAllCustomEventListeners leadtoAct registerMenuCallback pushIcon showMessagePopup "
     "dispatchCustomEvent addFixedEventCustomListener"},
    {"Matrix",
     "new init getSoldierPosAt isCrosshairEnabled block check clean clearDebuff Devour DevourEnd "
     "DevourOne disableCrosshairs enableCrosshairs fake fire pause removeBuff resume set2x3 setBuff "
     "setDeBuff slow specialRemove stop switchToFive switchToSeven unBlock unDevour unfire unslow "
     "onEnter onExit onTouchBegan onTouchEnded onTouchMoved"},
    {"PageView",
     "new create init getColumns setColumns getDirection setDirection getIsSinglePage setIsSinglePage "
     "getIsVertical setIsVertical getItems setItems getItemSpacing setItemSpacing getRows setRows "
     "getSynAnimation setSynAnimation getViewSize setViewSize getWithAnimation setWithAnimation "
     "getCurPage getPages disableScroll hidePageNum hideScrollBar moveToIndex moveToPosition "
     "removeAllItems removeItem removeItems resumeScroll select setPriority show onEnter onExit "
     "onTouchBegan onTouchCancelled onTouchEnded onTouchMoved"},
    {"PageViewItem",
     "new getIndex setIndex isDisabled isPrepared isSelected disable enable onSelect prepare setTip "
     "setTipWithTitle show unprepare unSelected onEnter onExit onTouchBegan onTouchEnded "
     "onTouchesBegan onTouchesEnded onTouchesMoved"},
    {"Player",
     "new getInstance get_accumulative_bounty set_accumulative_bounty get_current_diamond_stage "
     "set_current_diamond_stage get_free_diamond set_free_diamond get_free_spark set_free_spark "
     "get_remaining_diamond_times set_remaining_diamond_times getActiveHeroId setActiveHeroId "
     "getAuthCode setAuthCode getAvoidLootTime setAvoidLootTime getBuyDiamondTimes setBuyDiamondTimes "
     "getBuyEnergyTimes setBuyEnergyTimes getCastleLevel setCastleLevel getCrystal setCrystal "
     "getDefendTeam setDefendTeam getDeviceId setDeviceId getEliteChapter setEliteChapter "
     "getEliteStage setEliteStage getEnergy setEnergy getEnergyReceived setEnergyReceived "
     "getEnergySent setEnergySent getExp setExp getExpFriendTimes setExpFriendTimes getExpHeroTimes "
     "setExpHeroTimes getExpSoldierTimes setExpSoldierTimes getFriendLimit setFriendLimit "
     "getFullEnergy setFullEnergy getFullExp setFullExp getGold setGold getHeroDirty setHeroDirty "
     "getHeroLimit setHeroLimit getHeroNum setHeroNum getHeros setHeros getHonor setHonor "
     "getLeadership setLeadership getLevel setLevel getLootTimes setLootTimes getNickname setNickname "
     "getNormalChapter setNormalChapter getNormalStage setNormalStage getPassword setPassword "
     "getPvPLootCD setPvPLootCD getPvPRankCD setPvPRankCD getPvPRanking setPvPRanking getPvPTimes "
     "setPvPTimes getRecharged setRecharged getSessionId setSessionId getSoldierDirty setSoldierDirty "
     "getSoldierLimit setSoldierLimit getSoldierNum setSoldierNum getSoldiers setSoldiers getStone "
     "setStone getTrialCurrentStage setTrialCurrentStage getTrialRanking setTrialRanking "
     "getTrialRecord setTrialRecord getTrialResetTimes setTrialResetTimes getUid setUid getUserName "
     "setUserName getWood setWood getActiveHero getActiveSoliders getConsumableBuyLimit "
     "getCurLeadership getCurTeamIndex getHeroOfTeam getLeadershipOfTeam getLevelLimit getPower "
     "getPowerByHeroAndSoldiers getSoldiersOfTeam getTeamId getVIP isHeroInTeam isSoldierInTeam "
     "addHero addSoldier addTrialCurrentStage findHeroById initTeam removeHeros removeSoldiers reset "
     "setActiveSoldierIds setHonorExcStatus setTeamId setTeamIndex sortHeros sortSoldiers updateTeam "
     "updateVIP"},
    {"PvPAttack", "new getEnemy_Y getScene"},
    {"PvPBattleScene",
     "new SpecialDamage addBufftoList addEffectNode addHeroDef addShield addTopEffectNode "
     "changeHpbarColor clean clearDebuff clearEffectNode clearShield clearTopEffectNode dropHeroHp "
     "getEffectLayer getEnemy getInstance getMatrix healingHero manaParticle pause pausePop "
     "playUltAnim reduceHeroDef removeBuff removeEffectNode removeTopEffectNode resume resumeFromCount "
     "resumeHeroDef setBuff shaking specialRemove stopMatrix useShield initBattle onBattleEnd "
     "battleConfirmed countBack onEnter onExit setBattleType start tick dropTowerHp handleTowerAttack "
     "handleTowerSkill handleTowerSkillAttack healTowerHp onTowerDie"},
    {"PvPMatrix", ""},
    {"Soldier",
     "create createFakerrrSoldier createFakerrSoldier createFakerSoldier createFakeSoldier "
     "getAttackBonus setAttackBonus getAttackInterval setAttackInterval getAttackInterval5 "
     "setAttackInterval5 getAttackType setAttackType getBaseDamage setBaseDamage getCastInterval "
     "setCastInterval getCastInterval5 setCastInterval5 getCombo setCombo getCrit setCrit getDamageDev "
     "setDamageDev getDamageDiff setDamageDiff getDamagePerHit setDamagePerHit getHit setHit getHlink "
     "setHlink getLevel setLevel getManaGain setManaGain getMoveSpeed setMoveSpeed getMoveSpeed5 "
     "setMoveSpeed5 getPower setPower getRace setRace getRange setRange getRlink setRlink getShots "
     "setShots getVlink setVlink getCritBonus getDamage getDamageFactor getFinalAttack getFinalCrit "
     "getFloatDamage getTargets isBlocked isFake isLocked isOnlyLocked addTarget applyConfig block "
     "cast clearDebuff clearTargets containsTarget createSprite disableUltiElinination "
     "enableUltiElimination lock moveTo pause removeOnceBuff restore resume resumeDisplay "
     "setAttackFunc setAttrib setDisplay setOnceUnderBuff setType shine unblock unlock"},
    {"SpriteWithTip", "create createWithTitle getTip disableTip setTouchPriority"},
    {"TargetUnit", "create getDamage isAlive isBoss isFakeBoss isFreezed Alive hit hitedAnim kill setHarmEffect"},
    {"TextureUtils",
     "getAmountPortion getAmountText getBattleBorderSprite getLevelText getMenuItemWithCaption "
     "getNumberLabel getPureAmountText getPureAmountTextLB getUIBorderSprite getVipLabel createSprite "
     "disableGrayscale enableGrayscale enableHighlight enableLowlight fitToContainer red2Green"},
    {"Tower",
     "create createFakeTower getAntiCrit getAttack getAType getCastCD getCombo getCrit getCurHP "
     "getDamage getDef getDelayable getDodge getFinalCrit getGem getHit getHP getInterruptable "
     "getLevel getMDef getRange getSkill getSkillCastTime getSkillCD isActive isAlive isBoss "
     "isFakeBoss isFreezed Alive attackAtOnce blind cast castSkill createSprite Die freeze heal hit "
     "hitedAnim kill pause petrifact poisoned removeOnceBuff resume revert scared setFakeAlive "
     "setHarmEffect setOnceUnderBuff stun test1 unpoison"},
    {"TowerSkill",
     "new create getBossPos setBossPos getDamage setDamage getDamageType setDamageType getData setData "
     "getGem setGem getLevel setLevel getSkillDetail setSkillDetail getTargetType setTargetType "
     "getValue setValue getValueDev setValueDev play playAudio start"},
    {"Unit",
     "create getIndex setIndex getStar setStar getType setType getCastDuration getMid getSprite "
     "isOfType cast createSprite moveTo restore shine"},
    {"Utils",
     "getSystemTime setSystemTime getPetTypes getRandomObjectsOfArray getRandomUUID isEmailValid "
     "isFileExist isTextureFileExist isToday cleanTexture cloneArray Color3BFromString compareString "
     "copyArray createAnimation createSriteWithMask intToString lightCopyNode loadTexture "
     "longlongToString longToString quickSortArray removeIntFromArray removeStringFromArray replace "
     "roughHourStr simpleCharDecode simpleCharEncode splitStr splitStrWithForm spriteFadeIn "
     "spriteFadeOut StrToInt"},
    {"VLUIView", "createWithFile getNode setNode initWithFile removeNode setText"},
};

// A script's results come back as one text with ", " between the values, so a case can check
// several at once. A value that is nil appears as "nil", while a call that returns nothing adds no
// text at all; some of the cases depend on that difference.
class GameBindingsTest : public ScriptTest {
protected:
    struct Case {
        const char* script;
        const char* results;
    };

    // The classes have to be bound before the first script runs, as a script reaches them through
    // the global vl.
    GameBindingsTest() { LuaDelegate::register_lua_engine(); }

    // Uses EXPECT and prints the script, so one failing case names itself and the rest still run.
    // The cases share one Lua state, which is why their variables are local.
    static void expectResults(std::initializer_list<Case> cases) {
        for (const Case& each : cases) EXPECT_EQ(run(each.script), each.results) << each.script;
    }
};

// Shipped scripts cannot be checked at build time, so a function must not go missing or change its name unnoticed.
TEST_F(GameBindingsTest, EachClassHasAllItsFunctions) {
    // Collects the names of each class as one text, in the order in which they were bound.
    // Comparing whole texts means that a function which was added, dropped, renamed or merely
    // moved makes its class fail, and the table above has to be changed along with it.
    std::map<std::string, std::string> bound;
    for (const auto& function : engine::lua::boundFunctions()) {
        // The engine's own classes are registered in the same list but belong to another module.
        if (function.module != "vl") continue;
        std::string& names = bound[function.table];
        // The space goes in front of each name but the first, so "new" and then "create" become
        // "new create", with nothing to trim at the end.
        names += (names.empty() ? "" : " ") + function.name;
    }
    for (const auto& [name, names] : kBoundFunctions) {
        // For a class that is not bound at all this yields an empty text, which would equal the
        // empty entry of PvPMatrix. The next check, that the module holds a table of that name,
        // tells the two apart.
        EXPECT_EQ(bound[name], names) << name;
        // rawget looks only into the module's table itself, so a name that is answered through a
        // metatable does not count.
        EXPECT_EQ(run("return type(rawget(vl, '" + name + "'))"), "table") << name;
    }
    // The other direction: a class that is bound but not listed fails here and prints its
    // functions. The names that the loop above may have added to the map are all listed, so they
    // cannot fail.
    for (const auto& [name, names] : bound) EXPECT_TRUE(kBoundFunctions.contains(name)) << name << ": " << names;
}

// Objects that scripts get from battle code have to arrive as the class they expect, and calls in
// unusual states have to pass without an error.
TEST_F(GameBindingsTest, BattleClasses) {
    // select('#', ...) counts the values returned, so 0 means no value at all, not even a nil. The
    // same method is called once on the scene and once through the table of its base with the
    // scene as first argument. In the last case getTargets hands out an array of its own each
    // time: the soldier added to the first one is not in the second, so a script cannot change the
    // targets this way.
    expectResults({
        {"local a = vl.Attack:new(vl.Soldier:create(1, 1, 1)) return tolua.type(a:getScene())", "BattleScene"},
        // An attack may be made without a caster and still be played.
        {"local a = vl.Attack:new(nil, false) a:initEffects() a:chooseTarget() a:play() a:proc_Damage() "
         "return tolua.type(a), a:getCaster(), a:getType()",
         "Attack, nil, 1"},
        // The count of removed tiles stays with the game.
        {"local scene = vl.BattleScene:new() return select('#', scene:specialRemove(nil, 0, -1, 0)), "
         "select('#', vl.BasicBattleScene.specialRemove(scene, nil, 0, -1, 0))",
         "0, 0"},
        // A skeletal figure's own class is not bound; it comes as the nearest one that is.
        {"return tolua.type(engine.Array:createWithObject(vl.Demon:create(1008)):getLastObject())", "Demon"},
        {"local s = vl.Soldier:createFakerrSoldier() s:block() return s:getLevel(), s:isLocked(), s:isOnlyLocked()",
         "3, true, false"},
        {"local s = vl.Soldier:create(1, 1, 1) s:getTargets():addObject(s) return s:getTargets():count()", "0"},
    });
}

// Small members that only scripts call, and forms that a class answers differently from its base.
TEST_F(GameBindingsTest, MembersThatScriptsRelyOn) {
    // Buffs work in percent and drop the fraction: a crit of 33 with 50 more is 49.5 and gives 49,
    // and a demon's damage less 50 percent is half of it, rounded down. An attack counts as
    // stopped only when it is neither casting nor has hits left, which the three answers show in
    // turn. A cool-down of 0 or less is ignored, so 5 stays. Font sizes lose their fraction, so 20
    // and 20.9 give equal widths and 21 does not. The cast duration is compared with another
    // engine value rather than with Lua's own 0.1.
    expectResults({
        {"return vl.Unit:create(nil, 0):getCastDuration() == engine.act.delay(0.1):getDuration()", "true"},
        {"local s = vl.Soldier:create(1, 1, 1) s:setCrit(33) s:setOnceUnderBuff(nil, 1, 50) return s:getFinalCrit()",
         "49"},
        {"local s = vl.Soldier:create(1, 1, 1) s:setAttrib(2, 4, 5) return s:getType(), s:getLevel(), s:getStar()",
         "2, 4, 5"},
        {"local d = vl.Demon:create(1008) d:setOnceUnderBuff(nil, 0, -50) return d:getAttack() == "
         "math.floor(d:getDamage() / 2)",
         "true"},
        {"local d = vl.Demon:create(1008) d:setFakeAlive(true) return d:isAlive()", "false"},
        {"local d = vl.Demon:create(1008) d:Die() return d:isActive()", "false"},
        {"local t = vl.Tower:create(2, 1) t:setFakeAlive(true) return t:isAlive(), "
         "vl.Tower:createFakeTower(true):getType()",
         "false, -1"},
        {"local a = vl.Attack:new(vl.Soldier:create(1, 1, 1)) a:setHits(1) a:setCasting() local casting = a:stopped() "
         "a:stopCasting() local hitsLeft = a:stopped() a:setHits(0) return casting, hitsLeft, a:stopped()",
         "false, false, true"},
        {"local h = vl.HeroSkill:new(1, 1, 0) h:setCoolDown(5) h:setCoolDown(0) h:setCoolDown(-1) return "
         "h:getCoolDown()",
         "5"},
        {"local h = vl.Hero:new(1, 2, 3) return h:getPortrait(true, true, true, true), tolua.type(h:getPortrait())",
         "nil, Sprite"},
        {"local r = vl.ActReward:create(engine.String:create('(4,0,9)'), 1, 2, 0, 7) return r:getType(), "
         "vl.ActReward:new('', 1, 2, 0):getType()",
         "7, 0"},
        {"local i = vl.PageViewItem:new() i:prepare() i:prepare() return i:isPrepared()", "true"},
        {"local s = vl.SpriteWithTip:create(engine.Sprite:create(), 'Tip', engine.size(50, 0)) return s:disableTip() "
         "== s",
         "true"},
        {"local sizes = {} for _, size in ipairs{20, 20.9, 21} do local c = vl.ContentNode:create() "
         "c:addText('Wide words', 'HYCuYuanJ.TTF', size, {r = 0, g = 0, b = 0}) "
         "sizes[#sizes + 1] = c:getContentSize().width end return sizes[1] == sizes[2], sizes[2] == sizes[3]",
         "true, false"},
        // The castle battle, like the other, keeps the board's count of marked tiles.
        {"return select('#', vl.PvPBattleScene:new():specialRemove(vl.Soldier:create(1, 1, 1), 0, 0, 0))", "0"},
        {"return vl.PageView:new():getDirection(), vl.Matrix:getSoldierPosAt(9).y == vl.Matrix:getSoldierPosAt(9, "
         "-1).y",
         "1, true"},
    });
}

// A boss and a castle take "poisoned" with its argument and "unpoison" without, where their bases take both forms.
TEST_F(GameBindingsTest, OwnFormsReplaceTheBases) {
    // Raised once for each call that the bindings turn down because its arguments fit no form of
    // the function.
    int refusals = 0;
    engine::lua::setRefusalObserver([&refusals](const std::string&) { ++refusals; });
    // The units are globals because the scripts below run as separate chunks, and a local would
    // end with this one.
    run("boss, castle = vl.Boss:create(1901), vl.Castle:create(1, 1) demon, tower = vl.Demon:create(1008), "
        "vl.Tower:create(2, 1)");
    for (const char* unit : {"boss", "castle"}) {
        // The position {0} is used twice, so both calls go to the same unit, first boss and then
        // castle.
        run(fmt::format("{0}:poisoned(1) {0}:unpoison()", unit));
        EXPECT_EQ(refusals, 0) << unit;
        run(fmt::format("{0}:poisoned() {0}:unpoison(1)", unit));
        // Both wrong forms must be refused, hence 2. The exchange reads the count and sets it back
        // to 0, so the castle starts afresh and the check on the base classes is not burdened with
        // earlier refusals.
        EXPECT_EQ(std::exchange(refusals, 0), 2) << unit;
    }
    // Demon and tower take both functions with and without the argument, so these eight calls add
    // nothing to the count.
    run("for _, unit in ipairs{demon, tower} do unit:poisoned() unit:poisoned(1) unit:unpoison() unit:unpoison(1) end");
    EXPECT_EQ(refusals, 0);
    // The observer refers to a local variable, so it has to go before the test returns; a later
    // refusal would otherwise write to a variable that no longer exists.
    engine::lua::setRefusalObserver({});
}

// Shows which form of an overloaded function is chosen by the number of arguments, and how
// numbers, records and tables cross between Lua and C++.
TEST_F(GameBindingsTest, OverloadsAndRecords) {
    // A hero is made from no arguments or from three. With two the call is refused and returns
    // nothing, so only the 0 before it is printed. A team id of 2^40 does not fit into 32 bits and
    // must come back whole, while getTeamId with an argument is another form. A player made by a
    // script is not the shared one, whose gold stays as it was. A record arrives as a table with
    // named fields. The Lua table given to splitStr stays empty, so a script cannot receive the
    // parts through it.
    expectResults({
        {"local h = vl.Hero:new(1, 2, 3) return h:getMid(), h:getStar(), h:getLevel()", "1, 2, 3"},
        {"return vl.Hero:new():getLevel(), vl.Hero:new(1, 2)", "0"},
        {"local p = vl.Player:new() p:setTeamId(2^40) return p:getTeamId() == 2^40, p:getTeamId(3)", "true, 0"},
        {"vl.Player:new():setGold(-7) return vl.Player:getInstance():getGold() ~= -7", "true"},
        {"local u = vl.Configs:getInstance():getUltFactor(-1) return u.shots, u.hits, u.attackbuff, u.crit",
         "-1, -1, 30, -1"},
        {"return vl.ActReward:create(engine.String:create('([4,0,9])'), 1, 2, 0, 5):getType()", "5"},
        {"local parts = {} vl.Utils:splitStr('a,b', ',', parts) return #parts", "0"},
    });
}

// Scripts leave out trailing arguments that have a default, and no more; one argument beyond them is refused.
TEST_F(GameBindingsTest, OptionalArgumentsEndWhereTheirDefaultsDo) {
    // Set back to 0 after each entry, so each call is judged alone.
    int refusals = 0;
    engine::lua::setRefusalObserver([&refusals](const std::string&) { ++refusals; });
    // These are globals because each entry below is a chunk of its own. No frame is stepped in
    // this test, so the objects, which nothing retains, are still alive when the last entry uses
    // them.
    run("node, sprite, box, items = engine.Node:create(), engine.Sprite:create(), engine.Sprite:create(), "
        "vl.ItemManager:getInstance() hero = vl.Hero:new(1, 1, 1)");
    // The shortest form of each call that has optional arguments is taken, and one argument past them is refused.
    const std::pair<const char*, int> calls[] = {
        {"vl.TextureUtils:fitToContainer(sprite, box)", 0},
        {"vl.TextureUtils:enableHighlight(node)", 0},
        {"vl.TextureUtils:enableLowlight(node)", 0},
        {"vl.TextureUtils:enableGrayscale(node) vl.TextureUtils:disableGrayscale(node) vl.TextureUtils:red2Green(node)",
         0},
        {"vl.TextureUtils:getMenuItemWithCaption('Go')", 0},
        {"vl.TextureUtils:getNumberLabel(5, 0)", 0},
        {"vl.Utils:createAnimation('none')", 0},
        {"vl.Utils:spriteFadeIn(node, 0.1) vl.Utils:spriteFadeOut(node, 0.1)", 0},
        {"vl.AudioUtils:playHeroSkillEffect(1, 0)", 0},
        {"vl.AudioUtils:enableBGMusic(vl.AudioUtils:getBGMusicEnabled())", 0},
        {"vl.LuaDelegate:dispatchCustomEvent('nobody.listens')", 0},
        {"items:getSprite(1, 1, 1) items:getNameLabel(1, 1, 1, 0)", 0},
        {"hero:getAvatar() hero:getLargeAvatar() hero:getPortrait() hero:getNameLabel()", 0},
        {"vl.TextureUtils:fitToContainer(sprite, box, true, 0, 1)", 1},
        {"vl.TextureUtils:enableHighlight(node, 0.2, false, 1)", 1},
        {"vl.TextureUtils:enableLowlight(node, 0.2, 0.7, false, 1)", 1},
        {"vl.TextureUtils:getMenuItemWithCaption('Go', 13, {r = 255, g = 255, b = 255}, 1)", 1},
        {"vl.TextureUtils:getNumberLabel(5)", 1},
        {"vl.Utils:createAnimation('none', 0.1, 1)", 1},
        {"vl.AudioUtils:playHeroSkillEffect(1)", 1},
        {"vl.AudioUtils:playEffect('none.mp3')", 1},
        {"vl.AudioUtils:enableBGMusic(false, 0, 1)", 1},
        {"items:getSprite(1, 1)", 1},
        {"items:getNameLabel(1, 1, 1)", 1},
        {"hero:getPortrait(false, false, false, false)", 1},
        {"hero:getNameLabel(12, false, 1)", 1},
    };
    // The number is the count of refusals for the whole entry, so where several calls stand in one
    // text, a 0 means that each was accepted. The entries with 1 go wrong in either direction:
    // some pass one argument too many, such as the fifth to fitToContainer, and others leave out
    // one that has no default, such as the second of getNumberLabel.
    for (const auto& [call, refused] : calls) {
        run(call);
        // Reading and resetting in one step keeps a failure in one entry from spreading to those
        // after it.
        EXPECT_EQ(std::exchange(refusals, 0), refused) << call;
    }
    // Taken off here because it refers to the counter of this test.
    engine::lua::setRefusalObserver({});
}

// With sounds turned off no effect is started, and the script receives 4294967295, which is 2^32 -
// 1. The number has to arrive as unsigned: converted as a signed value it would be -1, and a
// script comparing it with the large number would not recognise it.
TEST_F(GameBindingsTest, AnEffectNotPlayedHasAllBitsSet) {
    // The setting belongs to the whole process, so it is noted here and put back at the end. The
    // checks between are EXPECTs, which do not return early, so the last line is reached even when
    // one of them fails.
    const bool wasOn = AudioUtils::getSoundEffectEnabled();
    AudioUtils::enableSoundEffect(false);
    EXPECT_EQ(run("return vl.AudioUtils:playDropGainEffect(), vl.AudioUtils:playEffect('none.mp3', false)"),
              "4294967295, 4294967295");
    AudioUtils::enableSoundEffect(wasOn);
}

// The array mixes two strings with the integers 10 and 9. The numbers come first and go by value,
// 9 before 10, where a comparison as text would put "10" first. The strings follow in alphabetical
// order. The bounds -5 and 99 lie far outside the four elements and still have all of them sorted,
// and the function passed last, here print, does not change the order.
TEST_F(GameBindingsTest, AScriptsSortGoesByValue) {
    EXPECT_EQ(run(R"lua(
        local array = engine.String:create("b,a"):componentsSeparatedByString(",")
        for _, number in ipairs{10, 9} do array:addObject(engine.Integer:create(number)) end
        vl.Utils:quickSortArray(array, -5, 99, print)
        local function at(index) return array:getObjectAtIndex(index) end
        return at(0):getValue(), at(1):getValue(), at(2):getCString(), at(3):getCString()
    )lua"),
              "9, 10, a, b");
}

// Checks the reference counts of both nodes after the call. The first is held from C++ and must
// survive, which it would not if the call released it once too often. The second is held by nobody
// and must be gone after a frame, which it would not be if the call had retained it.
TEST_F(GameBindingsTest, LightCopyNodeNeitherFreesNorKeepsANode) {
    const RefPtr<Node> held = Node::create();
    // Hands the node to the script under a global name, so that both sides speak of the same
    // object.
    setGlobal("held", held);
    run("other = engine.Node:create() vl.Utils:lightCopyNode(held, other)");
    // Objects that nothing retains end with the frame, so the state of the nodes tells something
    // only after this step.
    stepFrames();
    EXPECT_EQ(run("return tolua.isnull(held), tolua.isnull(other)"), "false, true");
}

// They may be called while the home scene is being destroyed, when building another would outlive the game's end.
TEST_F(GameBindingsTest, TheHomePagesServicesBuildNoHomeScene) {
    // An earlier test may have left a home scene behind, so it is removed first; otherwise the
    // check at the end could find that one.
    MainScene::destroy();
    run("vl.LuaDelegate:pushIcon('activities1.lua', 'act1_showIcon', 'act1_icon') vl.LuaDelegate:leadtoAct(1)");
    // Asks for the scene without creating it, so that the check does not itself bring about what
    // it looks for.
    EXPECT_EQ(MainScene::findInstance(), nullptr);
}

// Two managers made by a script both ask for the same items, but just one of them is retained. The
// other dies before the reply arrives, and its handler has to go with it: the reply must be taken
// in once, by the manager still alive, and announced once.
TEST_F(GameBindingsTest, TheHandlersOfAScriptsItemManagerEndWithIt) {
    // A real connection to a server within the test, in place of the scripted replies used
    // elsewhere, so the request and the reply take the whole way through the network code.
    LoopbackServer server;
    NetManager* net = NetManager::sharedNetManager();
    net->setServerIP("127.0.0.1");
    net->setServerPort(server.port());
    int announcements = 0;
    // The listener belongs to a node on stage, which keeps it in place until the reply has been
    // handled.
    stage(Node::create())->listen(events::kItemsLoaded, [&announcements](Event*) { ++announcements; });

    run(R"lua(
        kept, dropped = vl.ItemManager:new(), vl.ItemManager:new()
        kept:retain()
        for _, manager in ipairs{kept, dropped} do manager:loadItems(1) end
    )lua");
    // These frames send the request and also end the manager that was not retained, so that it is
    // gone before the server answers.
    stepFrames(3);
    server.takeRequest();
    // A reply of code 0 with no items, which is why the kept manager's count is 0 below.
    server.answer(std::string(commands::kLoadItem) + ";0;0");
    // Waits for the reply to come in, for at most ten seconds; the frames after it let the game
    // handle it. Without the wait the checks could run before the reply is there.
    ASSERT_TRUE(net->waitForReplies(std::chrono::seconds(10)));
    stepFrames(3);

    // The release gives up the reference taken by retain in the script. It returns nothing, so
    // only two values are printed.
    EXPECT_EQ(run("return tolua.isnull(dropped), kept:getItems(1):count(), kept:release()"), "true, 0");
    EXPECT_EQ(announcements, 1);
    // The network manager is shared, so commands still waiting are dropped here instead of
    // reaching the next test.
    net->dropCommands();
}

TEST_F(GameBindingsTest, ARefusalNamesItsPlaceAndArguments) {
    std::string refused;
    engine::lua::setRefusalObserver([&refused](const std::string& call) { refused = call; });
    // Nothing retains the hero, so the frame stepped next ends it, while the global still holds a
    // handle to the dead object.
    run("hero = vl.Hero:new()");
    stepFrames();
    run("\nhero:setLevel(3)");
    engine::lua::setRefusalObserver({});
    // The message gives the chunk and line, the class and function, and then the type of each
    // argument, beginning with the object itself. A destroyed object is marked as dead, and the
    // call is refused instead of reaching freed memory.
    EXPECT_EQ(refused, "test:2: Hero.setLevel(dead Hero, number)");
}

}  // namespace
