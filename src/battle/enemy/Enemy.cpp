/*
 * Runs a campaign stage wave by wave: the current wave's matrix says which cells are filled, and
 * its queues say with whom. The scene's repeated call to check drives it, taking away units whose
 * death sequence has ended, refilling their cells from the queues and sending the next wave once
 * units_ is empty. A wave without bosses drops in at once, while one with bosses stays behind
 * bossWavePending_ until sendBossWave. The grid keeps an entry for vacant cells too, so the end of
 * a wave is judged by units_.
 */
#include "battle/enemy/Enemy.h"

#include <algorithm>

#include "battle/enemy/Boss.h"
#include "battle/enemy/BossSkill.h"
#include "battle/enemy/SkeletalFigure.h"
#include "core/Configs.h"
#include "core/Events.h"
#include "core/Utils.h"
#include "engine/scene/Preloader.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/values/Values.h"

namespace {

/// What a wave's matrix says about a cell. Any other code leaves it empty.
enum CellCode : int { kBossBodyCell = -1, kDemonCell = 1, kBossCell = 2 };

constexpr float kDropHeight = 200;
constexpr float kDropSeconds = 0.5f;

/// A wave's "demons" or "bosses".
std::deque<int> idsOf(const Dictionary* wave, const char* list) {
    // A wave that lacks the list gives an empty queue, so callers need no null check.
    std::deque<int> ids;
    if (const Array* entries = wave->array(list)) {
        for (int i = 0; i < entries->count(); ++i) ids.push_back(entries->integer(i));
    }
    return ids;
}

// The queue must not be empty; both callers test that first.
int takeFirst(std::deque<int>& queue) {
    const int first = queue.front();
    queue.pop_front();
    return first;
}

// Both names stay empty for an id without a table row, which is how freeArt knows that there is
// nothing to free.
struct DemonArt {
    std::string sheet;
    std::string skeletonImage;
};

DemonArt artOf(int configId) {
    const Dictionary* row = configs()->getDemonConfig(configId);
    if (!row) return {};
    const int star = row->integer("star");
    // A boss looks its art up with star 1, any other demon with its own star, which also picks the
    // star group in the sheet's name.
    if (configs()->isDemonBoss(configId)) {
        const int mid = configs()->getMidExists(row->integer("mid"), 1, Configs::kArtBoss);
        return {formatText("boss%d.plist", mid), formatText("soldier%d.png", mid)};
    }
    const int mid = configs()->getMidExists(row->integer("mid"), star, Configs::kArtFront);
    return {formatText("soldier%d_l%d.plist", mid, Unit::starGroup(star)), formatText("soldier%d_f.png", mid)};
}

/// A boss's click balls: the hum, the tap and the strike.
constexpr int kBallSounds = 3;

void preloadArt(Preloader& preloader, int configId) {
    const Dictionary* row = configs()->getDemonConfig(configId);
    if (!row) return;
    const DemonArt art = artOf(configId);
    if (Utils::isFileExist(art.sheet)) preloader.addSheet(art.sheet);
    const int mid = row->integer("mid");
    const bool boss = configs()->isDemonBoss(configId);
    // As the figure chooses its art when it is made.
    const int artMid =
        configs()->getMidExists(mid, row->integer("star"), boss ? Configs::kArtBoss : Configs::kArtFront);
    // This number comes from the boss's own star, so it can differ from the one in artOf, and then
    // both sheets are loaded.
    if (boss) preloader.addSheet(formatText("boss%d.plist", artMid));
    const std::string files = formatText(boss ? "soldier%d" : "soldier%d_f", artMid);
    // Whether a figure has a skeleton goes by the demon's own number, as when it is made.
    if (Utils::isFileExist(formatText(boss ? "soldier%d.atlas" : "soldier%d_f.atlas", mid))) {
        // The check uses mid but the files use artMid: with mid 12 drawn by art 10,
        // soldier12_f.atlas must exist and soldier10_f.atlas is loaded.
        preloader.addSkeleton(files + ".json", files + ".atlas", SkeletalFigure::kLoadScale);
    }
    if (!boss) return;
    // The numbers are captured by value because the step may run after this function has returned.
    preloader.addStep([configId, artMid] { BossSkill::preload(configId, artMid); });
    for (const int sound : {mid, artMid}) {
        preloader.addSound(formatText("boss%d_attack.mp3", sound));
        preloader.addSound(formatText("boss%d_skill.mp3", sound));
    }
    for (int ball = 1; ball <= kBallSounds; ++ball) preloader.addSound(formatText("boss916_skill%d.mp3", ball));
}

void freeArt(int configId) {
    const DemonArt art = artOf(configId);
    if (art.sheet.empty()) return;
    Utils::cleanTexture(art.sheet);
    Utils::cleanTexture(art.skeletonImage);
}

}  // namespace

