#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

/// The display of a skeletal demon or boss: a sprite that holds the skeleton, passes its tint on to it, and knows
/// the names of its animations for a star grade.
class SkeletalFigure : public Sprite {
public:
    enum class Move { kNone, kBreath, kWalk, kCast, kAttack, kSkill, kDie };
    /// The scale at which the skeleton's files are read.
    static constexpr float kLoadScale = 0.5f;
    using MoveHandler = Callback<Move>;

    /// `files` is the skeleton's name without an extension. The figure starts walking; it is empty when the files
    /// cannot be read.
    static SkeletalFigure* create(Node* owner, const std::string& files, int star);
    bool init(Node* owner, const std::string& files, int star);

    /// Breathing, walking and casting repeat; the other moves play once.
    void play(Move move, int track = 0);
    void clearTrack(int track);
    /// Shows the first pose of the flinch, for a skeleton that has one. There is one flinch for every star.
    void recoil();
    void setMoving(bool moving);
    void removeSkeleton();
    Skeleton* getSkeleton() const { return skeleton_; }

    void setColor(Color color) override;

    /// Called at a move's "hit" event on any track, and when a move of the first track has run through or leaves it
    /// for any reason; but only while the figure is its owner's child.
    MoveHandler onHit;
    MoveHandler onComplete;
    MoveHandler onEnd;
    bool logsEvents = false;

private:
    std::string nameOf(Move move) const;
    Move moveNamed(const std::string& name) const;
    void animationStateEvent(Skeleton* skeleton, int track, SkeletonEventType type, const SkeletonEvent* event,
                             int loopCount);

    WeakPtr<Node> owner_;
    RefPtr<Skeleton> skeleton_;
    std::string gradeSuffix_;
};
