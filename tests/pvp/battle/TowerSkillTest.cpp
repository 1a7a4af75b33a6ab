#include "engine/render/Sprite.h"
#include "engine/values/Dictionary.h"
#include "pvp/battle/TowerSkill.h"
#include "tests/support/ScriptTest.h"

namespace {

/// Gem 1 gets an answer without a file name, gem 2 a script that counts its calls.
constexpr char kFactory[] = R"(
calls = 0
function getTowerSkillLua(skill)
    if skill:getGem() == 1 then return {} end
    return {filename = "Counted.lua"}
end
)";
constexpr char kCounted[] = R"(
function initTowerSkill(skill) calls = calls + 1 end
function playTowerSkill(skill, target) calls = calls + 1 end
)";

class TowerSkillTest : public ScriptTest {
protected:
    TowerSkillTest() {
        folder().write("TowerSkillFactory.lua", kFactory);
        folder().write("Counted.lua", kCounted);
    }
};

TEST_F(TowerSkillTest, AnAnswerWithoutAFileNameGivesNoScript) {
    const RefPtr<TowerSkill> bare = TowerSkill::create(1, 1, 10, 1, {});
    EXPECT_FALSE(bare->getData());
    bare->play(stage(Node::create()));

    const RefPtr<TowerSkill> counted = TowerSkill::create(2, 1, 10, 1, {});
    ASSERT_TRUE(counted->getData());
    EXPECT_EQ(counted->getData()->text("luafile"), "Counted.lua");
    counted->play(stage(Node::create()));
    EXPECT_EQ(run("return calls"), "2") << "only the skill with a file name ran its script";
    EXPECT_TRUE(takeErrors().empty());
}

// A tower's skill is let go right after it is played, so an effect that its script left on the stage plays on.
TEST_F(TowerSkillTest, WhatTheScriptKeptStaysOnTheStageWhenTheSkillGoes) {
    Node* field = stage(Node::create());
    Sprite* effect = Sprite::create();
    field->addChild(effect);
    {
        const RefPtr<TowerSkill> skill = TowerSkill::create(2, 1, 10, 1, {});
        skill->getData()->set("effect", effect);
    }
    EXPECT_EQ(effect->getParent(), field);
}

}  // namespace
