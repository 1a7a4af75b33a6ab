#pragma once

#include <string>

#include "battle/BattleScene.h"
#include "battle/enemy/Demon.h"
#include "battle/enemy/Enemy.h"
#include "core/GameTypes.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/units/Hero.h"
#include "tests/support/ScriptTest.h"

/// A campaign battle on the first stage, whose one wave the test lays out, fought by one hero of the player's.
class BattleFixture : public ScriptTest {
protected:
    /// `wave` is the stage's debug file: its grid of demon cells and then the ids in them.
    explicit BattleFixture(const std::string& wave) {
        folder().write("dungeon_normal_1_1.debug", wave);
        for (const char* sheet : {"ui_full_hd.plist", "hero_portrait.plist", "battle_attack_effect0.plist"}) {
            SpriteFrameCache::getInstance()->addSheet(sheet);
        }
        Director::getInstance()->replaceScene(battle_);
    }
    ~BattleFixture() override {
        battle_->clean();
        PlayerWriter(Player::getInstance()).setHeros(Array::create());
    }

    /// Starts the battle with the hero of that model. The demons hold still, so that only the test changes anything.
    void begin(int heroMid) {
        hero_ = Hero::create(heroMid, 3, 1);
        hero_->setId(1);
        PlayerWriter(Player::getInstance()).setHeros(Array::create({hero_}));
        PlayerWriter(Player::getInstance()).setActiveHeroId(1);
        battle_->initBattle(kDungeonNormal, 1, 1);
        battle_->resumeFromCount(0);
        step(1);
        for (Demon* demon : battle_->getEnemy()->getDemonGrid()->items<Demon>()) demon->setHarmEffect(kHarmStun, 60);
    }

    BattleScene* battle_ = BattleScene::getInstance();
    RefPtr<Hero> hero_;
};
