#include "core/NetManager.h"
#include "features/shop/SummonContent.h"
#include "model/PlayerWriter.h"
#include "tests/model/ModelTest.h"

namespace {

/// The summon layer against the hand-answered server.
class SummonContentTest : public ModelTest {
protected:
    SummonContentTest() {
        NetManager::sharedNetManager()->dropCommands();
        setTable("system",
                 "key;value\nsummon_price_spark_1;200\nsummon_price_spark_10;1800\nsummon_price_diamond_1;30\n"
                 "summon_price_diamond_10;270");
        PlayerWriter writer(player());
        writer.setGold(5000);
        writer.setCrystal(40);
        writer.setHeroNum(3);
    }

    /// Whether the layer shows the cards of a summon.
    static bool showsCards(const Node* node) {
        if (node->getName() == "summonCards" && node->isVisible()) return true;
        return std::ranges::any_of(node->getChildren(), [](const Node* child) { return showsCards(child); });
    }

    static constexpr char kFirstAnswer[] = "summon;0;4800;40;1;0,2,1,4";
    static constexpr char kSecondAnswer[] = "summon;0;3000;40;1;0,1,1,2";
};

// An answer that comes for a summon that is not the layer's own, which the network still waited for when the shop
// that sent it closed, shows no cards and writes nothing: only the answer to the summon that the layer sent does.
TEST_F(SummonContentTest, ALateAnswerOfAnEarlierSummonChangesNeitherTheCardsNorTheAccount) {
    RefPtr<SummonContent> earlier = stage(SummonContent::create());
    earlier->sparkSummon();
    step(0.1);
    earlier->removeFromParent();
    earlier = nullptr;
    step(0.1);

    // Another kind of summon, so that the network waits for both.
    SummonContent* later = stage(SummonContent::create());
    later->sparkSummonTen();
    takeTogether(2);
    answerOldest(kFirstAnswer);
    step(3);
    EXPECT_EQ(player()->getGold(), 5000);
    EXPECT_EQ(player()->getHeroNum(), 3);
    EXPECT_FALSE(player()->getHeroDirty());
    EXPECT_FALSE(showsCards(later));
    EXPECT_TRUE(later->isSummoning());

    answerOldest(kSecondAnswer);
    step(3);
    EXPECT_EQ(player()->getGold(), 3000);
    EXPECT_EQ(player()->getHeroNum(), 4);
    EXPECT_TRUE(showsCards(later));
    EXPECT_FALSE(later->isSummoning());
}

}  // namespace
