/*
 * Expands one list of class names twice, first into prototypes and then into calls, so that the
 * two cannot drift apart. The calls run in list order, which is why a base must stand above the
 * classes built on it.
 */
#include "scripting/GameModule.h"

#include "core/LuaDelegate.h"

// The classes of the module, each after its base. A SCRIPT_CLASS in this folder defines each of them.
// clang-format off
#define GAME_CLASSES(X) \
    X(Matrix) \
    X(Unit) \
    X(TargetUnit) \
    X(Tower) \
    X(Castle) \
    X(EnemyBase) \
    X(Attack) \
    X(PvPAttack) \
    X(TowerSkill) \
    X(PvPMatrix) \
    X(BasicBattleScene) \
    X(BattleScene) \
    X(ClippedLayer) \
    X(VLUIView) \
    X(PageView) \
    X(Hero) \
    X(Player) \
    X(PageViewItem) \
    X(LuaCustomPageViewItem) \
    X(Demon) \
    X(Boss) \
    X(ActIcon) \
    X(HeroSkill) \
    X(HeroPvPSkill) \
    X(Configs) \
    X(ActivitiesItem) \
    X(Enemy) \
    X(ContentNode) \
    X(LuaDelegate) \
    X(ItemManager) \
    X(Soldier) \
    X(PvPBattleScene) \
    X(TextureUtils) \
    X(LuaCustomPageView) \
    X(ActivitiesLayer) \
    X(BossSkill) \
    X(Utils) \
    X(AudioUtils) \
    X(ActReward) \
    X(ActivitiesManager) \
    X(ClickBall) \
    X(SpriteWithTip)
// clang-format on

#define DECLARE(Type) int lua_register_hero_##Type(lua_State* L);
// A listed name without a SCRIPT_CLASS compiles but fails to link. A SCRIPT_CLASS that is not
// listed builds without complaint, yet register_all_hero never calls it.
GAME_CLASSES(DECLARE)

int register_all_hero(lua_State* L) {
#define REGISTER(Type) lua_register_hero_##Type(L);
    GAME_CLASSES(REGISTER)
    return 1;
}

void declareGameModules(lua_State* L) {
    register_all_hero(L);
    register_all_containers(L);
}
