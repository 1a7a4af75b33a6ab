#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "pvp/base/editor/BuildingCards.h"
#include "pvp/base/editor/PvPBuildingList.h"
#include "tests/core/CoreTest.h"

namespace {

/// Kinds 2 and 3 open at castle level 1, kind 4 at castle level 2.
// The columns past "upgraderes" are read and left empty.
constexpr char kBuildings[] =
    "mid;level;star;iscastle;hp;requestuserlevel;requestcastlelevel;upgraderes;recycleres;buildplaces;attackType;"
    "damage;"
    "defence;magic_defence;crit;castCD;range;combo\n"
    "2;1;1;1;300;1;1;([4,0,500])\n"
    "3;1;1;1;300;1;1;([4,0,800])\n"
    "4;1;1;1;300;1;2;([4,0,1000])\n";

class BuildingListTest : public CoreTest {
protected:
    BuildingListTest() {
        writeTable("building", kBuildings);
        PlayerWriter(Player::getInstance()).setLevel(10);
        PlayerWriter(Player::getInstance()).setCastleLevel(1);
    }
    ~BuildingListTest() override { PlayerWriter(Player::getInstance()).setCastleLevel(0); }

    /// Cards of kinds 2, 3 and 4, 104 points apart from the left.
    PvPBuildingList* strip() {
        PvPBuildingList* list = stage(PvPBuildingList::create());
        Array* cards = Array::create();
        for (const int kind : {2, 3, 4}) cards->add(PvPBuildingListItem::create(kind));
        list->setItems(cards);
        list->setColumns(cards->count());
        list->show(0);
        list->enableBuild(true);
        list->registerItemSelectHandler([this](Ref* card) {
            const auto* chosen = dynamic_cast<BuildingCard*>(card);
            heard_ += chosen ? "chose " + std::to_string(chosen->getKind()) + " " : "none ";
        });
        list->startHandler = [this](Touch*, PageViewItem* card) {
            heard_ += "out " + std::to_string(dynamic_cast<BuildingCard*>(card)->getKind()) + " ";
            return true;
        };
        list->moveHandler = [](Touch*) {};
        list->endHandler = [this](Touch*) { heard_ += "drop "; };
        return list;
    }
    static bool chosen(const PvPBuildingList* list, int index) { return list->getItem(index)->isSelected(); }

    std::string heard_;
};

TEST_F(BuildingListTest, CardsLeaveTheStripOnlyWhenRaisedAndOpen) {
    PvPBuildingList* list = strip();
    EXPECT_TRUE(list->getItem<BuildingCard>(2)->isLocked());

    tap({52, 80});
    tap({52, 80});
    tap({260, 80});
    EXPECT_EQ(heard_, "chose 2 none ");

    // Tap placing with the first card; the locked one, raised, neither leaves nor takes the choice away.
    tap({52, 80});
    drag({260, 60}, {262, 140});
    EXPECT_TRUE(chosen(list, 0));
    // Sideways is not out; raising the second card takes it out, and it is let go when dropped.
    drag({156, 60}, {120, 70});
    drag({156, 60}, {156, 140});
    EXPECT_EQ(heard_, "chose 2 none chose 2 out 3 drop ");
    EXPECT_FALSE(chosen(list, 0) || chosen(list, 1));
}

}  // namespace
