/*
 * Puts an animated figure on the stage. Parsed files are shared through a cache, while each node
 * has its own animator, skin and page textures. `update` passes time to the animator, and `draw`
 * asks it for the pose, resolves the bones and adds one quad for each visible slot. Calls that can
 * reach the listener first take a reference to the node, because the listener may remove it while
 * the animator is still at work.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Files.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {
namespace {

using skeleton::Animator;
using skeleton::Attachment;
using skeleton::kNone;
using skeleton::SkeletonData;

// By full paths, so that downloaded files replace the shipped ones.
using CacheKey = std::tuple<std::string, std::string, float>;

std::map<CacheKey, std::shared_ptr<const SkeletonData>>& cache() {
    static std::map<CacheKey, std::shared_ptr<const SkeletonData>> instance;
    return instance;
}

std::shared_ptr<const SkeletonData> loadData(std::string_view jsonFile, std::string_view atlasFile, float scale) {
    // The scale belongs to the key because the reader gets it too: one figure at two scales is two
    // entries.
    const CacheKey key{files::find(jsonFile), files::find(atlasFile), scale};
    if (const auto found = cache().find(key); found != cache().end()) return found->second;

    const std::optional<std::string> json = files::read(jsonFile);
    const std::optional<std::string> atlas = files::read(atlasFile);
    files::noteAssetRead(files::AssetKind::kSkeleton, std::get<0>(key));
    if (!json || !atlas) {
        // When both files are missing, only the JSON file is named.
        log::warning("skeleton", "{} is missing", json ? atlasFile : jsonFile);
        return nullptr;
    }
    std::shared_ptr<const SkeletonData> data = skeleton::read(jsonFile, *json, *atlas, scale);
    // Failures are not kept, so a later call tries the files again.
    if (data) cache().emplace(key, data);
    return data;
}

bool isTrack(int track) {
    // The animator indexes its array unchecked, so track numbers from callers are tested here
    // first.
    return track >= 0 && track < Animator::kTrackCount;
}

const Attachment* findAttachment(const SkeletonData& data, int skin, int key) {
    if (skin == kNone || key == kNone) return nullptr;
    const Attachment& attachment = data.skins[skin].attachments[key];
    // Null lets `draw` turn to the default skin.
    return attachment.page == kNone ? nullptr : &attachment;
}

Color shade(const skeleton::Tint& tint, Color color, int opacity) {
    const auto scaled = [&tint](size_t channel, int value) {
        // A curve can carry a tint beyond 0 to 1, hence the clamp. Half of 255 is 127.5 and rounds
        // to 128.
        return static_cast<int>(std::lround(std::clamp(tint[channel], 0.0F, 1.0F) * static_cast<float>(value)));
    };
    return premultiply({scaled(0, color.r), scaled(1, color.g), scaled(2, color.b)}, scaled(3, opacity));
}

Quad makeQuad(const Attachment& attachment, const Transform& toWorld, PixelSize page, Color color) {
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        const Point pixel = attachment.pixels[i];
        // Texture coordinates are shares of the page: pixel 64 on a page 256 wide gives 0.25.
        const Point uv{pixel.x / static_cast<float>(page.width), pixel.y / static_cast<float>(page.height)};
        quad[i] = {toWorld.apply(attachment.corners[i]), uv, color};
    }
    return quad;
}

}  // namespace

Skeleton* Skeleton::create(std::string_view jsonFile, std::string_view atlasFile, float scale) {
    return make<Skeleton>(jsonFile, atlasFile, scale);
}

void Skeleton::removeUnusedData() {
    // A count of one is the cache's own pointer. Skeletons and holds raise it, so their data
    // stays.
    std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

Skeleton::Hold Skeleton::hold(std::string_view jsonFile, std::string_view atlasFile, float scale) {
    Hold held;
    // NaN would upset the order of the cache's keys, since it compares as neither less nor greater
    // than any scale.
    if (!std::isfinite(scale)) return held;
    std::shared_ptr<const SkeletonData> data = loadData(jsonFile, atlasFile, scale);
    if (!data) return held;
    // Pages lie beside the atlas: "ui/hero.atlas" gives "ui/". Without a slash, `npos` + 1 wraps
    // to 0 and the folder is empty.
    const std::string folder(atlasFile.substr(0, atlasFile.rfind('/') + 1));
    for (const std::string& page : data->pages) held.pages.push_back(folder + page);
    held.data = std::move(data);
    return held;
}

// Defined here, where `Animator` is a complete type, as the `unique_ptr` needs for deleting it.
Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

bool Skeleton::init(std::string_view jsonFile, std::string_view atlasFile, float scale) {
    if (!std::isfinite(scale)) return false;
    data_ = loadData(jsonFile, atlasFile, scale);
    if (!data_) return false;

    const std::string folder(atlasFile.substr(0, atlasFile.rfind('/') + 1));
    for (const std::string& page : data_->pages) {
        // Keeps the order of the data's pages, so an attachment's page number is an index into
        // `pages_` as well.
        if (!pages_.emplace_back(TextureCache::getInstance()->addImage(folder + page))) return false;
    }

    defaultSkin_ = skeleton::indexOf(data_->skins, "default");
    // The animator refers to the data without owning it. `data_` is declared before `animator_`
    // and so is destroyed after it.
    animator_ = std::make_unique<Animator>(*data_, [this](auto... arguments) {
        // A copy, because the listener may replace itself.
        if (const StateListener listener = listener_) listener(this, arguments...);
    });
    return true;
}

bool Skeleton::setSkin(std::string_view name) {
    const int skin = skeleton::indexOf(data_->skins, name);
    // An unknown name leaves the present skin in place.
    if (skin != kNone) skin_ = skin;
    return skin != kNone;
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    if (hasAnimation(from) && hasAnimation(to)) animator_->setMix(*findClip(from), *findClip(to), seconds);
}

bool Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    if (!isTrack(track) || !hasAnimation(name)) return false;
    // Keeps the node, and with it the animator, alive until `play` returns, even if the listener
    // drops the last other reference.
    const RefPtr<Skeleton> held = this;
    animator_->play(track, *findClip(name), loop);
    return true;
}

bool Skeleton::addAnimation(int track, std::string_view name, bool loop, float delay) {
    if (!isTrack(track) || !hasAnimation(name)) return false;
    const RefPtr<Skeleton> held = this;
    animator_->enqueue(track, *findClip(name), loop, delay);
    return true;
}

void Skeleton::clearTrack(int track) {
    const RefPtr<Skeleton> held = this;
    if (isTrack(track)) animator_->clear(track);
}

std::string Skeleton::getCurrentAnimation(int track) const {
    const skeleton::Clip* clip = isTrack(track) ? animator_->current(track) : nullptr;
    return clip ? clip->name : std::string();
}

void Skeleton::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Skeleton::update(float dt) {
    const RefPtr<Skeleton> held = this;
    // `setTimeScale` turns negative factors into 0, so the scale cannot make clips run backwards.
    animator_->advance(dt * timeScale_);
}

// Posing waits until here, so that a hidden skeleton costs only its events.
void Skeleton::draw(Renderer& renderer, const Transform& world) {
    const skeleton::Pose& pose = animator_->pose();
    pose.resolve(*data_, boneTransforms_);
    for (size_t i = 0; i < pose.slots.size(); ++i) {
        const Attachment* attachment = findAttachment(*data_, skin_, pose.slots[i].attachment);
        // `skin_` is `kNone` until a skin is set, so a new figure takes all its pictures from the
        // default skin.
        if (!attachment) attachment = findAttachment(*data_, defaultSkin_, pose.slots[i].attachment);
        const Color color = shade(pose.slots[i].tint, getColor(), getOpacity());
        if (!attachment || color.a == 0) continue;

        const skeleton::Slot& slot = data_->slots[i];
        Texture* page = pages_[attachment->page];
        const Material material{page, getShader(), slot.additive ? BlendFunc::additive() : BlendFunc::normal()};
        // From right to left: a corner goes from bone to skeleton space and then through the
        // node's transform.
        renderer.addQuad(material, getGlobalZOrder(),
                         makeQuad(*attachment, world * boneTransforms_[slot.bone], page->getPixelSize(), color));
    }
}

const skeleton::Clip* Skeleton::findClip(std::string_view name) const {
    const int index = skeleton::indexOf(data_->clips, name);
    // Points into the shared data, which `data_` keeps alive. The animator stores this address and
    // looks up mixes by it.
    return index == kNone ? nullptr : &data_->clips[index];
}

}  // namespace engine
