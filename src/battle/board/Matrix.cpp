/*
 * Runs a match-three board of 28 cells, with 28 backup positions below from which gaps are
 * refilled. `check` is the step of a frame: it looks for a move, removes the tiles matched since
 * the last call, moves others up into the gaps and hands out the attacks made. Matches form when a
 * tile's walk ends: `rebuildLinkAt` links it to its equal neighbours and `markMatch` queues the
 * matched tiles for the next `check`. The groups mirror the links stored in the tiles, so both
 * must change together.
 */
#include "battle/board/Matrix.h"

#include <algorithm>
#include <utility>

#include "battle/attack/Attack.h"
#include "battle/board/Soldier.h"
#include "core/Configs.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "tutorial/Guide.h"

using namespace board;

namespace {

// In board units per second, so a tile that comes from further away also walks longer.
constexpr float kFallSpeed = 400;

Types noTypes() {
    Types types;
    types.fill(kNoType);
    return types;
}

/// Draws a soldier for each cell, without three in line.
std::vector<BoardTeam::Member> deal(const BoardTeam& team, bool opening) {
    // Cells are filled row by row from the top left, so only the tiles above and to the left can
    // rule out a type. That is at most two types, and a team with three always leaves a choice.
    std::vector<BoardTeam::Member> members;
    Types types = noTypes();
    for (int cell = 0; cell < kCells; ++cell) {
        const BoardTeam::Member drawn = team.randomOf(typesWithoutRun(types, cell, team.getTypes()));
        // The type noted is that of the member kept, which `opening` may have put in place of the
        // one drawn, so later cells are checked against what really stands there.
        types[cell] = members.emplace_back(opening ? team.opening(cell, drawn) : drawn).type;
    }
    return members;
}

}  // namespace

Matrix* Matrix::create() {
    return construct<Matrix>();
}

Matrix::Matrix() {
    if (const Hero* hero = Player::getInstance()->getActiveHero()) {
        hero_ = {hero->getFinalAttack(), hero->getRace(), hero->getAttackType()};
    }
    setPosition(kOrigin);
    setTouchEnabled(true);
    init();
}

Matrix::~Matrix() = default;

bool Matrix::init() {
    // The constructor has already dealt once, so a further call deals again only after `clean` has
    // emptied the board.
    if (!cells_.empty()) return true;
    // Placeholders take cells 0 to 27 and the dealt tiles follow at 28 to 55. Each tile's index is
    // the size of the list just before it is added.
    for (int cell = 0; cell < kCells; ++cell) cells_.emplace_back(Soldier::createFakeSoldier());
    for (const BoardTeam::Member& member : deal(team_, true)) {
        Soldier* tile = Soldier::create(member.type, member.level, member.star);
        tile->setRlink(kNoMatch);
        tile->setIndex(static_cast<int>(cells_.size()));
        tile->setPosition(getSoldierPosAt(tile->getIndex()));
        cells_.emplace_back(tile);
        soldiers_.emplace_back(tile);
    }
    return true;
}

void Matrix::clean() {
    // The hint puts a glow on tiles, so it is taken away while they are still there. The textures
    // go last, after the children and the board's own references to the tiles.
    hint_.hide();
    clearSelection();
    disableCrosshairs();
    cleanup();
    removeAllChildren();
    for (Tiles* tiles : {&cells_, &soldiers_, &removals_, &spent_, &held_}) tiles->clear();
    for (Groups* groups : {&columnRuns_, &rowRuns_, &matches_}) groups->fill({});
    attacks_.clear();
    overlays_.clear();

    for (const BoardTeam::Member& member : team_.getMembers()) {
        const int art = configs()->getMidExists(member.type, member.star, Configs::kArtBack);
        Utils::cleanTexture(formatText("soldier%d_l%d", art, Unit::starGroup(member.star)));
        Utils::cleanTexture(formatText("soldier%d_ult.png", art));
        Utils::cleanTexture(formatText("soldier%d_b.png", art));
    }
}

