/*
 * Sends a skill upgrade for one hero, switches the detail view to another and only then lets the
 * answer in. Level, materials and gold must change for the hero and skill in the request, while
 * the view stays with the hero chosen since. The steps depend on their order: opening the skill
 * page asks for the materials, and the upgrade button is tapped once they have arrived.
 */
#include "core/NetManager.h"
#include "model/PlayerWriter.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/units/Hero.h"
#include "roster/cells/UnitCell.h"
#include "roster/detail/HeroDetail.h"
#include "tests/model/ModelTest.h"
#include "ui/list/PageView.h"

namespace {

/// Two heroes of one kind, every skill at level 1; the first skill's next level takes two of material 7, one of
/// material 8 and 100 gold.
class HeroSkillPageTest : public ModelTest {
protected:
    HeroSkillPageTest() {
        receive("loadgears;0;0");
        // Each cost is kind, id and amount: 2,7,2 is two of material 7, and 4,0,100 is the 100
        // gold.
        setTable("skill_upgrade", "position;level;res1;res2;res3\n1;1;2,7,2;4,0,100;2,8,1");
        PlayerWriter(player()).setLevel(60);
        PlayerWriter(player()).setGold(1000);
        PlayerWriter(player()).setHeros(Array::create(
            {Hero::createWithString("1,0,1,0,1,2,1,1,1,0"), Hero::createWithString("2,0,1,0,1,2,1,1,1,0")}));
    }

    static Node* findNamed(Node* node, const std::string& name) {
        if (node->getName() == name) return node;
        for (Node* child : node->getChildren()) {
            if (Node* found = findNamed(child, name)) return found;
        }
        return nullptr;
    }

    // Reads the amount straight from the item, so the materials must have been loaded before this
    // is called.
    static int owned(int mid) { return ItemManager::getInstance()->getItem(kItemMaterial, mid)->amount; }
};

TEST_F(HeroSkillPageTest, AnUpgradeAnsweredAfterAnotherHeroCameOnGoesToTheHeroAndSkillThatWereSent) {
    RefPtr<HeroDetail> detail = stage(HeroDetail::create(player()->findHeroById(1)));
    step(1);
    ASSERT_TRUE(detail->show(kDetailSkills));
    step(1);
    EXPECT_EQ(answer("loaditem;0;2;2,0,7,5;2,0,8,5"), "loaditem;2");
    step(1);
    Node* button = findNamed(detail, "skillUpButton");
    ASSERT_NE(button, nullptr);
    tap(button);
    step(0.1);

    // Without the overlay that waits for the answer, the strip can be used meanwhile.
    NetManager::sharedNetManager()->hideLoading();
    auto* strip = dynamic_cast<PageView*>(findNamed(detail, "unitStrip"));
    ASSERT_NE(strip, nullptr);
    // Tapping the second hero's card in the strip puts that hero on the detail view while the
    // upgrade is still unanswered.
    for (PageViewItem* cell : strip->getItems()->items<PageViewItem>()) {
        if (dynamic_cast<UnitCell*>(cell)->getUnit()->getId() == 2) tap(cell);
    }
    step(1);
    ASSERT_EQ(detail->getUnit()->getId(), 2);

    // The request names hero 1 and skill 1; the reply brings the new level 2 and the gold total
    // 900.
    EXPECT_EQ(answer("skilllevelup;0;2;900"), "skilllevelup;1;1");
    EXPECT_EQ(player()->findHeroById(1)->getSkillLevel(0), 2);
    EXPECT_EQ(player()->findHeroById(2)->getSkillLevel(0), 1);
    // Five of each material were loaded, and the table's costs come off here: 5 - 2 = 3 and 5 - 1
    // = 4.
    EXPECT_EQ(owned(7), 3);
    EXPECT_EQ(owned(8), 4);
    EXPECT_EQ(player()->getGold(), 900);
    // Leaves time for anything the answer set going, which must not bring hero 1 back onto the
    // view.
    step(2);
    EXPECT_EQ(detail->getUnit()->getId(), 2);
}

}  // namespace
