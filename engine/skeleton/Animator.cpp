/*
 * Moves clips along numbered tracks, tells a listener what they pass and layers them into one
 * pose. `advance` counts time, reports events and rounds, and starts queued clips, while `pose`
 * only reads the tracks and does the costly mixing on demand. The listener is called in the middle
 * of these steps and may call back into the animator. So each replacement or removal raises the
 * track's change counter, and a step stops once a report shows that the counter has moved.
 */
#include "engine/skeleton/Animator.h"

#include <algorithm>
#include <utility>

namespace engine::skeleton {
namespace {

// Sixty steps of 1/60 s must reach a key at 1 s, whatever the rounding.
constexpr float kTolerance = 1e-4F;
// Bounds the work for a clip that is far shorter than a frame.
constexpr int kMaxRoundsPerStep = 16;

}  // namespace

Animator::Animator(const SkeletonData& data, Listener listener) : data_(data), listener_(std::move(listener)) {
    pose_.reset(data_);
}

void Animator::setMix(const Clip& from, const Clip& to, float seconds) {
    mixes_[{&from, &to}] = seconds;
}

// The queue is emptied before the start is reported, so that clips which the listener enqueues in
// answer to it are kept.
void Animator::play(int track, const Clip& clip, bool loop) {
    tracks_[track].queue.clear();
    start(track, {&clip, loop});
}

void Animator::enqueue(int track, const Clip& clip, bool loop, float delay) {
    std::vector<Queued>& queue = tracks_[track].queue;
    const Clip* before = queue.empty() ? current(track) : queue.back().playback.clip;
    // An idle track has no start to count from, and a clip whose end is being reported is already
    // leaving. In both cases the new clip starts at once.
    if (!before || tracks_[track].ending) return play(track, clip, loop);
    // Zero or less counts back from the end of one round: -0.5 behind a clip of 2 s starts the
    // next one after 1.5 s.
    if (delay <= 0) delay += before->duration;
    queue.push_back({{&clip, loop}, delay});
}

void Animator::clear(int track) {
    Track& state = tracks_[track];
    state.queue.clear();
    if (!state.current || !reportEnd(track)) return;
    // Taken while the clip is still on its track. Once all tracks are idle, `pose` returns this
    // result unchanged.
    pose();
    state.current.reset();
    state.fading.reset();
    ++state.changes;
}

const Clip* Animator::current(int track) const {
    return tracks_[track].current ? tracks_[track].current->clip : nullptr;
}

void Animator::advance(float seconds) {
    for (int index = 0; index < kTrackCount; ++index) {
        if (tracks_[index].current) advanceTrack(index, seconds);
    }
}

const Pose& Animator::pose() {
    bool posed = false;
    for (const Track& track : tracks_) {
        if (!track.current) continue;
        if (!std::exchange(posed, true)) pose_.reset(data_);
        if (track.fading) {
            // The clip being left is laid over the same lower tracks, at the time where it was
            // replaced.
            fadingPose_ = pose_;
            fadingPose_.apply(data_, *track.fading->clip, track.fading->time);
        }
        pose_.apply(data_, *track.current->clip, track.current->time);
        // Counts elapsed time over all rounds, so a short loop does not fall back into the fade:
        // 0.1 s into a mix of 0.4 s gives a weight of 0.25. `start` sets `fading` only for a mix
        // above zero, so the division holds.
        if (track.fading) pose_.blendFrom(fadingPose_, std::min(track.current->elapsed() / track.mixDuration, 1.0F));
    }
    return pose_;
}

float Animator::mixTime(const Clip* from, const Clip* to) const {
    const auto found = mixes_.find({from, to});
    return found == mixes_.end() ? 0 : found->second;
}

void Animator::start(int index, const Playback& playback) {
    Track& track = tracks_[index];
    if (track.current && !reportEnd(index)) return;
    // Must be read before `current` is overwritten. From an idle track the first clip is null,
    // which has no entry, so nothing fades.
    track.mixDuration = mixTime(current(index), playback.clip);
    track.fading = track.mixDuration > 0 ? track.current : std::nullopt;
    track.current = playback;
    track.ending = false;
    ++track.changes;
    report(index, SkeletonEventType::kStart);
}

// A listener that answers the end by changing the track must not hear of the same end again, and has the last word.
bool Animator::reportEnd(int index) {
    Track& track = tracks_[index];
    if (std::exchange(track.ending, true)) return true;
    const bool unchanged = report(index, SkeletonEventType::kEnd);
    track.ending = false;
    return unchanged;
}

void Animator::advanceTrack(int index, float seconds) {
    Track& track = tracks_[index];
    if (!runClip(index, seconds)) return;

    const Playback& playback = *track.current;
    if (playback.elapsed() >= track.mixDuration) track.fading.reset();
    if (track.queue.empty()) {
        // With a queue, a finished clip stays instead. Its time goes on growing, so a delay longer
        // than the clip still runs out.
        if (playback.finished()) clear(index);
    } else if (playback.elapsed() + kTolerance >= track.queue.front().startsAfter) {
        // A copy, because the erase destroys the entry.
        const Playback next = track.queue.front().playback;
        track.queue.erase(track.queue.begin());
        start(index, next);
    }
}

// False when the listener has replaced the clip.
bool Animator::runClip(int index, float seconds) {
    Playback& playback = *tracks_[index].current;
    const Clip& clip = *playback.clip;
    playback.time += seconds;
    for (int round = 0; round < kMaxRoundsPerStep && !playback.finished(); ++round) {
        while (playback.nextEvent < clip.events.size() &&
               clip.events[playback.nextEvent].time <= playback.time + kTolerance) {
            // The index moves on before the call, and after a false result `playback` may be empty
            // or another clip, so it is not touched again.
            if (!report(index, SkeletonEventType::kEvent, &clip.events[playback.nextEvent++].value)) return false;
        }
        // A still picture that loops has no rounds to count.
        if (playback.time + kTolerance < clip.duration || (playback.loop && clip.duration <= 0)) break;
        if (playback.loop) {
            // The surplus carries over: 1.05 s in a clip of 1 s becomes 0.05 s. The tolerance can
            // end a round at 0.99995 s, which would leave a negative time.
            playback.time = std::max(playback.time - clip.duration, 0.0F);
            playback.nextEvent = 0;
        } else {
            playback.time = std::max(playback.time, clip.duration);
        }
        if (!report(index, SkeletonEventType::kComplete, nullptr, ++playback.rounds)) return false;
    }
    return true;
}

bool Animator::report(int index, SkeletonEventType type, const SkeletonEvent* event, int loopCount) {
    const unsigned changes = tracks_[index].changes;
    listener_(index, type, event, loopCount);
    return tracks_[index].changes == changes;
}

}  // namespace engine::skeleton