Array* Matrix::check() {
    if (cells_.empty()) return nullptr;
    // A stopped board only refills. Its matches, spent tiles and attacks stay queued until the
    // first call after it has started again.
    if (stopped_) {
        refill();
        return nullptr;
    }
    if (const Hero* hero = Player::getInstance()->getActiveHero()) hero_.strength = hero->getFinalAttack();

    const Outlook outlook = detect();
    if (outlook == kNoMove) rebuildMatrix();
    updateHint(outlook);

    // Both tile queues are emptied before they are worked through, so that a tile queued meanwhile
    // waits for the next call and does not disturb the loop. The refill comes after them to close
    // the gaps they leave.
    const Tiles matched = std::exchange(removals_, {});
    std::for_each(matched.rbegin(), matched.rend(), [this](Soldier* tile) { removeSoldier(tile); });
    for (Soldier* tile : std::exchange(spent_, {})) recycle(tile);
    refill();
    if (selected_ && !isInPlay(selected_)) clearSelection();

    Array* attacks = Array::create();
    for (Attack* attack : std::exchange(attacks_, {})) attacks->add(attack);
    return attacks;
}

void Matrix::stop(bool stopped) {
    stopped_ = stopped;
    if (stopped) hideHint();
}

void Matrix::hideHint() {
    hint_.hide();
}

void Matrix::pause() {
    pauseNode();
    for (Soldier* tile : soldiers_) tile->pause();
}

void Matrix::resume() {
    resumeNode();
    for (Soldier* tile : soldiers_) tile->resume();
}

bool Matrix::isFirstLesson() {
    return guide::guiding && guide::phase <= guide::Phase::kFirstBattle;
}

// Cells

Point Matrix::getSoldierPosAt(int position, int /*unused*/) {
    // Row 0 is the top one: cell 0 stands three cell sizes up, cell 21 at height 0 and backup
    // position 28 one size below the board.
    return Point{columnOf(position), kRows - 1 - rowOf(position)} * Unit::kCellSize;
}

Soldier* Matrix::getSoldierAtIndex(int position) const {
    return position >= 0 && position < std::ssize(cells_) ? cells_[position].get() : nullptr;
}

bool Matrix::isCellDisabled(int position) const {
    // A backup position shares the flag of the cell 28 places before it: position 30 reads that of
    // cell 2. Negative positions count as disabled.
    return position < 0 || disabled_[position % kCells];
}

void Matrix::setCellDisabled(int position, bool disabled) {
    if (position >= 0) disabled_[position % kCells] = disabled;
}

Types Matrix::getAllTypes() const {
    Types types = noTypes();
    std::ranges::transform(cells_, types.begin(), [](const Soldier* tile) { return tile->getType(); });
    return types;
}

Types Matrix::getFreeTypes() const {
    Types types = noTypes();
    std::ranges::transform(cells_, types.begin(),
                           [](const Soldier* tile) { return tile->isFree() ? tile->getType() : kNoType; });
    return types;
}

bool Matrix::isInPlay(const Soldier* tile) const {
    return tile && isCell(tile->getIndex()) && getSoldierAtIndex(tile->getIndex()) == tile && tile->isFree() &&
           std::find(removals_.begin(), removals_.end(), tile) == removals_.end();
}

Matrix::Tiles Matrix::getTilesInPlay() const {
    Tiles tiles = cells_;
    std::erase_if(tiles, [this](const Soldier* tile) { return !isInPlay(tile); });
    return tiles;
}

// Like Utils::getRandomObjectsOfArray: asked for more than there are, it takes them all as they stand, drawing
// nothing.
Matrix::Tiles Matrix::pickAtRandom(Tiles tiles, int count) {
    // The list is a copy, so taking tiles out of it leaves the caller's own list whole. A count
    // equal to its size takes them all in random order.
    if (count > std::ssize(tiles)) return tiles;
    Tiles picked;
    while (std::ssize(picked) < count && !tiles.empty()) {
        const auto chosen = tiles.begin() + Random::index(static_cast<int>(tiles.size()));
        picked.push_back(*chosen);
        tiles.erase(chosen);
    }
    return picked;
}

