/*
 * Drives a skeleton's animations by move and reports their progress to its owner. A move becomes
 * an animation name by adding the star grade's suffix, and skeleton events go the other way, from
 * name back to move, before the handlers are called. The skeleton may be missing, either from the
 * start or after its removal, and the playing and tinting methods then leave it out.
 */
#include "battle/enemy/SkeletalFigure.h"

#include <array>

#include "core/Format.h"
#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace {

using Move = SkeletalFigure::Move;

constexpr float kMixSeconds = 0.01f;

/// In the order of Move.
constexpr std::array kMoveNames{"", "breath", "walk", "cast", "attack", "skill", "die"};

// Each pair blends in the given direction only; walking into breathing is listed, but breathing
// into walking is not.
constexpr std::pair<Move, Move> kMixes[] = {
    {Move::kWalk, Move::kBreath},
    {Move::kBreath, Move::kCast},
    {Move::kCast, Move::kAttack},
    {Move::kCast, Move::kSkill},
};

std::string describe(SkeletonEventType type, const std::string& name, const SkeletonEvent* event, int loopCount) {
    if (event) {
        return formatText("event: %s, %s: %d, %f, %s", name, event->name, event->intValue, event->floatValue,
                          event->stringValue);
    }
    if (type == SkeletonEventType::kComplete) return formatText("complete: %s, %d", name, loopCount);
    return formatText(type == SkeletonEventType::kStart ? "start: %s" : "end: %s", name);
}

}  // namespace

SkeletalFigure* SkeletalFigure::create(Node* owner, const std::string& files, int star) {
    return make<SkeletalFigure>(owner, files, star);
}

bool SkeletalFigure::init(Node* owner, const std::string& files, int star) {
    owner_ = owner;
    // Stars 5 and up use suffix 3, stars 3 and 4 use 2, and lower ones none, so a four-star attack
    // is "attack2".
    gradeSuffix_ = std::string(star >= 5 ? "3" : star >= 3 ? "2" : "");
    skeleton_ = Skeleton::create(files + ".json", files + ".atlas", kLoadScale);
    // Still a success, so that the owner gets an empty figure instead of null.
    if (!skeleton_) return true;

    skeleton_->setSkin("default");
    for (const auto& [from, to] : kMixes) skeleton_->setMix(nameOf(from), nameOf(to), kMixSeconds);
    skeleton_->setListener(this, &SkeletalFigure::animationStateEvent);
    skeleton_->setPositionY(-3);
    addChild(skeleton_);
    play(Move::kWalk);
    return true;
}

void SkeletalFigure::play(Move move, int track) {
    const bool repeats = move == Move::kBreath || move == Move::kWalk || move == Move::kCast;
    if (skeleton_) skeleton_->setAnimation(track, nameOf(move), repeats);
}

void SkeletalFigure::clearTrack(int track) {
    if (skeleton_) skeleton_->clearTrack(track);
}

void SkeletalFigure::recoil() {
    if (skeleton_) skeleton_->setAnimation(0, "attacked", false);
}

void SkeletalFigure::setMoving(bool moving) {
    if (!skeleton_) return;
    if (moving) {
        skeleton_->resumeNode();
    } else {
        skeleton_->pauseNode();
    }
}

void SkeletalFigure::removeSkeleton() {
    removeChild(skeleton_);
    // Dropping the reference turns later calls such as `play` into no-ops.
    skeleton_.reset();
}

void SkeletalFigure::setColor(Color color) {
    Sprite::setColor(color);
    if (skeleton_) skeleton_->setColor(color);
}

std::string SkeletalFigure::nameOf(Move move) const {
    return kMoveNames[static_cast<size_t>(move)] + gradeSuffix_;
}

// Compares whole names and skips the empty first entry. The flinch "attacked" therefore gives
// kNone, and so does a name with another grade's suffix.
Move SkeletalFigure::moveNamed(const std::string& name) const {
    for (size_t index = 1; index < kMoveNames.size(); ++index) {
        if (name == nameOf(static_cast<Move>(index))) return static_cast<Move>(index);
    }
    return Move::kNone;
}

void SkeletalFigure::animationStateEvent(Skeleton* skeleton, int track, SkeletonEventType type,
                                         const SkeletonEvent* event, int loopCount) {
    // The locked reference keeps the owner alive until the handlers have returned.
    const RefPtr<Node> owner = owner_.lock();
    if (!owner || getParent() != owner) return;

    // Read once, before any handler runs, because a handler may start another animation on this
    // track.
    const std::string name = skeleton->getCurrentAnimation(track);
    if (logsEvents) engine::log::info("boss", "{} {}", track, describe(type, name, event, loopCount));

    const Move move = moveNamed(name);
    // Hits are reported ahead of the track check, so a throw on another track still takes effect.
    if (event && event->name == "hit") onHit(move);
    // Only the first track carries the owner's state: a ball's throw on another one runs through in the middle of
    // the skill's cast, which must go on.
    if (track != 0) return;
    if (type == SkeletonEventType::kComplete) onComplete(move);
    if (type == SkeletonEventType::kEnd) onEnd(move);
}
