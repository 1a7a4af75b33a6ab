// What boss skills do to the board.

#include <algorithm>
#include <utility>

#include "battle/board/BoardArt.h"
#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "core/Format.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/lua/Objects.h"
#include "engine/values/Values.h"

using namespace board;

namespace {

// One tag for each kind of picture, so that a new picture replaces only the earlier one of its
// kind.
enum PictureTag { kSlowBackTag = 331234, kSlowFrontTag = 787938, kDevourTag = 14569554 };
/// Mark the board's pending `unfire` and `DevourEnd` calls.
constexpr int kFlameActionTag = 1;
constexpr int kFeastActionTag = 3;
/// Marks a tile's fade-out.
constexpr int kVanishActionTag = 2;

constexpr Point kBoardCentre{145, 80};
// Overlays lie at depths 2 to 56, so these two values put a picture behind or in front of them
// all.
constexpr int kBehindZ = -100;
constexpr int kInFrontZ = 100;
constexpr float kFadeSeconds = 0.1f;
constexpr int kEveryTile = -1;

/// Takes over the reference that a script took on the board's behalf.
template <class T>
RefPtr<T> adopt(T* object) {
    // The new reference is taken before the script's is given up, so the object cannot be freed in
    // between.
    RefPtr<T> held = object;
    if (object) engine::lua::releaseForScript(*object);
    return held;
}

void vanish(Soldier* tile) {
    tile->runAction(act::fadeOut(kFadeSeconds)->setTag(kVanishActionTag));
}

// Without a picture nothing changes, and an earlier one with this tag stays.
void showPicture(Node* board, Sprite* picture, int z, int tag) {
    const RefPtr<Sprite> held = adopt(picture);
    if (!held) return;
    board->removeChildByTag(tag);
    held->setPosition(kBoardCentre);
    board->addChild(held, z, tag);
}

}  // namespace

void Matrix::setDeBuff(Array* icons, int kind, int value, bool off, bool withIcons, int count) {
    const RefPtr<Array> held = adopt(icons);
    // With `off` set no tile gets a buff and the icons are only used up. Otherwise tiles waiting
    // in the backup rows can be hit too, as soldiers_ includes them.
    if (!off) {
        for (Soldier* tile : count == kEveryTile ? soldiers_ : pickAtRandom(soldiers_, count)) {
            tile->setOnceUnderBuff(withIcons ? takeLast(icons) : nullptr, kind, value);
        }
    }
    while (Sprite* unused = takeLast(icons)) unused->removeFromParent();
}

// Overlays

// The sprite's own position is its offset within the cell. Without a sprite the cell is only disabled.
void Matrix::addOverlay(Sprite* sprite, int cell) {
    setCellDisabled(cell, true);
    if (!sprite) return;
    // `unfire` takes the same amount off again, so a flame can be used on another cell.
    sprite->setPosition(sprite->getPosition() + getSoldierPosAt(cell));
    addChild(overlays_.emplace_back(sprite), 2 * cell + 2);
}

void Matrix::hold(Soldier* tile) {
    tile->block();
    // The tile keeps its cell but no longer counts in any run, so its neighbours cannot match with
    // it.
    leaveRuns(tile);
    held_.emplace_back(tile);
}

Matrix::Tiles Matrix::liftOverlays(bool putOutFlames) {
    // Many pending calls can share a tag, hence the loop. They are stopped first so that none runs
    // later for an overlay that is gone; without `putOutFlames` the second round just repeats the
    // first.
    for (const int tag : {kFeastActionTag, putOutFlames ? kFlameActionTag : kFeastActionTag}) {
        while (getActionByTag(tag)) stopActionByTag(tag);
    }
    disabled_.fill(false);
    for (Sprite* overlay : std::exchange(overlays_, {})) overlay->removeFromParent();
    return std::exchange(held_, {});
}

void Matrix::reopen(Soldier* tile) {
    tile->unblock();
    tile->stopActionByTag(kVanishActionTag);
    tile->setOpacity(255);
    tile->setPetrified(false);
    // Something else still locks the tile, so it is not linked yet. Otherwise it starts runs of
    // its own again, as `hold` took it out of them, and may match at once.
    if (tile->isOnlyLocked()) return;
    if (isCell(tile->getIndex()) && getSoldierAtIndex(tile->getIndex()) == tile) joinRunsAt(tile, tile->getIndex());
    rebuildLinkAt(tile);
}

// Blocks and fire