namespace {

/// Takes the tile out of its group; the members after it, below or to its right, move to the front of the group
/// named after the next cell that way.
void splitRun(Groups& groups, Soldier* tile, int link, int next, void (Soldier::*setLink)(int)) {
    // In a row run of cells 7 to 10, named 7, let the tile at 9 leave: group 7 keeps 7 and 8, and
    // the tile at 10 moves to group 10. The leaving tile keeps its old link, but a second call no
    // longer finds it in the group and does nothing.
    if (!isCell(link)) return;
    std::vector<Soldier*>& group = groups[link];
    const auto place = std::find(group.begin(), group.end(), tile);
    if (place == group.end()) return;
    std::vector<Soldier*> after(place + 1, group.end());
    group.erase(place, group.end());
    // At the end of a row `next` lies on the row below, but then no member follows and the first
    // test ends it.
    if (after.empty() || !isCell(next)) return;
    for (Soldier* member : after) (member->*setLink)(next);
    groups[next].insert(groups[next].begin(), after.begin(), after.end());
}

void join(Groups& groups, Soldier* tile, int link) {
    groups[link].push_back(tile);
}

}  // namespace

void Matrix::leaveRuns(Soldier* tile) {
    // The names of the split runs are worked out from the index, so this must happen before the
    // tile is given a new one.
    const int cell = tile->getIndex();
    if (!isCell(cell)) return;
    splitRun(columnRuns_, tile, tile->getVlink(), cell + kColumns, &Soldier::setVlink);
    splitRun(rowRuns_, tile, tile->getHlink(), cell + 1, &Soldier::setHlink);
}

void Matrix::joinRunsAt(Soldier* tile, int cell) {
    // A tile that is still listed in other runs has to leave them first, or it would stand in two
    // groups at once.
    tile->setVlink(cell);
    tile->setHlink(cell);
    join(columnRuns_, tile, cell);
    join(rowRuns_, tile, cell);
}

// Leaves a placeholder where the tile stood.
void Matrix::kickOut(Soldier* tile) {
    const int position = tile->getIndex();
    if (getSoldierAtIndex(position) != tile) return;
    if (isCell(position)) {
        leaveRuns(tile);
        tile->setPower(0);
    }
    // The tile itself lives on, since soldiers_ refers to it as well.
    cells_[position] = isCell(position) ? Soldier::createFakerSoldier() : Soldier::createFakeSoldier();
}

// The tile owns the cell and starts its runs there at once, but only joins its neighbours' runs when it has walked
// there.
void Matrix::addSoldierAt(Soldier* tile, int cell, float seconds) {
    cells_[cell] = tile;
    // While locked, the tile is not taken into a neighbour's run; `rebuildLinkAt` unlocks it on
    // arrival.
    tile->lock();
    tile->setIndex(cell);
    joinRunsAt(tile, cell);
    walkTo(tile, cell, seconds);
}

void Matrix::walkTo(Soldier* tile, int cell, float seconds) {
    tile->moveTo(seconds, getSoldierPosAt(cell));
    // The action holds its own reference to the tile. The tile may have been sent elsewhere by
    // then, which `rebuildLinkAt` checks.
    runAction(act::after(seconds, [this, arrived = RefPtr<Soldier>(tile)] { rebuildLinkAt(arrived); }));
}

// Refills

// The next tile down the column. Disabled cells directly below are jumped over.
Soldier* Matrix::getBackUpAt(int cell) const {
    // From cell 2 the search passes 9, 16, 23, 30 and so on to 51, and beyond that the result is
    // null. The loop for disabled cells tests `isCell` first because a backup position would read
    // the flag of a board cell.
    int position = cell + kColumns;
    while (isCell(position) && isCellDisabled(position)) position += kColumns;
    while (position < kPositions && cells_[position]->isFake()) position += kColumns;
    return getSoldierAtIndex(position);
}

