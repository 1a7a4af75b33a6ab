/*
 * Tests the sacrifice preview, the soldier's detail screen with its sacrifice and star-up pages,
 * and the card's draggable page. The growth fixture writes its own experience tables, so the
 * expected figures follow from 100 experience a level. A test puts a roster into the shared
 * player, stages a screen, lets time pass with step, taps controls found by name and then hands in
 * the server's reply, which also yields the request that went out. In two tests the reply comes
 * only after the screen has moved on, and its result must still reach the units named in the
 * request.
 */
#include "core/Configs.h"
#include "core/Format.h"
#include "core/NetManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/text/Label.h"
#include "model/PlayerWriter.h"
#include "model/units/SoldierModel.h"
#include "roster/cells/UnitCell.h"
#include "roster/detail/SacrificePreview.h"
#include "roster/detail/SoldierDetail.h"
#include "roster/detail/SoldierInfo.h"
#include "tests/model/ModelTest.h"
#include "ui/buttons/FixedButton.h"
#include "ui/layout/VLUIView.h"
#include "ui/list/PageView.h"

namespace {

constexpr int64_t kReceiverId = 10;
constexpr int kLevelCap = 11;

/// Every level of every star takes 100 experience, so a soldier of level 3 offers 200 and one of level 1 offers 80.
class SoldierGrowthTest : public ModelTest {
protected:
    // This runs before the constructor of SoldierCardTest, so the tables are set by the time that
    // one calls own.
    SoldierGrowthTest() {
        std::string levels = "level;star1;star2;star3;star4;star5;gold";
        for (int level = 1; level <= 20; ++level) levels += formatText("\n%d;100;100;100;100;100;0", level);
        setTable("soldier_exp", levels);
        // A rate of 50 makes the gold half of the experience offered: 400 experience costs 200,
        // and 80 costs 40.
        setTable("system", "key;value\nenhance_exp_times;100\nexp_to_gold_rate_warrior;50");
        PlayerWriter(player()).setLevel(1);
        PlayerWriter(player()).setGold(1000);
    }

    /// The soldier that levels up, and soldiers of one star with the levels given, whose ids count on from 11.
    void own(int level, int exp, const std::vector<int>& others) {
        // The whole roster is replaced, so a soldier has to be looked up again after each call.
        Array* soldiers = Array::create();
        soldiers->add(SoldierModel::createWithString(formatText("%lld,0,12,%d,%d,3,0", kReceiverId, exp, level)));
        int64_t id = kReceiverId;
        // The id is raised before it is used, so {3, 3} yields the soldiers 11 and 12.
        for (int other : others)
            soldiers->add(SoldierModel::createWithString(formatText("%lld,0,1,0,%d,1,0", ++id, other)));
        PlayerWriter(player()).setSoldiers(soldiers);
    }

    // Searches the roster as it is now, so null means that the soldier is gone; the tests rely on
    // this to see that one was used up.
    static UnitModel* soldier(int64_t id) {
        for (UnitModel* unit : each<UnitModel>(player()->getSoldiers(), [](UnitModel* unit) { return unit; })) {
            if (unit->getId() == id) return unit;
        }
        return nullptr;
    }

    // Looks at the node itself first, then at the named parts of a view, then at the children,
    // depth first. A node with the right name but another type ends the search of its own branch
    // with null, while the branches beside it are still tried.
    template <class T = Node>
    static T* find(Node* node, const std::string& name) {
        if (node->getName() == name) return dynamic_cast<T*>(node);
        if (const auto* view = dynamic_cast<VLUIView*>(node)) {
            if (T* part = view->find<T>(name)) return part;
        }
        for (Node* child : node->getChildren()) {
            if (T* found = find<T>(child, name)) return found;
        }
        return nullptr;
    }

    static std::vector<int64_t> idsIn(PageView* strip) {
        // A missing strip gives an id that no soldier has, so it can match neither an expected
        // list nor an empty one.
        if (!strip) return {-1};
        return each<PageViewItem>(strip->getItems(),
                                  [](PageViewItem* cell) { return dynamic_cast<UnitCell*>(cell)->getUnit()->getId(); });
    }

