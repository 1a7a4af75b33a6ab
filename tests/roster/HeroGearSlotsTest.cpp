/*
 * Checks the gear slots on a hero's detail view: whether each shows a worn piece and whether it
 * carries the mark for a spare. The bag and the hero have to be in place before the view is
 * created, and the slots are then found by name.
 */
#include "model/PlayerWriter.h"
#include "model/bag/GearManager.h"
#include "model/units/Hero.h"
#include "roster/detail/HeroDetail.h"
#include "tests/model/ModelTest.h"

namespace {

/// Hero 1 wears a weapon (position 1) and a helm (position 2); a second weapon and a piece of position 6 lie unworn
/// in the bag.
class HeroGearSlotsTest : public ModelTest {
protected:
    HeroGearSlotsTest() {
        receive("loadgears;0;4;71,1,0,1;72,2,0,1;75,7,0,0;76,6,0,0");
        PlayerWriter(player()).setHeros(Array::create({Hero::createWithString("1,0,1,0,1,2,1,1,1,0")}));
        PlayerWriter(player()).setActiveHeroId(1);
    }

    static Node* findNamed(Node* node, const std::string& name) {
        if (node->getName() == name) return node;
        for (Node* child : node->getChildren()) {
            if (Node* found = findNamed(child, name)) return found;
        }
        return nullptr;
    }
};

TEST_F(HeroGearSlotsTest, ASpareOfItsPositionMarksTheSlotWhetherOrNotAPieceIsWorn) {
    HeroDetail* detail = stage(HeroDetail::create(player()->findHeroById(1)));
    step(1);
    struct Case {
        int position;
        bool worn, marked;
    };
    // The four cases cover worn with a spare, worn without one, neither, and a spare alone. The
    // mark depends on the spare and not on the slot being empty.
    for (const Case& c : {Case{1, true, true}, {2, true, false}, {3, false, false}, {6, false, true}}) {
        SCOPED_TRACE(c.position);
        Node* slot = findNamed(detail, "gearSlot" + std::to_string(c.position));
        ASSERT_NE(slot, nullptr);
        // Child tag 2 is the worn piece and tag 3 the mark.
        EXPECT_EQ(slot->getChildByTag(2) != nullptr, c.worn);
        const Node* mark = slot->getChildByTag(3);
        EXPECT_EQ(mark != nullptr, c.marked);
        // Only position 1 has both children to compare; there the mark must lie beneath the piece.
        if (mark && c.worn) {
            EXPECT_LT(mark->getLocalZOrder(), slot->getChildByTag(2)->getLocalZOrder());
        }
    }
}

}  // namespace
