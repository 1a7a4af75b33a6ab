#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonEvent.h"

namespace engine {

class Texture;

namespace skeleton {
class Animator;
struct Clip;
struct SkeletonData;
}  // namespace skeleton

/// A figure of pictures on bones, with its root bone at the node's position. Animations play on tracks 0 to 7, higher
/// ones over lower ones, while the node is on stage and not paused; clean-up stops them until it enters again.
/// It takes the node's colour, opacity and shader.
class Skeleton : public Node {
public:
    /// `event` is null unless the type is kEvent. During every call `getCurrentAnimation(track)` is the animation
    /// concerned. The listener may change animations, pause the skeleton or remove it.
    using StateListener = std::function<void(Skeleton* skeleton, int track, SkeletonEventType type,
                                             const SkeletonEvent* event, int loopCount)>;

    /// Null, with a log line, when a file is missing or malformed. Files are read once and then shared.
    static Skeleton* create(std::string_view jsonFile, std::string_view atlasFile, float scale = 1);
    /// Forgets the files that no skeleton uses any more.
    static void removeUnusedData();
    /// A figure's files, read ahead for skeletons to come: while the hold lives, they stay read.
    struct Hold {
        std::shared_ptr<const void> data;  // Null, with a log line, when `create` would fail.
        std::vector<std::string> pages;    // The images of its pages, as `create` asks for them.
    };
    static Hold hold(std::string_view jsonFile, std::string_view atlasFile, float scale = 1);

    Skeleton();
    ~Skeleton() override;
    bool init(std::string_view jsonFile, std::string_view atlasFile, float scale);

    /// What the skin lacks comes from the skin "default". False when there is no such skin.
    bool setSkin(std::string_view name);

    bool hasAnimation(std::string_view name) const { return findClip(name) != nullptr; }
    /// Cross-fades for that long whenever `to` follows `from`. Unknown names are ignored.
    void setMix(std::string_view from, std::string_view to, float seconds);
    /// Replaces what the track plays and has queued. An unknown name changes nothing and gives false. An animation
    /// that does not loop leaves its track when it completes; the last pose stays until another one plays.
    bool setAnimation(int track, std::string_view name, bool loop);
    /// Plays `delay` seconds after the start of the animation before it, or with no delay once that has run through.
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void clearTrack(int track);
    /// Empty when the track is idle.
    std::string getCurrentAnimation(int track) const;

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    void setListener(StateListener listener) { listener_ = std::move(listener); }
    /// `setListener(this, &Demon::animationStateEvent)`. It ends with the target and keeps it alive while it runs.
    template <class Target, class Member>
    void setListener(Target* target, Member member) {
        setListener([alive = WeakPtr<Target>(target), member](auto... arguments) {
            if (const RefPtr<Target> held = alive.lock()) (held.get()->*member)(arguments...);
        });
    }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    const skeleton::Clip* findClip(std::string_view name) const;

    std::shared_ptr<const skeleton::SkeletonData> data_;
    std::unique_ptr<skeleton::Animator> animator_;
    std::vector<RefPtr<Texture>> pages_;
    std::vector<Transform> boneTransforms_;
    StateListener listener_;
    int skin_ = -1;
    int defaultSkin_ = -1;
    float timeScale_ = 1;
};

}  // namespace engine
