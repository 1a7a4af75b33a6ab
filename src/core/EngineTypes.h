/*
 * Brings the engine's names into the global namespace, so that game code can write `Node` for
 * `engine::Node`. A class is first declared, or defined by an include, and then named by a
 * using-declaration, which needs that earlier declaration. Every file that includes this header
 * gets all the names, so a global game class called `Label` or `Scene` would clash. To add a
 * class, extend both lists.
 */
#pragma once

// The engine's short names, for game code. Most classes are only declared: include a class's header to use it.

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Property.h"
#include "engine/base/Ref.h"
#include "engine/events/Listener.h"
#include "engine/render/BlendFunc.h"
#include "engine/text/Alignment.h"

namespace engine {

// A declaration is enough for pointers, references and function signatures. Creating an object,
// calling a member or deriving from the class needs its full header.
class Action;
class Animation;
class Application;
class Array;
class AtlasLabel;
class ClippingNode;
class Clock;  // NOLINT(bugprone-forward-declaration-namespace): defined in engine, not included here
class Dictionary;
class EditBox;
class Director;
class EventDispatcher;
class Integer;
class Label;
class Layer;
class LayerColor;
class Menu;
class MenuItem;
class MenuItemLabel;
class MenuItemSprite;
class NineSlice;
class Node;
class ParticleEmitter;
class Preloader;
class ProgressTimer;
class Random;  // NOLINT(bugprone-forward-declaration-namespace): defined in engine, not included here
class RenderTarget;
class Renderer;
class Scene;
class Scheduler;
class Shader;
class Skeleton;
class Sprite;
class SpriteBatch;
class SpriteFrame;
class SpriteFrameCache;
// Not `std::string`, which stays a separate type.
class String;  // NOLINT(bugprone-forward-declaration-namespace): defined in engine, not included here
class TextField;
class Texture;
class TextureCache;
struct SkeletonEvent;
struct Timing;
// Without a stated base the underlying type is `int`, and the definition must agree. Values can
// already be stored and passed, but the enumerators are unknown until its header is included.
enum class SkeletonEventType;
struct Transition;

// The signature must stay the same as the engine's own, since a different return type would not
// compile where both are seen.
Size winSize();  // NOLINT(readability-redundant-declaration): so that game code needs no Director.h

namespace act {}

}  // namespace engine

using engine::Action;
using engine::Animation;
using engine::Application;
using engine::Array;
using engine::AtlasLabel;
using engine::BlendFactor;
using engine::BlendFunc;
using engine::Callback;
using engine::ClippingNode;
using engine::Clock;
using engine::Color;
using engine::Dictionary;
using engine::Director;
using engine::EditBox;
using engine::Event;
using engine::EventDispatcher;
using engine::HAlign;
using engine::Integer;
using engine::Label;
using engine::Layer;
using engine::LayerColor;
using engine::Listener;
using engine::Menu;
using engine::MenuItem;
using engine::MenuItemLabel;
using engine::MenuItemSprite;
using engine::NineSlice;
using engine::Node;
using engine::ParticleEmitter;
using engine::Point;
using engine::Preloader;
using engine::ProgressTimer;
using engine::Random;
using engine::Rect;
using engine::Ref;
using engine::RefPtr;
using engine::Renderer;
using engine::RenderTarget;
using engine::Scene;
using engine::Scheduler;
using engine::Shader;
using engine::Size;
using engine::Skeleton;
using engine::SkeletonEvent;
using engine::SkeletonEventType;
using engine::Sprite;
using engine::SpriteBatch;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::String;
using engine::Subscription;
using engine::TextField;
using engine::Texture;
using engine::TextureCache;
using engine::Timing;
using engine::Touch;
using engine::TouchHandlers;
using engine::Transform;
using engine::Transition;
using engine::VAlign;
using engine::WeakPtr;

using engine::construct;
using engine::dispatch;
using engine::make;
using engine::subscribe;
using engine::winSize;

namespace act = engine::act;
namespace anchor = engine::anchor;
namespace color = engine::color;