Enemy* Enemy::create(int dungeonType, int chapter, int stage) {
    return construct<Enemy>(dungeonType, chapter, stage);
}

Enemy::Enemy(int dungeonType, int chapter, int stage)
    : Formation(kRows, kOrigin), waves_(configs()->getDungeonConfig(dungeonType, chapter, stage)) {
    for (const Dictionary* wave : waves_->items<Dictionary>()) {
        const std::deque<int> demons = idsOf(wave, "demons");
        // Bosses count as well: waves of 6 demons, then 4 demons and 1 boss, make 11. Demons added
        // by addSpawn are not included.
        demonNum_ += static_cast<int>(demons.size() + idsOf(wave, "bosses").size());
        for (const int configId : demons) Demon::loadSheet(artOf(configId).sheet);
    }
}

void Enemy::preload(Preloader& preloader) const {
    for (const Dictionary* wave : waves_->items<Dictionary>()) {
        for (const char* list : {"demons", "bosses"}) {
            for (const int configId : idsOf(wave, list)) preloadArt(preloader, configId);
        }
    }
}

int Enemy::getWaveNum() const {
    return waves_->count();
}

bool Enemy::isCompleted() const {
    // The last wave is already counted as sent while its boss is only announced and the field is
    // empty, so without the pending flag the battle would end before the boss came.
    return units_.empty() && nextWaveNum_ >= getWaveNum() && !bossWavePending_;
}

Array* Enemy::check() {
    for (size_t i = 0; i < units_.size();) {
        // Holds a reference of its own, since the unit is still needed after it has left units_
        // and the children.
        const RefPtr<Foe> unit = units_[i];
        if (unit->isActive()) {
            ++i;
            continue;
        }
        const int cell = unit->getIndex();
        dispatch(events::kDemonDefeated, unit.get());
        // The index stays put after a removal, because the next unit moves into this place.
        std::erase(units_, unit.get());
        removeChild(unit);
        // An extra demon may have been dropped into the cell since; refilling it would push that one off the grid,
        // where no attack could reach it and the battle could not be won.
        if (unitAt(cell) == unit) getNextSpawn(cell);
    }
    if (units_.empty() && !bossWavePending_) sendNextWave();
    return grid_;
}

void Enemy::sendNextWave() {
    const auto* wave = waves_->at<Dictionary>(nextWaveNum_);
    // Past the last wave there is no entry, so further calls from check change nothing.
    if (!wave) return;
    ++nextWaveNum_;

    grid_->clear();
    bossBody_.clear();
    // The vacancies are added in cell order, so that an entry's index is its cell. They must be
    // there before fillCells, because codeOf reads a cell without a unit as empty.
    for (int cell = 0; cell < kCellCount; ++cell) grid_->add(createVacancy(cell));
    waveMatrix_ = wave->array("matrix");
    demonQueue_ = idsOf(wave, "demons");
    bossQueue_ = idsOf(wave, "bosses");

    if (bossQueue_.empty()) return fillCells();
    // Set before the event goes out, so that a listener which answers at once with sendBossWave
    // finds the wave waiting.
    bossWavePending_ = true;
    dispatch(events::kBossIscoming);
}

