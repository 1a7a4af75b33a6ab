/*
 * Checks the battle board on two levels: the match and damage rules on plain arrays of types, then
 * the live board with its swaps, refills, fire, blocks and tutorial layouts. Boards are written as
 * strings of digits, seven to a row from the front, which typesFrom turns into an array and
 * openBoard lays out as tiles. The board moves only as a test steps frames, so a test acts, steps
 * a set time to look at a state in mid-motion, and often calls settle before it judges the
 * outcome. expectAtRest gathers what must hold once nothing moves.
 */
#include <set>

#include "engine/base/Random.h"
#include "engine/values/Values.h"
#include "tests/battle/BoardFixture.h"

using namespace board;

namespace {

// Spaces take up no cell, so rows can be set apart for reading. The string may hold at most kCells
// digits; cells that it does not reach stay kNoType.
Types typesFrom(const std::string& rows) {
    Types types;
    types.fill(kNoType);
    int cell = 0;
    for (const char type : rows) {
        if (type != ' ') types[cell++] = type - '0';
    }
    return types;
}

/// Written without the rules under test.
bool hasThreeInLine(const Types& types) {
    // The column limit keeps a row run from wrapping: a run from column 4 ends in column 6, the
    // last one. Likewise cell 13 is the last from which cell + 14 is still on the board, at 27.
    for (int cell = 0; cell < kCells; ++cell) {
        if (cell % 7 < 5 && types[cell] == types[cell + 1] && types[cell] == types[cell + 2]) return true;
        if (cell < 14 && types[cell] == types[cell + 7] && types[cell] == types[cell + 14]) return true;
    }
    return false;
}

// Each row is the one before it shifted by two types, so no single swap brings three of a type
// into line.
constexpr char kDeadBoard[] = "1234123 3412341 1234123 3412341";
/// Cell 9 going up makes five in the front row.
constexpr char kFiveInRow[] = "1121134 3412341 4234123 3412341";
/// Cell 3 going left makes three in the front row.
constexpr char kThreeInRow[] = "1121423 3442341 1234123 3412341";

TEST(MatchRules, FindsMovesAndUltimates) {
    EXPECT_FALSE(findMove(typesFrom(kDeadBoard), 0));
    // This board has a move, but it lines up only three tiles, too few for an ultimate.
    EXPECT_FALSE(findUltimateMove(typesFrom(kThreeInRow)));

    const std::optional<Move> five = findUltimateMove(typesFrom(kFiveInRow));
    ASSERT_TRUE(five);
    EXPECT_EQ(five->cell, 9);
    EXPECT_EQ(five->direction, kUp);
    // The cells are those before the move: the tile that will stand in cell 2 is listed as 9,
    // where it still is.
    EXPECT_EQ(ultimateOf(typesFrom(kFiveInRow), *five), (std::vector{0, 1, 9, 3, 4}));

    // Cell 3 going left to cell 2 completes the row 0, 1, 2 and the column 2, 9, 16 at once.
    // Neither has five tiles, but together they do, and the moving tile is again listed under its
    // old cell.
    const Types corner = typesFrom("1121343 3412341 4214123 3432341");
    EXPECT_EQ(ultimateOf(corner, {3, kLeft}), (std::vector{0, 1, 3, 9, 16}));
    // Cells 5, 6 and 7 all hold type 1, but 7 starts the second row.
    EXPECT_TRUE(matchAt(typesFrom("2342311 1423423"), 6).empty()) << "a run does not wrap round the edge";
}

TEST(DamageRules, AddsTheHerosShareAndBonuses) {
    const damage::Shares shares{100, 50, 10, 5};
    EXPECT_FLOAT_EQ(damage::finalAttack({120, 1, 1}, {200, 1, 1}, shares, 1), 388);
    EXPECT_FLOAT_EQ(damage::finalAttack({120, 1, 1}, {200, 1, 2}, shares, 1), 372);
    // With different second numbers, and 0 as the last argument, the result is 120 + 50% of 200 =
    // 220.
    EXPECT_FLOAT_EQ(damage::finalAttack({120, 1, 1}, {200, 2, 1}, shares, 0), 220);
    // The two percentages compound: 388 × 1.2 × 1.1 = 512.16, where their sum of 30% would give
    // only 504.
    EXPECT_EQ(damage::raised(388, 20, 10), 512);
}

class BoardTest : public BoardFixture {
protected:
    // A failed ASSERT leaves only this function, not the test that called it, so a caller that
    // must stop at once wraps the call in ASSERT_NO_FATAL_FAILURE.
    void expectAtRest() {
        std::set<Soldier*> tiles;
        for (int cell = 0; cell < kCells; ++cell) {
            ASSERT_TRUE(tile(cell)->isFree()) << cell;
            ASSERT_FALSE(board_->isCellDisabled(cell)) << cell;
            ASSERT_EQ(tile(cell)->getIndex(), cell);
            ASSERT_EQ(tile(cell)->getParent(), board_.get());
            ASSERT_NEAR(tile(cell)->getPositionX(), Matrix::getSoldierPosAt(cell).x, 0.01);
            ASSERT_NEAR(tile(cell)->getPositionY(), Matrix::getSoldierPosAt(cell).y, 0.01);
            ASSERT_EQ(tile(cell)->getOpacity(), 255) << cell;
            // The second kCells indices lie past the visible board, and at rest they hold nothing
            // but placeholders.
            ASSERT_TRUE(tile(cell + kCells)->isFake());
            tiles.insert(tile(cell));
        }
        // A set drops duplicates, so a tile that stood in two cells would leave fewer than kCells
        // entries.
        ASSERT_EQ(tiles.size(), size_t{kCells});
        const Types types = board_->getFreeTypes();
        ASSERT_FALSE(hasThreeInLine(types));
        // Each tile's runs are named after the first tile of its kind in line with it.
        for (int cell = 0; cell < kCells; ++cell) {
            ASSERT_EQ(tile(cell)->getVlink(), columnRun(types, cell).front()) << cell;
            ASSERT_EQ(tile(cell)->getHlink(), rowRun(types, cell).front()) << cell;
        }

        const std::optional<Move> move = findMove(types, 0);
        ASSERT_TRUE(move);
        Types moved = types;
        // The move that findMove offers is carried out on a copy and judged by hasThreeInLine, so
        // the rules do not vouch for themselves.
        std::swap(moved[move->cell], moved[move->destination()]);
        ASSERT_TRUE(hasThreeInLine(moved));
    }

