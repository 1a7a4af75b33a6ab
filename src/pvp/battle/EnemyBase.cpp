#include "pvp/battle/EnemyBase.h"

#include "core/Events.h"
#include "core/Reply.h"
#include "engine/values/Array.h"
#include "model/replies/Defender.h"
#include "pvp/battle/Castle.h"
#include "pvp/battle/Tower.h"

namespace {

/// What each cell above the build rows holds.
enum CellRole : int { kCastleBody = -1, kBuildCell = 1, kCastleCell = 2 };

constexpr int kFirstCastleRowCell = 21;
/// The castle stands in the middle of the fourth row, and its body covers the rest of the two top rows.
constexpr int kCastleCellIndex = 24;

CellRole roleOf(int cell) {
    if (cell < kFirstCastleRowCell) return kBuildCell;
    return cell == kCastleCellIndex ? kCastleCell : kCastleBody;
}

}  // namespace

EnemyBase* EnemyBase::create(const Reply& reply) {
    const std::optional<Defender> defender = Defender::read(reply);
    return construct<EnemyBase>(defender ? &*defender : nullptr);
}

EnemyBase* EnemyBase::create(const Defender& defender) {
    return construct<EnemyBase>(&defender);
}

EnemyBase::EnemyBase(Array* reply) : EnemyBase(static_cast<const Defender*>(nullptr)) {
    if (!reply) return;
    if (const std::optional<Defender> defender = Defender::read(Reply(reply))) build(*defender);
}

EnemyBase::EnemyBase(const Defender* defender) : Formation(kRows, kOrigin) {
    // The grid holds a second set of placeholders after the cells, which nothing ever fills.
    for (int i = 0; i < 2 * kCellCount; ++i) {
        Tower* placeholder = Tower::createFakeTower(false);
        placeholder->setIndex(i % kCellCount);
        placeholder->setPosition(cellPosition(i % kCellCount));
        grid_->add(placeholder);
    }
    listen(events::kBossDie, [this] { completed_ = true; });
    if (defender) build(*defender);
}

EnemyBase::~EnemyBase() = default;

void EnemyBase::build(const Defender& defender) {
    Castle* castle = nullptr;
    for (const TowerModel* building : defender.buildings) {
        if (building->isCastle()) {
            castle = Castle::create(building->getMid(), building->getLevel());
            addCastle(castle);
        } else {
            addTower(building->getPos(), building->getMid(), building->getLevel(), building->getGem());
        }
    }
    if (castle && defender.garrison(*castle)) castle->Merge();
}

void EnemyBase::addTower(int cell, int mid, int level, int gem) {
    // A cell of the castle is taken only once the castle is there: until then it is as empty as any.
    if (cell < 0 || cell >= kCellCount || !unitAt(cell)->isOfType(TargetUnit::kEmptyType)) return;
    Tower* tower = Tower::create(mid, level, gem);
    place(tower, cell);
    tower->Alive();
}

void EnemyBase::addCastle(Castle* castle) {
    if (!castle) return;
    for (int cell = kFirstCastleRowCell; cell < kCellCount; ++cell) {
        if (roleOf(cell) == kCastleCell) {
            place(castle, cell);
            bossIndex_ = cell;
        } else {
            placeBossBody(Tower::createFakeTower(true), cell);
        }
    }
}

Castle* EnemyBase::getCastle() const {
    return bossExists() ? dynamic_cast<Castle*>(unitAt(bossIndex_)) : nullptr;
}

Array* EnemyBase::check() {
    for (size_t i = 0; i < units_.size();) {
        Foe* building = units_[i];
        // A castle that has begun to fall stays down.
        if (building->isActive() && building->isBoss() && !building->isAlive() && !completed_ &&
            building->getCurHP() > 0) {
            building->Alive();
        }
        if (!building->isActive()) {
            dispatch(events::kTowerDefeated, building);
            units_.erase(units_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    if (!bossExists()) completed_ = true;
    return grid_;
}

void EnemyBase::clean() {
    Formation::clean();
    bossBody_.clear();
}
