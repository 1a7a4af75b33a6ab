/*
 * Checks that the rewards written in a stage table turn into the right icons, captions and amounts
 * on screen. Each test first writes a small table, then builds the panel or popup that reads it,
 * and finally searches the node tree for what was drawn. The template helpers walk that tree by
 * dynamic type, and captionOf goes from a list row through its VLUIView to a named avatar node.
 */
#include "campaign/stages/StageInfoPanel.h"
#include "campaign/trial/TrialRewardPopup.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "tests/core/CoreTest.h"
#include "ui/layout/VLUIView.h"
#include "ui/list/PageView.h"
#include "ui/sprites/SpriteWithTip.h"

namespace {

class RewardListsTest : public CoreTest {
protected:
    template <class T>
    static int countOf(const Node* node) {
        // The starting node itself is not counted. The children of a match are searched as well,
        // so nested matches add up.
        int count = 0;
        for (const Node* child : node->getChildren())
            count += (dynamic_cast<const T*>(child) ? 1 : 0) + countOf<T>(child);
        return count;
    }

    template <class T>
    static T* findIn(const Node* node) {
        // Depth first: a child is tested, then everything below it, before its next sibling gets a
        // turn.
        for (Node* child : node->getChildren()) {
            if (T* found = dynamic_cast<T*>(child)) return found;
            if (T* found = findIn<T>(child)) return found;
        }
        return nullptr;
    }

    /// The caption under the reward at that place of a reward table's row.
    static const Label* captionOf(const PageViewItem* row, int place) {
        const VLUIView* view = findIn<VLUIView>(row);
        const Node* avatar = view ? view->node(formatText("avatar%d", place)) : nullptr;
        if (!avatar) return nullptr;
        // Only direct children count as captions. A label deeper down, such as the amount inside
        // an icon, must not be taken for one.
        for (const Node* part : avatar->getChildren()) {
            if (const auto* label = dynamic_cast<const Label*>(part)) return label;
        }
        return nullptr;
    }
};

TEST_F(RewardListsTest, AStageShowsOnlyTheRewardsThatItCanDraw) {
    // Gold; a kind that does not exist; a soul without a row; an entry cut short; diamonds.
    writeTable("dungeon_normal",
               "chapter;stage;level;energy;hasboss;rewardArray;monsterInfo;bossInfo\n"
               "1;1;1;6;1;([4,0,100,0],[99,1,1,0],[3,4242,1,0],[4,0,5],[5,0,20,0]);Imps;None\n");
    const StageInfoPanel* panel = stage(make<StageInfoPanel>(StageId{kDungeonNormal, 1, 1}, StageInfoPanel::Actions{}));
    step(0.5);
    // [4,0,100,0] and [5,0,20,0] remain; [4,0,5] falls out because its fourth number is missing.
    EXPECT_EQ(countOf<SpriteWithTip>(panel), 2);
}

TEST_F(RewardListsTest, TheTowerTableListsTheBossFloorsInItsOwnColours) {
    // Hero 4 and soldier 4 at five and three stars, and the souls of soldier 4, whose row gives them four stars.
    writeTable("dungeon_trial",
               "stage;hasboss;rewardArray\n"
               "1;1;([4,0,400,0])\n"
               "2;0;([0,4,5,5],[1,4,1,3],[3,104,1,0])\n"
               "3;2;([4,0,1200,0])\n"
               "4;0;([1,4,1,2])\n"
               "5;0;([4,0,0500,0])\n");
    TrialRewardPopup* popup = TrialRewardPopup::create();
    ASSERT_NE(popup, nullptr);
    popup->showRewards();
    const PageView* list = findIn<PageView>(popup);
    ASSERT_NE(list, nullptr);
    // The listed floors are those with 0 in "hasboss": 2, 4 and 5, as rows 0, 1 and 2. Floor 1
    // with a 1 and floor 3 with a 2 are left out.
    ASSERT_EQ(list->getItemCount(), 3) << "a floor whose \"hasboss\" is neither 0 nor 1 is no boss floor";

    // In a soldier's entry the fourth number is the stars, so [1,4,1,3] is compared with a
    // three-star soldier 4. The soul 104 belongs to soldier 4. The colour follows the stars: three
    // and four share one, while two and five have their own.
    const struct {
        int row, place;
        std::string name;
        Color color;
    } captions[] = {
        {0, 1, Hero::create(4, 5, 5)->getHeroType(), {253, 39, 235}},
        {0, 2, SoldierModel::create(4, 3, 1)->getName(), {39, 205, 253}},
        {0, 3, SoldierModel::create(4, 4, 1)->getName(), {39, 205, 253}},
        {1, 1, SoldierModel::create(4, 2, 1)->getName(), {96, 255, 0}},
    };
    for (const auto& c : captions) {
        PageViewItem* row = list->getItem(c.row);
        row->show();
        const Label* caption = captionOf(row, c.place);
        ASSERT_NE(caption, nullptr) << c.row << " " << c.place;
        EXPECT_EQ(caption->getString(), c.name) << c.row << " " << c.place;
        EXPECT_EQ(caption->getColor(), c.color) << c.row << " " << c.place;
    }

    // Gold carries its amount on the icon, as the table writes it.
    PageViewItem* gold = list->getItem(2);
    gold->show();
    const Node* avatar = findIn<VLUIView>(gold)->node("avatar1");
    const Sprite* icon = findIn<Sprite>(avatar);
    ASSERT_NE(icon, nullptr);
    const Label* amount = findIn<Label>(icon);
    ASSERT_NE(amount, nullptr);
    // The text must reach the label unparsed, since a trip through an integer would turn it into
    // "500".
    EXPECT_EQ(amount->getString(), "0500");
}

}  // namespace
