#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/skeleton/Pose.h"

namespace engine::skeleton {

/// Plays clips on numbered tracks, higher tracks over lower ones, and reports what they pass.
/// The listener may change any track; the clip that it replaces reports nothing more.
class Animator {
public:
    static constexpr int kTrackCount = 8;

    using Listener = std::function<void(int track, SkeletonEventType type, const SkeletonEvent* event, int loopCount)>;

    /// The data must outlive the animator. Track numbers must be below kTrackCount.
    Animator(const SkeletonData& data, Listener listener);

    void setMix(const Clip& from, const Clip& to, float seconds);
    void play(int track, const Clip& clip, bool loop);
    void enqueue(int track, const Clip& clip, bool loop, float delay);
    void clear(int track);
    const Clip* current(int track) const;

    void advance(float seconds);
    /// The pose of this instant; when nothing plays, the last one.
    const Pose& pose();

private:
    struct Playback {
        const Clip* clip = nullptr;
        bool loop = false;
        float time = 0;  // Within the present round.
        int rounds = 0;
        size_t nextEvent = 0;

        float elapsed() const { return loop ? static_cast<float>(rounds) * clip->duration + time : time; }
        bool finished() const { return !loop && rounds > 0; }
    };

    struct Queued {
        Playback playback;
        float startsAfter = 0;  // Counted from the start of the clip before it.
    };

    struct Track {
        std::optional<Playback> current;
        std::optional<Playback> fading;
        float mixDuration = 0;
        std::vector<Queued> queue;
        unsigned changes = 0;  // Tells whether the listener has replaced `current`.
        bool ending = false;
    };

    float mixTime(const Clip* from, const Clip* to) const;
    void start(int index, const Playback& playback);
    bool reportEnd(int index);
    void advanceTrack(int index, float seconds);
    bool runClip(int index, float seconds);
    bool report(int index, SkeletonEventType type, const SkeletonEvent* event = nullptr, int loopCount = 0);

    const SkeletonData& data_;
    Listener listener_;
    std::array<Track, kTrackCount> tracks_;
    std::map<std::pair<const Clip*, const Clip*>, float> mixes_;
    Pose pose_;
    Pose fadingPose_;
};

}  // namespace engine::skeleton