    /// The sacrifice page, its strip of candidates in view.
    void openSacrifice() {
        detail_ = stage(SoldierDetail::create(static_cast<SoldierModel*>(soldier(kReceiverId))));
        step(1);
        // A failed ASSERT leaves only this helper and not the test that called it.
        ASSERT_TRUE(detail_->show(kDetailSacrifice));
        step(1);
    }

    void tick(int64_t id) {
        PageView* candidates = find<PageView>(detail_, "candidates");
        ASSERT_NE(candidates, nullptr);
        for (PageViewItem* cell : candidates->getItems()->items<PageViewItem>()) {
            // Returns straight after the tap, so the list is not walked further once the tap may
            // have changed the page.
            if (dynamic_cast<UnitCell*>(cell)->getUnit()->getId() == id) return tap(cell);
        }
        FAIL() << "no candidate " << id;
    }

    std::string text(const std::string& part) const {
        const Label* label = find<Label>(detail_, part);
        // A missing label shows up as its name in the failure message instead of crashing the
        // test.
        return label ? label->getString() : "no " + part;
    }
    bool shows(const std::string& part) const {
        const Node* node = find(detail_, part);
        return node && node->isVisible();
    }

    RefPtr<SoldierDetail> detail_;
};

TEST_F(SoldierGrowthTest, AtTheLevelCapOnlyTheExperienceThatTheLevelHasRoomForIsShown) {
    struct Case {
        int level;
        int exp;
        std::vector<int> offered;
        int reached;
        int64_t shown;
        int64_t gold;
    };
    // Level 5 with 400 experience gains four levels and reaches 9. From level 10, 400 are offered,
    // but 100 lead to level 11 and that level holds 100 more, so 200 are shown while the gold is
    // still reckoned on all 400. At the cap the figure is the room left in the level: 100 at
    // first, and 100 - 90 = 10 in the last case.
    const Case cases[] = {
        {5, 0, {1}, 5, 80, 40},                   // not enough for a level
        {5, 0, {3, 3}, 9, 400, 200},              // several levels
        {10, 0, {3, 3}, kLevelCap, 200, 200},     // stops at the cap
        {kLevelCap, 0, {1}, kLevelCap, 100, 40},  // already there, offered less than the level lacks
        {kLevelCap, 90, {1}, kLevelCap, 10, 40},
    };
    for (const Case& test : cases) {
        own(test.level, test.exp, test.offered);
        UnitModel* receiver = soldier(kReceiverId);
        ASSERT_EQ(receiver->getMaxLevel(), kLevelCap);
        Units offered;
        // std::ssize is signed like the ids, so the bound is compared without a change of sign.
        for (int64_t id = kReceiverId + 1; id <= kReceiverId + std::ssize(test.offered); ++id)
            offered.emplace_back(soldier(id));
        const SacrificePreview preview = previewSacrifice(UnitKind::soldiers(), receiver, offered);
        EXPECT_EQ(preview.level, test.reached) << test.level << " " << test.exp;
        EXPECT_EQ(preview.exp, test.shown) << test.level << " " << test.exp;
        EXPECT_EQ(preview.gold, test.gold) << test.level;
    }
}

TEST_F(SoldierGrowthTest, ASacrificeAnsweredAfterThePageChangedStillTakesTheSoldiersFromTheRoster) {
    own(5, 0, {3, 3, 3});
    openSacrifice();
    tick(11);
    tick(12);
    // Two soldiers of level 3 offer 200 each.
    EXPECT_EQ(text("totalExpText"), "400");
    ASSERT_NE(find(detail_, "sacrificeButton"), nullptr);
    tap(find(detail_, "sacrificeButton"));
    step(0.1);
    // The request is out but unanswered when the sacrifice page is left.
    detail_->back();
    step(1);

    // The reply carries the code, the new level, the experience and the gold. Only the start of
    // the request is compared, 22 characters up to the end of the ids.
    EXPECT_EQ(answer("soldierexpup;0;9;0;600").substr(0, 22), "soldierexpup;10;11,12;");
    EXPECT_EQ(soldier(11), nullptr);
    EXPECT_EQ(soldier(12), nullptr);
    EXPECT_EQ(player()->getSoldierNum(), 2);
    EXPECT_EQ(soldier(kReceiverId)->getLevel(), 9);
    // The preview's price would leave 1000 - 200 = 800, so 600 shows that the gold comes from the
    // reply.
    EXPECT_EQ(player()->getGold(), 600);
    EXPECT_THAT(idsIn(find<PageView>(detail_, "unitStrip")), ElementsAre(kReceiverId, 13));

    ASSERT_TRUE(detail_->show(kDetailSacrifice));
    step(1);
    EXPECT_THAT(idsIn(find<PageView>(detail_, "candidates")), ElementsAre(13));
}

TEST_F(SoldierGrowthTest, ASacrificeUpToTheCapLeavesItsWarningStanding) {
    // The 400 experience offered exceed the 200 that a soldier of level 10 can still take, which
    // brings up the warning.
    own(10, 0, {3, 3});
    openSacrifice();
    tick(11);
    tick(12);
    EXPECT_TRUE(shows("goldWarning"));
    EXPECT_EQ(text("goldWarning"), "tip_sacrifice_level_limit");
    tap(find(detail_, "sacrificeButton"));
    answer("soldierexpup;0;11;0;800");
    step(0.1);
    EXPECT_EQ(soldier(kReceiverId)->getLevel(), kLevelCap);
    EXPECT_EQ(text("totalExpText"), "0");
    EXPECT_TRUE(shows("goldWarning"));
    EXPECT_THAT(idsIn(find<PageView>(detail_, "candidates")), IsEmpty());
}

// Star 1 takes a second soldier of star 1 of the same kind; the bag holds no materials.
TEST_F(SoldierGrowthTest, AStarUpAnsweredAfterAnotherSoldierCameOnGoesToTheSoldierThatWasSent) {
    setTable("enhance_soldier", "star;physical1\n1;1,1,1,1");
    Array* soldiers = Array::create();
    for (const char* record : {"10,0,1,0,5,1,0", "11,0,1,0,1,1,0", "12,0,2,0,4,1,0"})
        soldiers->add(SoldierModel::createWithString(record));
    PlayerWriter(player()).setSoldiers(soldiers);
    detail_ = stage(SoldierDetail::create(static_cast<SoldierModel*>(soldier(10))));
    step(1);
    ASSERT_TRUE(detail_->show(kDetailEnhance));
    step(1);
    // The page asks for the bag when it opens; the reply gives it no items.
    EXPECT_EQ(answer("loaditem;0;0"), "loaditem;2");
    step(1);
    ASSERT_NE(find(detail_, "enhanceButton"), nullptr);
    tap(find(detail_, "enhanceButton"));
    step(0.1);

    // Without the overlay that waits for the answer, the strip can be used meanwhile.
    NetManager::sharedNetManager()->hideLoading();
    PageView* strip = find<PageView>(detail_, "unitStrip");
    ASSERT_NE(strip, nullptr);
    for (PageViewItem* cell : strip->getItems()->items<PageViewItem>()) {
        if (dynamic_cast<UnitCell*>(cell)->getUnit()->getId() == 12) tap(cell);
    }
    step(1);
    // From here the screen shows 12 while the request for 10 is still open.
    ASSERT_EQ(detail_->getUnit()->getId(), 12);

    const std::string sent = answer("soldierenhance;0;2;700");
    // The request names 10 as the soldier to improve and ends with 11 as the spare.
    EXPECT_EQ(sent.substr(0, 18), "soldierenhance;10;");
    EXPECT_EQ(sent.substr(sent.size() - 5), ";1;11");
    EXPECT_EQ(soldier(10)->getStar(), 2);
    EXPECT_EQ(soldier(12)->getStar(), 1);
    EXPECT_EQ(soldier(11), nullptr);
    EXPECT_EQ(player()->getSoldierNum(), 2);
    EXPECT_EQ(player()->getGold(), 700);
    // Time for whatever the reply set going on the screen, which must not lead back to soldier 10.
    step(2);
    EXPECT_EQ(detail_->getUnit()->getId(), 12);
}

// A refusal changed nothing on the server: the star, the spare and the roster stand, and nothing is loaded again.
TEST_F(SoldierGrowthTest, ARefusedStarUpKeepsEverythingAndLoadsNothingAgain) {
    setTable("enhance_soldier", "star;physical1\n1;1,1,1,1");
    Array* soldiers = Array::create();
    for (const char* record : {"10,0,1,0,5,1,0", "11,0,1,0,1,1,0"})
        soldiers->add(SoldierModel::createWithString(record));
    PlayerWriter(player()).setSoldiers(soldiers);
    PlayerWriter(player()).setSoldierNum(2);
    // Starts from a roster that is not marked for loading, so the check at the end can tell
    // whether the refusal marked it.
    PlayerWriter(player()).setSoldierDirty(false);
    detail_ = stage(SoldierDetail::create(static_cast<SoldierModel*>(soldier(10))));
    step(1);
    ASSERT_TRUE(detail_->show(kDetailEnhance));
    step(1);
    EXPECT_EQ(answer("loaditem;0;0"), "loaditem;2");
    step(1);
    tap(find(detail_, "enhanceButton"));
    step(0.1);

    // A code other than 0, with no star and no gold after it.
    answer("soldierenhance;32");
    EXPECT_EQ(takeToast(), Configs::getText("tip_enhance_fail"));
    EXPECT_EQ(soldier(10)->getStar(), 1);
    EXPECT_NE(soldier(11), nullptr);
    EXPECT_FALSE(player()->getSoldierDirty());
    EXPECT_FALSE(find<FixedButton>(detail_, "enhanceButton")->isEnabled());
}

/// The card's page is 508 points high in a window of 375, so its lowest place is -133.
class SoldierCardTest : public SoldierGrowthTest {
protected:
    SoldierCardTest() {
        own(5, 0, {});
        card_ = stage(SoldierInfo::create(static_cast<SoldierModel*>(soldier(kReceiverId))));
        for (Node* child : card_->getChildren()) {
            // The page sits two levels below the card. The pointer owns nothing; card_ keeps the
            // tree alive.
            for (Node* inner : child->getChildren()) {
                if (auto* view = dynamic_cast<VLUIView*>(inner)) page_ = view;
            }
        }
    }

