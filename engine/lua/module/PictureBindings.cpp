/*
 * Binds the classes that show pictures, from SpriteFrame and Animation to Sprite, NineSlice and
 * Skeleton. Besides plain methods there is the skeleton's listener, which goes the other way, from
 * C++ into Lua, by pushing a function and its arguments and calling it in protected mode. Sprite,
 * NineSlice and Skeleton name Node as their base, so bindNodes has to run before bindPictures.
 */
#include "engine/lua/Binding.h"
#include "engine/lua/State.h"
#include "engine/lua/module/EngineModule.h"
#include "engine/render/Animation.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::lua {
namespace {

void bindSpriteFrame(lua_State* L) {
    Class<SpriteFrame, Ref> bind(L, kEngineModule, "SpriteFrame");
    BIND(SpriteFrame, find);
    // Scripts reach the cache through SpriteFrame and need no class for it.
    bind.staticMethod("addSheet",
                      [](std::string_view file) { return SpriteFrameCache::getInstance()->addSheet(file); });
    BIND(SpriteFrame, getName);
    BIND(SpriteFrame, getSize);
}

void bindAnimation(lua_State* L) {
    Class<Animation, Ref> bind(L, kEngineModule, "Animation");
    BIND(Animation, create, 0);
    BIND(Animation, addFrame);
    BIND(Animation, getFrames);
    BIND(Animation, getDuration);
    BIND_PROPERTY(Animation, DelayPerFrame);
    BIND_PROPERTY(Animation, RestoreOriginalFrame);
}

void bindSprite(lua_State* L) {
    Class<Sprite, Node> bind(L, kEngineModule, "Sprite");
    BIND_OVERLOAD(Sprite, create, ());
    BIND_OVERLOAD(Sprite, create, (std::string_view));
    BIND(Sprite, createWithFrame);
    BIND(Sprite, createWithFrameName);
    BIND_PROPERTY(Sprite, Frame);
    BIND(Sprite, isFlippedX);
    BIND(Sprite, isFlippedY);
    BIND(Sprite, setFlippedX);
    BIND(Sprite, setFlippedY);
    // Scripts choose between two blends by a flag, so BlendFunc needs no binding.
    bind.method("setAdditive", [](Sprite& sprite, bool additive) {
        sprite.setBlendFunc(additive ? BlendFunc::additive() : BlendFunc::normal());
    });
}

void bindNineSlice(lua_State* L) {
    Class<NineSlice, Node> bind(L, kEngineModule, "NineSlice");
    BIND(NineSlice, create, Rect(), Rect());
}

/// The script hears `listener(skeleton, track, kind, eventName, loopCount)`.
void setSkeletonListener(Skeleton& figure, const Function& listener) {
    // The closure holds its own copy of the Function, because it outlives the parameter's
    // reference.
    figure.setListener(
        [listener](Skeleton* sender, int track, SkeletonEventType type, const SkeletonEvent* event, int loopCount) {
            // Indexed by the enum's value: the order must match SkeletonEventType, and a new type
            // needs a name here.
            constexpr const char* kKinds[] = {"start", "end", "complete", "event"};
            lua_State* L = state();
            listener.push(L);
            push(L, sender);
            push(L, track);
            push(L, kKinds[static_cast<int>(type)]);
            // Without an event a value is pushed all the same, or five arguments would not be
            // there for `call`.
            push(L, event ? event->name.c_str() : nullptr);
            push(L, loopCount);
            call(5, 0);
        });
}

void bindSkeleton(lua_State* L) {
    Class<Skeleton, Node> bind(L, kEngineModule, "Skeleton");
    BIND(Skeleton, create, 1);
    BIND(Skeleton, setSkin);
    BIND(Skeleton, hasAnimation);
    BIND(Skeleton, setMix);
    BIND(Skeleton, setAnimation);
    BIND(Skeleton, addAnimation, 0);
    BIND(Skeleton, clearTrack);
    BIND(Skeleton, getCurrentAnimation);
    BIND_PROPERTY(Skeleton, TimeScale);
    bind.method("setListener", setSkeletonListener);
}

}  // namespace

void bindPictures(lua_State* L) {
    bindSpriteFrame(L);
    bindAnimation(L);
    bindSprite(L);
    bindNineSlice(L);
    bindSkeleton(L);
}

}  // namespace engine::lua