    static Array* sprites(int count) {
        Array* array = Array::create();
        while (array->count() < count) array->add(Sprite::create());
        return array;
    }

    /// A good swipe or any swipe, and now and then a skill or a boss effect.
    void doSomething() {
        const int cell = Random::index(kCells);
        const int roll = Random::index(100);
        const std::optional<Move> good = findMove(board_->getFreeTypes(), cell);
        // The roll runs from 0 to 99: 55 in 100 are good swipes, 39 any swipe, 3 a removal, 2 a
        // block and 1 a devour. When no move is open, the first share falls through to the random
        // swipes.
        if (roll < 55 && good) {
            swipe(good->cell, good->destination());
        } else if (roll < 94) {
            const int other = neighbour(cell, static_cast<Direction>(Random::index(4)));
            // At the edge there may be no neighbour; the swipe then starts and ends on the same
            // tile.
            swipe(cell, other == kNowhere ? cell : other);
        } else if (roll < 97) {
            board_->specialRemove(tile(cell), Random::index(5), 0, 10, 4);
        } else if (roll < 99) {
            // Three tiles are asked for but zero to three images are given, so a block that runs
            // short of images is tried too.
            board_->block(3, 1.2f, 1 + Random::index(5), sprites(Random::index(4)), 1);
        } else {
            board_->Devour(0.3f, 2, 0.6f, 0.4f, 8, Sprite::create());
        }
    }
};

TEST_F(BoardTest, ATileKeepsNothingOfItsFormerTypeAndCastsOnlyWithAShotLeft) {
    const RefPtr<Soldier> archer = stage(Soldier::create(3, 2, 1));
    ASSERT_EQ(archer->getShots(), 2);
    ASSERT_GT(archer->getDamage(), 0);
    // Type 999 has no figures of its own. Whatever type 3 had set must go: damage, range and combo
    // fall to 0, and shots from 2 to 1.
    archer->setType(999);
    EXPECT_EQ(archer->getDamage(), 0);
    EXPECT_EQ(archer->getRange(), 0);
    EXPECT_EQ(archer->getShots(), 1);
    EXPECT_EQ(archer->getCombo(), 0);

    archer->setType(3);
    int attacks = 0;
    archer->setAttackFunc([&attacks](Soldier*) { ++attacks; });
    archer->setShots(0);
    archer->cast();
    step(0.5);
    EXPECT_EQ(attacks, 0);
    // One shot allows one cast, and the cast uses it up.
    archer->setShots(1);
    archer->cast();
    step(0.5);
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(archer->getShots(), 0);
}

// Each wider tutorial board deals on from the place that the narrower one had reached; only the first starts afresh.
TEST_F(BoardTest, TheTutorialsRefillPatternGoesOnFromItsPlace) {
    guide::guiding = true;
    guide::phase = guide::phaseNumbered(1);
    BoardTeam team;
    struct Deal {
        std::vector<int> slots;
        bool fromStart;
        std::vector<int> types;
    };
    // The place wraps at the pattern's end and carries over. Seven draws from six slots leave it
    // at 1, so the second pattern starts with its slots 2, 4, 1, dealt as types 3, 1, 2. That
    // leaves place 4, where the third pattern has slot 1, dealt as type 2. Nine more draws would
    // leave place 1 again, but startPattern goes back to 0 and deals 1, 3 instead of 3, 1.
    const Deal deals[] = {
        {{4, 2, 4, 2, 4, 2}, true, {1, 3, 1, 3, 1, 3, 1}},
        {{1, 2, 4, 1, 2, 4, 1, 2, 4}, false, {3, 1, 2}},
        {{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}, false, {2, 3, 4, 1, 2, 3, 4, 1, 2}},
        {{4, 2, 4, 2, 4, 2}, true, {1, 3}},
    };
    for (const Deal& deal : deals) {
        SCOPED_TRACE(deal.slots.size());
        if (deal.fromStart) {
            team.startPattern(deal.slots);
        } else {
            team.switchPattern(deal.slots);
        }
        std::vector<int> types;
        for (size_t draw = 0; draw < deal.types.size(); ++draw) types.push_back(team.nextInPattern(0).type);
        EXPECT_EQ(types, deal.types);
    }
}

TEST_F(BoardTest, AlwaysSettlesFullWithNoRunAndAMove) {
    openBoard();
    for (int burst = 0; burst < 250; ++burst) {
        // Most of these land while the board is still moving.
        for (int i = 0; i < 12; ++i) {
            doSomething();
            stepFrames(Random::index(8));
        }
        while (board_->isScheduled(&Matrix::unBlock) || board_->isScheduled(&Matrix::unDevour)) stepFrames();
        // The timers of blocks and devours have run out by now. settle does not wait for them
        // itself, and expectAtRest accepts no disabled cell.
        ASSERT_TRUE(settle()) << "burst " << burst;
        step(0.1);
        ASSERT_NO_FATAL_FAILURE(expectAtRest()) << "burst " << burst;
        board_->attacks.clear();
    }
    // Unlike the attacks, the ultimates are kept over all bursts: with none at all, the random
    // play would have missed that path.
    EXPECT_FALSE(board_->ultimates.empty());
}

TEST_F(BoardTest, ASwapWithoutARunBouncesBackAndSlowLengthensIt) {
    openBoard(kThreeInRow);
    const Types before = board_->getFreeTypes();
    board_->slow(5, 100, nullptr, nullptr);
    // Cells 26 and 27 hold types 4 and 1, and trading them lines up nothing. The tile is still
    // locked after 0.4 s and home again 0.1 s later, which brackets the slowed bounce.
    swipe(26, 27);
    step(0.4);
    EXPECT_TRUE(tile(26)->isLocked());
    step(0.1);
    EXPECT_EQ(board_->getFreeTypes(), before);
    EXPECT_EQ(board_->mana, 0);
    expectAtRest();
}

// Runs that share a tile are one match, and runs that only touch are two. A new match is named after the first tile
// of the column run, or of the row run when the column run is too short.
TEST_F(BoardTest, CrossingRunsMakeOneMatchAndTouchingRunsTwo) {
    struct Match {
        int name;
        std::vector<int> cells;
    };
    struct Case {
        const char* board;
        int from, to;
        std::vector<Match> matches;
        std::vector<int> ultimates;
    };
    // In the first case type 1 reaches cell 2 and joins a row and a column there: one match of
    // five, named 2 after its column. In the second, cell 4 completes a column of type 1 while
    // cell 3 completes a row of type 2 beside it, so each keeps its own name and a power of three.
    const Case cases[] = {
        {"1121343 2314234 3412342 4233424", 3, 2, {{2, {0, 1, 2, 9, 16}}}, {1}},
        {"3221243 4134134 1343124 2412342", 3, 4, {{4, {4, 11, 18}}, {1, {1, 2, 3}}}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.board);
        openBoard(test.board);
        swipe(test.from, test.to);
        step(0.2);
        for (const Match& match : test.matches) {
            for (const int cell : match.cells) {
                EXPECT_EQ(tile(cell)->getPower(), std::ssize(match.cells)) << cell;
                EXPECT_EQ(tile(cell)->getRlink(), match.name) << cell;
            }
        }
        EXPECT_EQ(board_->ultimates, test.ultimates);
        ASSERT_TRUE(settle());
        // The next case opens a new board, so the old one must leave the stage first.
        board_->removeFromParent();
    }
}

// A tile that bounces back from a swap never leaves its runs, so a tile arriving beside them makes a match with it.
TEST_F(BoardTest, ATileBouncingBackFromASwapStillCountsInItsRun) {
    // With cell 0 emptied, the type 1 tile of cell 7 moves up to join the two in cells 1 and 2.
    // The swap of cells 2 and 9 makes no run, so the tile of cell 2 is on its way back just then.
    openBoard("3114234 1323412 2431243 3142314");
    Soldier* bouncing = tile(2);
    Soldier* rising = tile(7);
    board_->specialRemove(tile(0), Matrix::kRemoveTile, 0, 0);
    // A tile takes its new index when it sets off, not when it arrives, so this stops in the
    // middle of the climb. The limit of 120 frames is two seconds.
    for (int frame = 0; frame < 120 && tile(0) != rising; ++frame) stepFrames();
    ASSERT_EQ(tile(0), rising) << "the tile below has set off for the emptied cell";
    ASSERT_TRUE(board_->swap(bouncing, tile(9)));
    step(0.12);
    EXPECT_TRUE(bouncing->isLocked());
    for (Soldier* member : {rising, tile(1), bouncing}) EXPECT_EQ(member->getPower(), 3);
    EXPECT_EQ(bouncing->getRlink(), rising->getRlink());
    ASSERT_TRUE(settle());
    expectAtRest();
}

TEST_F(BoardTest, TwoTapsSwapAndEachMatchedTileAttacksWithItsBonuses) {
    openBoard(kThreeInRow);
    for (const int cell : {0, 1, 3}) tile(cell)->setCrit(50);
    // Only the first of these buffs counts for the tiles here: 50 + 20 = 70. Both together would
    // give 80.
    board_->setBuff(nullptr, Soldier::kBuffCrit, 20, false, false);
    board_->setBuff(nullptr, Soldier::kBuffCrit, 10, true, false);
    tap(centreOf(3));
    tap(centreOf(2));
    step(0.25);
    EXPECT_EQ(board_->mana, 3 * tile(0)->getManaGain());
    ASSERT_TRUE(settle());

    // Refills may match by chance and attack as well, so there can be more than three. The first
    // three are those of the swap.
    ASSERT_GE(board_->attacks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(board_->attacks[i]->getType(), 1);
        EXPECT_EQ(board_->attacks[i]->getCritRate(), 70);
    }
    EXPECT_TRUE(board_->ultimates.empty());
}

TEST_F(BoardTest, FiveInARowIsHintedAndAnnouncedOnce) {
    openBoard(kFiveInRow);
    // Read before the swipe, as the tile leaves the board with its match.
    const int plain = tile(0)->getDamage();
    step(0.4);
    ASSERT_TRUE(board_->getChildByName("moveHint"));
    swipe(9, 2);
    step(0.25);
    EXPECT_FALSE(board_->getChildByName("moveHint"));
    EXPECT_EQ(board_->ultimates, std::vector{1});
    EXPECT_EQ(tile(0)->getPower(), 5);
    ASSERT_TRUE(settle());
    EXPECT_GT(board_->attacks.front()->getDamage(), plain * 3 / 2);
}

// The battle stops the board when the last enemy falls and draws its victory over it: no hint may be left behind.
TEST_F(BoardTest, StoppingTakesTheHintAndItsGlowAway) {
    openBoard(kFiveInRow);
    // The glow adds children to the tile, so the count from before the hint shows later whether
    // all of it has gone.
    const int bare = tile(0)->getChildrenCount();
    step(0.4);
    ASSERT_TRUE(board_->getChildByName("moveHint"));
    ASSERT_GT(tile(0)->getChildrenCount(), bare) << "the ultimate's tiles glow";
    board_->stop(true);
    // Long enough for a hint to return if the stopped board were still looking for moves; the
    // first one came within 0.4 s.
    step(4);
    EXPECT_FALSE(board_->getChildByName("moveHint"));
    EXPECT_EQ(tile(0)->getChildrenCount(), bare);
}

TEST_F(BoardTest, ARangedTileShootsAgainAtTheEnemyItAimedAt) {
    openBoard(kThreeInRow);
    Soldier* archer = tile(27);
    archer->setType(3);
    ASSERT_EQ(archer->getShots(), 2);
    board_->specialRemove(archer, Matrix::kRemoveTile, -1, 0);
    while (board_->attacks.empty()) stepFrames();
    const RefPtr<TargetUnit> enemy = TargetUnit::create(8, 4);
    // The target is given after the first shot has been recorded and before the second, so only
    // the later attack can carry it.
    archer->addTarget(enemy);
    ASSERT_TRUE(settle());
    ASSERT_GE(board_->attacks.size(), 2u);
    EXPECT_EQ(board_->attacks[1]->getTarget(), enemy.get());
}

TEST_F(BoardTest, ADeadBoardIsReshuffledAtOnce) {
    openBoard(kDeadBoard);
    stepFrames();
    // One frame is enough: the new deal must differ from the dead board and must not contain a
    // finished run.
    EXPECT_NE(board_->getFreeTypes(), typesFrom(kDeadBoard));
    EXPECT_FALSE(hasThreeInLine(board_->getFreeTypes()));
}

TEST_F(BoardTest, FireKeepsToItsLimitAndEndsWithItsBlock) {
    openBoard(kThreeInRow);
    // The swipe clears cells 0, 1 and 2, and five images are at hand, yet only two cells may burn.
    board_->block(2, 60, Matrix::kBlockFire, sprites(5), 4);
    swipe(3, 2);
    step(2);
    EXPECT_EQ(board_->isCellDisabled(0) + board_->isCellDisabled(1) + board_->isCellDisabled(2), 2);

    // The flames' timers must not reopen the cells of the next block.
    board_->unBlock();
    ASSERT_TRUE(settle());
    board_->block(kCells, 60, Matrix::kBlockHold, sprites(0));
    step(4);
    for (int cell = 0; cell < kCells; ++cell) EXPECT_TRUE(board_->isCellDisabled(cell));
}

// The end of a devour puts out the flames on the board, but each goes back to the fire once its time is up.
TEST_F(BoardTest, AFlamePutOutByTheEndOfADevourBurnsAgain) {
    openBoard(kThreeInRow);
    board_->block(2, 60, Matrix::kBlockFire, sprites(1), 1);
    const auto burning = [this] {
        for (int cell = 0; cell < kCells; ++cell) {
            if (board_->isCellDisabled(cell)) return true;
        }
        return false;
    };
    // The final call looks once more, so a flame that appears in the very last frame still counts.
    const auto burnsWithin = [&](int frames) {
        for (int frame = 0; frame < frames && !burning(); ++frame) stepFrames();
        return burning();
    };
    swipe(3, 2);
    ASSERT_TRUE(burnsWithin(120));
    board_->unDevour();
    EXPECT_FALSE(burning());

    // This lets the flame's own time run out. Fire then needs a newly emptied cell, which the
    // removal of tile 20 provides.
    step(1.5);
    ASSERT_TRUE(settle());
    ASSERT_EQ(board_->specialRemove(tile(20), Matrix::kRemoveTile, -1, 0), 1);
    EXPECT_TRUE(burnsWithin(180));
}

// Asked for more tiles than are in play, the board takes every one of them in cell order and draws no random number.
TEST_F(BoardTest, AskingForMoreTilesThanThereAreTakesAllWithoutDrawing) {
    openBoard(kThreeInRow);
    // The same seed gives the same first number. If block drew even one number, the next draw
    // would no longer equal it.
    Random::seed(7);
    const int first = Random::next();
    Random::seed(7);
    Array* covers = sprites(kCells);
    // Images are taken from the end of the array, so the last one lands on cell 0. The reference
    // keeps it for the checks even if the array lets go of it.
    const RefPtr<Sprite> front = covers->at<Sprite>(kCells - 1);
    board_->block(kCells + 1, 60, Matrix::kBlockCover, covers);
    EXPECT_EQ(Random::next(), first);
    EXPECT_EQ(front->getParent(), board_.get());
    EXPECT_EQ(front->getPosition(), Matrix::getSoldierPosAt(0));
    for (int cell = 0; cell < kCells; ++cell) EXPECT_TRUE(board_->isCellDisabled(cell));
}

TEST_F(BoardTest, TilesThatFiredWhileStoppedLeaveWhenItRunsAgain) {
    openBoard(kThreeInRow);
    swipe(3, 2);
    step(0.25);
    // The match has been made by now, but its tiles have not yet left.
    board_->stop(true);
    step(3);
    EXPECT_TRUE(tile(0)->isLocked());
    board_->stop(false);
    ASSERT_TRUE(settle());
    expectAtRest();
}

TEST_F(BoardTest, TheTutorialBoardRepeatsItsMoveAndOpensInTwoSteps) {
    guide::guiding = true;
    guide::phase = guide::phaseNumbered(2);
    openBoard();
    board_->set2x3();
    // Cells that are still closed have tiles as well, so only free and fully opaque ones count.
    // The eight seconds let moves and fades finish first.
    const auto countOpen = [this] {
        step(8);
        int open = 0;
        for (int cell = 0; cell < kCells; ++cell) open += tile(cell)->isFree() && tile(cell)->getOpacity() == 255;
        return open;
    };
    EXPECT_EQ(countOpen(), 6);
    // The same swipe works in each round because the refill deals the same layout again. Mana for
    // six tiles shows that all six were matched.
    for (int round = 0; round < 3; ++round) {
        board_->mana = 0;
        swipe(10, 11);
        EXPECT_EQ(countOpen(), 6);
        EXPECT_EQ(board_->mana, 6 * tile(3)->getManaGain());
    }

    // From the small board this changes nothing, as the five columns must open first. They give 5
    // × 4 = 20 tiles, and only then does the same call open the whole board.
    board_->switchToSeven();
    EXPECT_EQ(countOpen(), 6);
    board_->switchToFive();
    EXPECT_EQ(countOpen(), 20);
    EXPECT_TRUE(findMove(board_->getFreeTypes(), 0));
    board_->switchToSeven();
    ASSERT_TRUE(settle());
    expectAtRest();
}

}  // namespace
