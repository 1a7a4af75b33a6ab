/*
 * Checks the book of souls: which souls it shows for a kind and a number of stars, in what order,
 * and how pages and arrows follow. A small table defines the souls and a reply says how many of
 * each are owned. Both must be there before the book is created and entered, since its first fill
 * sorts by what is still missing.
 */
#include "model/bag/ItemManager.h"
#include "model/bag/Soul.h"
#include "roster/souls/IllustrationContent.h"
#include "roster/souls/IllustrationPageItem.h"
#include "tests/model/ModelTest.h"
#include "ui/list/PageView.h"

namespace {

/// Four-star hero souls 1, 2, 3, 4 and 5, a five-star hero soul 6 and a four-star soldier soul 112.
class IllustrationContentTest : public ModelTest {
protected:
    IllustrationContentTest() {
        setTable("soul",
                 "mid;soultype;targetmid;star;synthamount;synthprice\n"
                 "1;0;1;4;5;100\n2;0;1;4;10;100\n3;0;2;4;30;100\n4;0;2;4;10;100\n5;0;1;4;20;100\n"
                 "6;0;2;5;10;100\n112;1;12;4;15;200");
        ItemManager::getInstance()->loadItems(kItemSoul);
        // Each entry ends in the soul's id and the amount owned. Souls 1, 5 and 112 are absent and
        // so count as none owned.
        answer("loaditem;0;4;3,0,2,12;3,0,3,29;3,0,4,10;3,0,6,1");
        book_ = IllustrationContent::create();
        book_->enter(stage(Node::create()));
        step(1);
    }

    PageView* pages() const { return book_->getChildByName<PageView>("soulPages"); }
    std::vector<int> shown() const {
        std::vector<int> mids;
        mids.reserve(pages()->getItemCount());
        for (int i = 0; i < pages()->getItemCount(); ++i) {
            mids.push_back(pages()->getItem<IllustrationPageItem>(i)->getSoul()->getMid());
        }
        return mids;
    }
    // Recognises an arrow by its high drawing order and its exact x, 0 for the left and 320 for
    // the right. No match reads as hidden, so a false result alone doesn't prove that the arrow
    // exists.
    bool arrowShows(float x) const {
        for (Node* child : book_->getChildren()) {
            if (child->getLocalZOrder() >= 100 && child->getPositionX() == x) return child->isVisible();
        }
        return false;
    }

    RefPtr<IllustrationContent> book_;
};

TEST_F(IllustrationContentTest, TheSoulsNearestToAMergeComeFirstOnPagesOfFour) {
    // Missing: 1 → 5, 2 → -2, 3 → 1, 4 → 0, 5 → 20.
    EXPECT_THAT(shown(), ElementsAre(2, 4, 3, 1, 5));
    // Five four-star hero souls make one full page and a second with a single card. The book opens
    // on the first, so only the right arrow shows.
    EXPECT_EQ(pages()->getPages(), 2);
    EXPECT_FALSE(arrowShows(0));
    EXPECT_TRUE(arrowShows(320));
    // A fill lays the cards out in their places; a page turn slides them in.
    book_->switchFive();
    book_->switchFour();
    EXPECT_EQ(pages()->getItem<IllustrationPageItem>(0)->getNumberOfRunningActions(), 0);
    pages()->showNextPage();
    // Index 4 is the first card of the second page, and its one running action is the slide.
    EXPECT_EQ(pages()->getItem<IllustrationPageItem>(4)->getNumberOfRunningActions(), 1);
    book_->pageChange();
    EXPECT_TRUE(arrowShows(0));
    EXPECT_FALSE(arrowShows(320));
}

TEST_F(IllustrationContentTest, TheKindChangesOnceWithinItsPauseButTheStarsFollowEachTap) {
    book_->switchFour1();
    EXPECT_THAT(shown(), ElementsAre(112));
    // This tap comes within the pause after the change to soldiers, so only the stars change. The
    // table has no five-star soldier, and the list is empty.
    book_->switchFive();
    EXPECT_TRUE(shown().empty());  // Still soldiers, now of five stars.
    step(1);
    // The same call after a second may change the kind again: back to heroes, where soul 6 is the
    // only one with five stars.
    book_->switchFive();
    EXPECT_THAT(shown(), ElementsAre(6));
}

}  // namespace
