// The castle battle's hero against the sample world's towers.

#include "core/Reply.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/units/Hero.h"
#include "pvp/battle/Castle.h"
#include "pvp/battle/EnemyBase.h"
#include "pvp/battle/PvPBattleScene.h"
#include "tests/support/ScriptTest.h"

namespace {

/// A castle and an arrow tower on cell 3.
constexpr char kBase[] = "0;0;1008;Wren;0;0;0;0;0;2;1,1,1,-1,0;2,2,1,3,0";
/// A gem without a projectile: its strikes land at once.
constexpr int kPlainGem = 99;
constexpr int kPlainDamage = 0;

class PvPBattleSceneTest : public ScriptTest {
protected:
    PvPBattleSceneTest() {
        for (const char* sheet : {"ui_full_hd.plist", "hero_portrait.plist"}) {
            SpriteFrameCache::getInstance()->addSheet(sheet);
        }
        hero_ = Hero::create(1, 3, 1);
        hero_->setId(1);
        PlayerWriter(Player::getInstance()).setHeros(Array::create({hero_}));
        PlayerWriter(Player::getInstance()).setActiveHeroId(1);
        Director::getInstance()->replaceScene(battle_);
        EXPECT_TRUE(battle_->initBattle(Reply::parse(kBase)));
        battle_->resumeFromCount(1);
        step(0.1f);
    }
    ~PvPBattleSceneTest() override {
        battle_->clean();
        PlayerWriter(Player::getInstance()).setHeros(Array::create());
    }

    void drain(int percent) { battle_->handleTowerSkillAttack(kPlainGem, 1, kPlainDamage, {100, 400}, true, percent); }

    PvPBattleScene* battle_ = PvPBattleScene::getInstance();
    RefPtr<Hero> hero_;
};

TEST_F(PvPBattleSceneTest, ADrainGivesTheCastleAShareOfWhatTheHeroHasLeft) {
    Castle* castle = battle_->getEnemy()->getCastle();
    ASSERT_TRUE(castle && castle->isAlive());
    const int full = castle->getHP();
    castle->setCurHP(full / 2);

    const int hero = hero_->getHp();
    drain(10);
    EXPECT_EQ(castle->getCurHP(), full / 2 + hero / 10);

    // A blow that leaves the hero below 0 until the ring catches up: nothing is left to drain, and the castle loses
    // nothing either.
    battle_->handleTowerSkillAttack(kPlainGem, 3 * hero, kPlainDamage, {100, 400});
    const int before = castle->getCurHP();
    drain(50);
    EXPECT_EQ(castle->getCurHP(), before);
}

}  // namespace
