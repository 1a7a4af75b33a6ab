// Starts a castle battle as the PvP hub does, for journeys that fight one before they have the hub to go through.

#include "app/MainScene.h"
#include "core/Events.h"
#include "core/NetManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "pvp/battle/EnemyBase.h"
#include "pvp/battle/PvPBattleScene.h"
#include "pvp/battle/Tower.h"
#include "tests/driver/Probe.h"

namespace driver {
namespace {

constexpr float kSlideSeconds = 0.1f;

/// Answers one "pvpbattlestart", and puts the home scene back when the battle closes.
class Launcher : public engine::Node {
public:
    static Launcher& get() {
        static const RefPtr<Launcher> launcher = construct<Launcher>();
        return *launcher;
    }

    void send(int uid, int type) {
        onReply(commands::kPvpBattleStart, this, [this](const Reply& reply) { onStart(reply); });
        sendCommand(commands::kPvpBattleStart, uid, type);
    }

private:
    void onStart(const Reply& reply) {
        stopReplies(commands::kPvpBattleStart, this);
        PvPBattleScene* battle = PvPBattleScene::getInstance();
        if (!reply.succeeded() || battle->isRunning()) return;
        battle->setBattleType(reply.integer(1));
        if (!battle->initBattle(reply)) return;
        listenAlways(events::kClosePvpBattle, [this] { onClose(); });
        engine::Director::getInstance()->replaceScene(battle, engine::Transition::slideInFromRight(kSlideSeconds));
        battle->start();
    }

    void onClose() {
        stopListening(events::kClosePvpBattle);
        PvPBattleScene* battle = PvPBattleScene::getInstance();
        battle->pause(true);
        engine::Director::getInstance()->replaceScene(MainScene::getInstance(),
                                                      engine::Transition::slideInFromLeft(kSlideSeconds));
        battle->clean();
    }
};

/// What the hero and the base have left; null outside a castle battle.
const Probe kPvPBattle("pvp_battle", [](const Json&) -> Json {
    const PvPBattleScene* battle = PvPBattleScene::getInstance();
    const EnemyBase* base = battle->getEnemy();
    const Hero* hero = Player::getInstance()->getActiveHero();
    if (!battle->isRunning() || !base || !hero) return nullptr;
    int towers = 0;
    int castleHp = 0;
    for (const Tower* building : base->getTowerGrid()->items<Tower>()) {
        if (building->isFakeBoss() || !building->isActive() || building->isOfType(TargetUnit::kEmptyType)) continue;
        if (building->isBoss()) castleHp = building->getCurHP();
        if (!building->isBoss()) ++towers;
    }
    return {{"seconds", battle->getSecondsLeft()}, {"hp", hero->getCurHp()}, {"full_hp", hero->getHp()},
            {"mana", battle->getMana()},           {"towers", towers},       {"castle_hp", castleHp},
            {"completed", base->isCompleted()}};
});

const Probe kStartPvPBattle("start_pvp_battle", [](const Json& arguments) -> Json {
    Launcher::get().send(arguments.at("uid"), arguments.value("type", 0));
    return true;
});

}  // namespace
}  // namespace driver
