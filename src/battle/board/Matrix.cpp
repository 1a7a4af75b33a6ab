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

constexpr float kFallSpeed = 400;
/// No run can start in the last cell, so its index marks a tile that is in no match.
constexpr int kNoMatch = kCells - 1;

Types noTypes() {
    Types types;
    types.fill(kNoType);
    return types;
}

/// Draws a soldier for each cell, without three in line.
std::vector<BoardTeam::Member> deal(const BoardTeam& team, bool opening) {
    std::vector<BoardTeam::Member> members;
    Types types = noTypes();
    for (int cell = 0; cell < kCells; ++cell) {
        const BoardTeam::Member drawn = team.randomOf(typesWithoutRun(types, cell, team.getTypes()));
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
    if (!cells_.empty()) return true;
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
    hint_.hide();
    clearSelection();
    disableCrosshairs();
    cleanup();
    removeAllChildren();
    for (Tiles* tiles : {&cells_, &soldiers_, &removals_, &spent_, &held_}) tiles->clear();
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
    if (stopped_) {
        refill();
        return nullptr;
    }
    if (const Hero* hero = Player::getInstance()->getActiveHero()) hero_.strength = hero->getFinalAttack();

    const Outlook outlook = detect();
    if (outlook == kNoMove) rebuildMatrix();
    updateHint(outlook);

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
    return Point{columnOf(position), kRows - 1 - rowOf(position)} * Unit::kCellSize;
}

Soldier* Matrix::getSoldierAtIndex(int position) const {
    return position >= 0 && position < std::ssize(cells_) ? cells_[position].get() : nullptr;
}

bool Matrix::isCellDisabled(int position) const {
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
    if (count > std::ssize(tiles)) return tiles;
    Tiles picked;
    while (std::ssize(picked) < count && !tiles.empty()) {
        const auto chosen = tiles.begin() + Random::index(static_cast<int>(tiles.size()));
        picked.push_back(*chosen);
        tiles.erase(chosen);
    }
    return picked;
}

// Leaves a placeholder where the tile stood.
void Matrix::kickOut(Soldier* tile) {
    const int position = tile->getIndex();
    if (getSoldierAtIndex(position) != tile) return;
    if (isCell(position)) tile->setPower(0);
    tile->setRlink(kNoMatch);
    cells_[position] = isCell(position) ? Soldier::createFakerSoldier() : Soldier::createFakeSoldier();
}

// The tile owns the cell at once, but only takes part in matches when it has walked there.
void Matrix::addSoldierAt(Soldier* tile, int cell, float seconds) {
    cells_[cell] = tile;
    tile->lock();
    tile->setIndex(cell);
    tile->setVlink(cell);
    tile->setHlink(cell);
    tile->moveTo(seconds, getSoldierPosAt(cell));
    runAction(act::after(seconds, [this, arrived = RefPtr<Soldier>(tile)] { rebuildLinkAt(arrived); }));
}

// Refills

// The next tile down the column. Disabled cells directly below are jumped over.
Soldier* Matrix::getBackUpAt(int cell) const {
    int position = cell + kColumns;
    while (isCell(position) && isCellDisabled(position)) position += kColumns;
    while (position < kPositions && cells_[position]->isFake()) position += kColumns;
    return getSoldierAtIndex(position);
}

void Matrix::refill() {
    for (int cell = 0; cell < kCells; ++cell) {
        if (isCellDisabled(cell) || !cells_[cell]->isFake()) continue;
        Soldier* tile = getBackUpAt(cell);
        // On a stopped board the tiles that have fired never leave, so the others walk past them.
        while (stopped_ && tile && tile->isLocked()) tile = getBackUpAt(tile->getIndex());
        if (tile && !tile->isLocked()) refillCell(cell, tile);
    }
}

void Matrix::refillCell(int cell, Soldier* tile) {
    const int from = tile->getIndex();
    kickOut(tile);
    if (!tile->getParent()) addChild(tile);
    if (!isCell(from) && (stopped_ || !guide::guiding)) {
        const std::vector<int> types = typesWithoutRun(getAllTypes(), cell, team_.getTypes());
        if (!types.empty()) retype(tile, team_.randomOf(types));
    }
    addSoldierAt(tile, cell, static_cast<float>(rowOf(from) - rowOf(cell)) * Unit::kCellSize / kFallSpeed);
}

void Matrix::retype(Soldier* tile, const BoardTeam::Member& member) {
    tile->setAttrib(member.type, member.level, member.star);
}

void Matrix::randomType(Soldier* tile) {
    const bool scripted = isFirstLesson() && width_ < kColumns;
    retype(tile, scripted ? team_.nextInPattern(tile->getIndex()) : team_.random());
}

void Matrix::rebuildMatrix() {
    const std::vector<BoardTeam::Member> members = deal(team_, false);
    for (int cell = 0; cell < kCells; ++cell) {
        retype(cells_[cell], members[cell]);
        cells_[cell]->setRlink(kNoMatch);
    }
    for (int cell = 0; cell < kCells; ++cell) rebuildLinkAt(cells_[cell]);
}

// Matches

// The tile has come to rest: it joins the runs around it, and long enough runs are marked for removal.
void Matrix::rebuildLinkAt(Soldier* tile) {
    const int cell = tile->getIndex();
    if (!isCell(cell) || getSoldierAtIndex(cell) != tile) return;
    tile->unlock();

    const Types types = getFreeTypes();
    const std::vector<int> column = columnRun(types, cell);
    const std::vector<int> row = rowRun(types, cell);
    for (const int member : column) cells_[member]->setVlink(column.front());
    for (const int member : row) cells_[member]->setHlink(row.front());

    const std::vector<int> match = matchAt(types, cell);
    if (!match.empty()) markMatch(match, tile->getType());
}

// Runs that share a tile with a match found earlier in this frame become one match with it.
void Matrix::markMatch(const std::vector<int>& cells, int type) {
    Tiles match;
    const auto addOnce = [](Tiles& tiles, Soldier* tile) {
        if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) tiles.emplace_back(tile);
    };
    int link = cells.front();
    bool wasUltimate = false;
    for (const int cell : cells) {
        Soldier* tile = cells_[cell];
        addOnce(match, tile);
        if (tile->getRlink() == kNoMatch) continue;
        link = tile->getRlink();
        wasUltimate = wasUltimate || tile->isUltimate();
        for (Soldier* other : removals_) {
            if (other->getRlink() == link) addOnce(match, other);
        }
    }

    const int size = static_cast<int>(match.size());
    for (Soldier* tile : match) {
        tile->setRlink(link);
        tile->setPower(size);
        addOnce(removals_, tile);
    }
    if (size >= kUltimateSize && !wasUltimate && !holdsFirstLesson()) announceUltimate(type);
}
