// The castle battle is built beside the hub. Until it is linked in, these weak definitions stand in for it: there is
// no battle scene, so the hub starts none. The battle's own definitions replace them; then this file goes.

#include "pvp/battle/PvPBattleScene.h"

[[gnu::weak]] PvPBattleScene* PvPBattleScene::getInstance() {
    return nullptr;
}
[[gnu::weak]] void PvPBattleScene::setBattleType(int /*type*/) {}
[[gnu::weak]] bool PvPBattleScene::initBattle(const Reply& /*reply*/) {
    return false;
}
[[gnu::weak]] void PvPBattleScene::start() {}
[[gnu::weak]] void PvPBattleScene::pause(bool /*on*/) {}
[[gnu::weak]] void PvPBattleScene::clean() {}