void Enemy::sendBossWave() {
    // Clearing the flag in the same step makes a second call do nothing; otherwise it would drop
    // more of the queue onto cells that are already taken.
    if (std::exchange(bossWavePending_, false)) fillCells();
}

void Enemy::fillCells() {
    for (int cell = 0; cell < kCellCount; ++cell) getNextSpawn(cell);
}

// Cell 0 is the left end of the bottom row: with three rows it reads matrix row 2, column 0, and
// cell kColumns reads row 1, column 0.
int Enemy::codeOf(int cell) const {
    if (!waveMatrix_ || !unitAt(cell)) return 0;
    // The matrix is written as it looks, with the top row first.
    const auto* row = waveMatrix_->at<Array>(kRows - 1 - cell / kColumns);
    return row ? row->integer(cell % kColumns) : 0;
}

// Serves the first filling and every later refill alike. With 5 demons and 3 demon cells, three
// drop in at first and the other two follow into cells whose demon has died; after that a demon
// cell is left as it is.
bool Enemy::getNextSpawn(int cell) {
    const int code = codeOf(cell);
    if (code == kBossBodyCell) placeBossBody(Demon::createFakeDemon(true), cell);
    if (code == kBossCell) spawnBoss(cell);
    if (code == kDemonCell && !demonQueue_.empty()) dropIn(Demon::create(takeFirst(demonQueue_)), cell);
    return false;
}

void Enemy::spawnBoss(int cell) {
    Boss* boss = bossQueue_.empty() ? nullptr : Boss::create(takeFirst(bossQueue_));
    // With no boss left, as when the last one has died, the cell gets a vacancy and bossIndex_ no
    // longer points at it.
    bossIndex_ = boss ? cell : kNoCell;
    if (!boss) grid_->replace(cell, createVacancy(cell));
    dropIn(boss, cell);
}

Demon* Enemy::createVacancy(int cell) {
    Demon* placeholder = Demon::createFakeDemon(false);
    placeholder->setIndex(cell);
    return placeholder;
}

void Enemy::dropIn(Demon* demon, int cell) {
    // A monster without art leaves its cell empty.
    if (!demon) return;
    // Placing comes first, because the raised starting point is reckoned from the position the
    // demon has in its cell.
    place(demon, cell);
    demon->setPositionY(demon->getPositionY() + kDropHeight);
    demon->moveTo(kDropSeconds, cellPosition(cell));
}

void Enemy::addSpawn(int configId, int count, bool quick) {
    Array* vacancies = Array::create();
    for (Foe* unit : grid_->items<Foe>()) {
        // A placeholder counts as active, so empty cells are told by their type, and dead units by
        // being inactive. Cells under a boss's body have another type and are not chosen.
        if (!unit->isActive() || (unit->isOfType(Foe::kEmptyType) && !unit->isAlive())) vacancies->add(unit);
    }
    const Array* chosen = Utils::getRandomObjectsOfArray(vacancies, count);
    if (!chosen) return;
    for (const Foe* vacancy : chosen->items<Foe>()) {
        Demon* demon = Demon::create(configId);
        // Has to happen before the demon comes alive, as it only shortens the delay of the first
        // attack.
        if (demon && quick) demon->attackAtOnce();
        dropIn(demon, vacancy->getIndex());
    }
}

void Enemy::clean() {
    // The formation is cleaned up before the art is freed, and unused skeleton data is dropped
    // last.
    Formation::clean();
    for (const Dictionary* wave : waves_->items<Dictionary>()) {
        for (const char* list : {"demons", "bosses"}) {
            for (const int configId : idsOf(wave, list)) freeArt(configId);
        }
    }
    Skeleton::removeUnusedData();
}