void Matrix::refill() {
    // Going from the top down lets a column close up in one pass: with cell 2 empty, the tile of 9
    // moves to 2 and leaves a placeholder, which the tile of 16 then fills.
    for (int cell = 0; cell < kCells; ++cell) {
        if (isCellDisabled(cell) || !cells_[cell]->isFake()) continue;
        Soldier* tile = getBackUpAt(cell);
        // On a stopped board the tiles that have fired never leave, so the others walk past them.
        while (stopped_ && tile && tile->isLocked()) tile = getBackUpAt(tile->getIndex());
        // A locked tile is waited for; the cell stays empty until a later pass.
        if (tile && !tile->isLocked()) refillCell(cell, tile);
    }
}

void Matrix::refillCell(int cell, Soldier* tile) {
    // Read first because `addSoldierAt` overwrites the index, and both the test for a backup
    // position and the walking time need the old one.
    const int from = tile->getIndex();
    kickOut(tile);
    if (!tile->getParent()) addChild(tile);
    // Only a tile from the backup rows changes kind, to one that makes no run on arrival; one that
    // moves up within the board keeps its kind and can still make a match. If no type is left, the
    // tile stays as it is.
    if (!isCell(from) && (stopped_ || !guide::guiding)) {
        const std::vector<int> types = typesWithoutRun(getAllTypes(), cell, team_.getTypes());
        if (!types.empty()) retype(tile, team_.randomOf(types));
    }
    // From position 30 to cell 2 the way is four rows, which takes 4 * kCellSize / 400 seconds.
    addSoldierAt(tile, cell, static_cast<float>(rowOf(from) - rowOf(cell)) * Unit::kCellSize / kFallSpeed);
}

void Matrix::retype(Soldier* tile, const BoardTeam::Member& member) {
    tile->setAttrib(member.type, member.level, member.star);
}

void Matrix::randomType(Soldier* tile) {
    const bool scripted = isFirstLesson() && width_ < kColumns;
    retype(tile, scripted ? team_.nextInPattern(tile->getIndex()) : team_.random());
}

// Nothing moves; the tiles change kind where they stand, and their runs are drawn afresh.
void Matrix::rebuildMatrix() {
    // The backup rows are left alone. Should the new deal offer no move either, the next `check`
    // finds that out and deals again.
    const std::vector<BoardTeam::Member> members = deal(team_, false);
    for (int cell = 0; cell < kCells; ++cell) retype(cells_[cell], members[cell]);
    redrawRuns();
}

// The deal never puts three in line, so no run here makes a match.
void Matrix::redrawRuns() {
    for (int cell = 0; cell < kCells; ++cell) {
        // Clearing cell by cell is enough, because a group gets members only from the cell it is
        // named after and later ones. With types A, A, B in cells 0 to 2 the Hlinks become 0, 0
        // and 2.
        for (Groups* groups : {&columnRuns_, &rowRuns_, &matches_}) (*groups)[cell].clear();
        Soldier* tile = cells_[cell];
        tile->setIndex(cell);
        tile->setRlink(kNoMatch);
        const Soldier* above = getSoldierAtIndex(neighbour(cell, kUp));
        const Soldier* left = getSoldierAtIndex(neighbour(cell, kLeft));
        tile->setVlink(above && above->isOfType(tile->getType()) ? above->getVlink() : cell);
        tile->setHlink(left && left->isOfType(tile->getType()) ? left->getHlink() : cell);
        join(columnRuns_, tile, tile->getVlink());
        join(rowRuns_, tile, tile->getHlink());
    }
}

// Matches

// The tile has come to rest: it joins the runs of its equal neighbours, and runs of three or more become a match.
void Matrix::rebuildLinkAt(Soldier* tile) {
    const int cell = tile->getIndex();
    // The tile may have lost this cell during its walk; then it is neither unlocked nor linked
    // here.
    if (!isCell(cell) || getSoldierAtIndex(cell) != tile) return;
    tile->unlock();

    linkRun(tile, neighbour(cell, kUp), neighbour(cell, kDown), true);
    linkRun(tile, neighbour(cell, kLeft), neighbour(cell, kRight), false);
    if (columnRuns_[tile->getVlink()].size() < kMatchSize && rowRuns_[tile->getHlink()].size() < kMatchSize) return;
    markMatch(tile);
}

