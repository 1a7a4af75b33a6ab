#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Scene.h"

class Reply;

/// The battle against a stored copy of another player's base.
class PvPBattleScene : public Scene {
public:
    static PvPBattleScene* getInstance();

    /// 0 is a ladder battle, and any other value a raid for loot. Set it before `initBattle`.
    void setBattleType(int type);
    /// Sets a battle up from the reply that started it.
    bool initBattle(const Reply& reply);
    void start();
    void pause(bool on);
    void clean();
};