    static void press(float y) { EventDispatcher::getInstance()->touchBegan({160, y}); }
    static void move(float y) { EventDispatcher::getInstance()->touchMoved({160, y}); }
    static void lift(float y) { EventDispatcher::getInstance()->touchEnded({160, y}); }

    float pageY() const { return page_->getPositionY(); }

    RefPtr<SoldierInfo> card_;
    VLUIView* page_ = nullptr;
};

// The page starts at 375 - 508 = -133. Moving up by 10 goes at full speed to -123. Moving back by
// 10 would reach -133, so it counts half and gives -128, and the next 20 count as 10 and give
// -138.
TEST_F(SoldierCardTest, ThePageDragsAtHalfSpeedFromItsLowestPlaceOnAndGoesOnFromWhereTheTouchFoundIt) {
    ASSERT_NE(page_, nullptr);
    EXPECT_FLOAT_EQ(pageY(), -133);
    press(200);
    move(210);
    EXPECT_FLOAT_EQ(pageY(), -123);
    move(200);
    EXPECT_FLOAT_EQ(pageY(), -128);  // -133 itself is past the end
    move(180);
    EXPECT_FLOAT_EQ(pageY(), -138);
    lift(180);

    step(0.1);
    const float caught = pageY();
    EXPECT_GT(caught, -138);
    EXPECT_LT(caught, -133);
    // The touch notes the place where it caught the page, though the spring goes on until the
    // finger moves.
    press(200);
    step(0.1);
    EXPECT_GT(pageY(), caught);  // still springing back
    move(220);
    // Measured from the noted place and not from where the spring had got to; 20 points up is
    // clear of the lower end, so the full distance counts.
    EXPECT_FLOAT_EQ(pageY(), caught + 20);
    lift(220);
}

}  // namespace