// The tile joins the run of the tile before it when that one is free and of its kind, and the run after it joins in
// the same way.
void Matrix::linkRun(Soldier* tile, int before, int after, bool column) {
    Groups& groups = column ? columnRuns_ : rowRuns_;
    const auto linkOf = [column](const Soldier* member) { return column ? member->getVlink() : member->getHlink(); };
    const auto setLink = [column](Soldier* member, int link) {
        column ? member->setVlink(link) : member->setHlink(link);
    };
    const auto joins = [tile](const Soldier* other) {
        return other && other->isFree() && other->isOfType(tile->getType());
    };

    const Soldier* previous = getSoldierAtIndex(before);
    // Say 7 and 9 hold equal tiles at rest and the tile arrives at 8: it moves from group 8 to
    // group 7, and then group 9 is added whole, which gives 7, 8, 9. Appending in this order keeps
    // a run sorted, as `splitRun` needs.
    const int link = before != kNowhere && joins(previous) ? linkOf(previous) : tile->getIndex();
    if (linkOf(tile) != link) {
        if (isCell(linkOf(tile))) std::erase(groups[linkOf(tile)], tile);
        setLink(tile, link);
        join(groups, tile, link);
    }
    Soldier* next = after != kNowhere ? getSoldierAtIndex(after) : nullptr;
    if (!joins(next) || linkOf(next) == link || !isCell(linkOf(next))) return;
    for (Soldier* member : std::exchange(groups[linkOf(next)], {})) {
        setLink(member, link);
        join(groups, member, link);
    }
}

// Runs that cross, or share a tile with an earlier match, become one match with it: the largest of those matches
// (the first of equal ones), or a new one named after the first tile of the column run (of the row run when the
// column run is too short).
void Matrix::markMatch(Soldier* tile) {
    // `rebuildLinkAt` has made sure that at least one run is long enough, so `runs.front()` below
    // exists.
    std::vector<const std::vector<Soldier*>*> runs;
    for (const std::vector<Soldier*>* run : {&columnRuns_[tile->getVlink()], &rowRuns_[tile->getHlink()]}) {
        if (std::ssize(*run) >= kMatchSize) runs.push_back(run);
    }
    const auto matchOf = [this](const Soldier* member) -> std::vector<Soldier*>* {
        return isCell(member->getRlink()) ? &matches_[member->getRlink()] : nullptr;
    };

    int link = kNoMatch;
    size_t largest = 0;
    for (const std::vector<Soldier*>* run : runs) {
        for (const Soldier* member : *run) {
            const std::vector<Soldier*>* match = matchOf(member);
            if (match && match->size() > largest) {
                largest = match->size();
                link = member->getRlink();
            }
        }
    }
    if (largest == 0) {
        Soldier* first = runs.front()->front();
        link = first->getIndex();
        first->setRlink(link);
        matches_[link].push_back(first);
    }

    std::vector<Soldier*>& match = matches_[link];
    const auto contains = [&match](const Soldier* member) {
        return std::find(match.begin(), match.end(), member) != match.end();
    };
    for (const std::vector<Soldier*>* run : runs) {
        for (Soldier* member : *run) {
            if (contains(member)) continue;
            std::vector<Soldier*>* other = matchOf(member);
            if (other && other != &match && !other->empty()) {
                // The other match moves over whole, so that none of its tiles keeps a link to an
                // emptied group.
                for (Soldier* joined : std::exchange(*other, {})) {
                    if (!contains(joined)) match.push_back(joined);
                }
            }
            if (!contains(member)) match.push_back(member);
        }
    }

    // A column and a row of three that cross make five tiles, the shared one counted once, and
    // each gets power 5. Tiles matched earlier are raised too, and none is queued for removal
    // twice.
    const int size = static_cast<int>(match.size());
    for (Soldier* member : match) {
        member->setRlink(link);
        member->setPower(size);
        if (std::find(removals_.begin(), removals_.end(), member) == removals_.end()) removals_.emplace_back(member);
    }
    // Announced only when the match first reaches the size; one that was already that large can
    // grow without another announcement.
    if (size >= kUltimateSize && largest < kUltimateSize && !holdsFirstLesson()) announceUltimate(tile->getType());
}