void Matrix::block(int count, float seconds, int kind, Array* sprites, float burnSeconds) {
    const RefPtr<Array> held = adopt(sprites);
    // Comes before the check of the kind, so even an unknown kind ends the earlier block.
    unBlock();
    if (kind < kBlockCover || kind > kBlockVanish) return;
    scheduleOnce(&Matrix::unBlock, seconds);
    if (kind == kBlockFire) {
        // The time is cut to whole seconds: the default 1.5 burns for 1.
        fire_ = {count, static_cast<int>(burnSeconds), held};
        return;
    }

    for (Soldier* tile : pickAtRandom(getTilesInPlay(), count)) {
        addOverlay(takeLast(sprites), tile->getIndex());
        // A tile that is only covered stays in its runs; the other kinds take it out.
        if (kind != kBlockCover) hold(tile);
        if (kind == kBlockPetrify) tile->setPetrified(true);
        if (kind == kBlockVanish) vanish(tile);
    }
}

void Matrix::unBlock() {
    // This sets the limit to zero, which makes `fire` return at once.
    fire_ = {};
    for (Soldier* tile : liftOverlays(true)) {
        // Read before `reopen` sets full opacity. Only a tile that had faded out completely fades
        // in again.
        const bool vanished = tile->getOpacity() == 0;
        reopen(tile);
        if (!vanished) continue;
        tile->setOpacity(0);
        tile->runAction(act::fadeIn(kFadeSeconds));
    }
}

void Matrix::fire(int cell) {
    // The limit is compared with all overlays on the board, not just flames.
    if (!isCell(cell) || std::ssize(overlays_) >= fire_.limit) return;
    const RefPtr<Sprite> flame = takeLast(fire_.flames);
    if (!flame) return;
    addOverlay(flame, cell);
    const auto putOut = [this, flame, cell] { unfire(flame, Integer::create(cell)); };
    runAction(act::after(static_cast<float>(fire_.burnSeconds), putOut)->setTag(kFlameActionTag));
}

void Matrix::unfire(Sprite* flame, Integer* cell) {
    if (!flame || !cell) return;
    const int position = engine::integerOf(cell);
    setCellDisabled(position, false);
    flame->removeFromParent(false);
    flame->setPosition(flame->getPosition() - getSoldierPosAt(position));
    // Once the block has ended there is no pool to return to.
    if (fire_.flames) fire_.flames->add(flame);
    std::erase(overlays_, flame);
}

// Slow

void Matrix::slow(float seconds, float percent, Sprite* back, Sprite* front) {
    slowPercent_ = percent;
    scheduleOnce(&Matrix::unslow, seconds);
    showPicture(this, front, kInFrontZ, kSlowFrontTag);
    showPicture(this, back, kBehindZ, kSlowBackTag);
}

void Matrix::unslow() {
    removeChildByTag(kSlowFrontTag);
    removeChildByTag(kSlowBackTag);
    slowPercent_ = 0;
}

// Devour

void Matrix::Devour(float interval, int perBite, float total, float eatSeconds, int demonId, Sprite* backdrop) {
    // The tiles eaten make room for others to fall, which can make runs before the player has moved.
    astir_ = true;
    showPicture(this, backdrop, kBehindZ, kDevourTag);
    feast_ = {perBite, eatSeconds, demonId};
    // An interval of 2 and a total of 5 give two further bites, three in all. An interval of zero
    // gives a single bite.
    const int furtherBites = interval > 0 && total > 0 ? static_cast<int>(total / interval) : 0;
    unschedule(&Matrix::DevourOne);
    schedule(&Matrix::DevourOne, Timing{.interval = interval, .times = 1 + furtherBites});
    // Even if the first bite waits a full interval, the last one starts no later than `total +
    // interval`, so it has its `eatSeconds` before the feast ends.
    scheduleOnce(&Matrix::unDevour, eatSeconds + total + interval);
}

void Matrix::DevourOne() {
    const std::string frames = formatText("soldier%d_l1_f_s_block", feast_.demonId);
    for (const RefPtr<Soldier>& tile : pickAtRandom(getTilesInPlay(), feast_.perBite)) {
        const RefPtr<Sprite> eater = loopingSprite(frames, anchor::kCenter, {20, 35});
        addOverlay(eater, tile->getIndex());
        hold(tile);
        vanish(tile);
        const auto finish = [this, eater, tile] { DevourEnd(eater, tile); };
        runAction(act::after(feast_.eatSeconds, finish)->setTag(kFeastActionTag));
    }
}

void Matrix::DevourEnd(Sprite* eater, Soldier* tile) {
    if (eater) eater->removeFromParent();
    std::erase(overlays_, eater);
    // If the tile is no longer held, another effect's end has already released it and it must not
    // be recycled here.
    if (std::erase(held_, tile) == 0) return;
    setCellDisabled(tile->getIndex(), false);
    discard(tile);
}

void Matrix::unDevour() {
    // Tiles still being eaten are recycled below, not given back as in `unBlock`. Held tiles and
    // overlays are shared with `block`, so this ends its covers too.
    unschedule(&Matrix::DevourOne);
    removeChildByTag(kDevourTag);
    feast_.demonId = 0;
    // Flames that burn on go back to the fire's pool when their time is up.
    for (Soldier* tile : liftOverlays(false)) discard(tile);
}
