// Nodes, animations and textures.

#include "core/Format.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Files.h"
#include "engine/text/Label.h"

using engine::SpriteFrameCache;
using engine::TextureCache;

// Copies no node: the holder shares ownership of the same one and lets go of what it held before.
void Utils::lightCopyNode(RefPtr<Node>& holder, Node* node) {
    holder = node;
}

Animation* Utils::createAnimation(const std::string& prefix, float delayPerFrame) {
    Animation* animation = Animation::create(delayPerFrame);
    const SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // Frames are numbered from 0 and the first missing number ends the animation: with 0, 1 and 3
    // loaded it has two frames. The sheet must therefore be loaded beforehand, and with no frame 0
    // the result is null.
    for (int i = 0; SpriteFrame* frame = frames->getFrame(formatText("%s%d.png", prefix, i)); ++i) {
        animation->addFrame(frame);
    }
    return animation->getFrames().empty() ? nullptr : animation;
}

void Utils::spriteFadeIn(Node* node, float duration, float delay) {
    if (!node) return;
    node->runAction(act::sequence(act::delay(delay), act::easeExponentialOut(act::fadeIn(duration))));
    for (Node* child : node->getChildren()) {
        // Hides sprites and labels at once, or they would show during the delay. The node first
        // passed in keeps the opacity its caller gave it.
        if (dynamic_cast<Sprite*>(child) || dynamic_cast<Label*>(child)) child->setOpacity(0);
        spriteFadeIn(child, duration, delay);
    }
}

void Utils::spriteFadeOut(Node* node, float duration, float delay) {
    if (!node) return;
    node->runAction(act::sequence(act::delay(delay), act::easeExponentialOut(act::fadeOut(duration))));
    // Each descendant gets its own action with the same delay and duration, so the whole tree
    // fades together.
    for (Node* child : node->getChildren()) spriteFadeOut(child, duration, delay);
}

Sprite* Utils::createSriteWithMask(Sprite* sprite, Sprite* mask) {
    auto* target = sprite && mask ? engine::RenderTarget::create(mask->getContentSize()) : nullptr;
    // Without both sprites or a render target the result is an empty sprite, not null.
    if (!target) return Sprite::create();
    mask->setBlendFunc(engine::BlendFunc::normal());
    // The sprite's colour is multiplied by the alpha already in the target, and what was there is
    // discarded. Where the mask's alpha is 0.5, a value of 200 becomes 100; where it is 0, nothing
    // remains. The mask must therefore be painted first. Both sprites keep their new blend
    // functions afterwards.
    sprite->setBlendFunc({engine::BlendFactor::kDestinationAlpha, engine::BlendFactor::kZero});
    target->paint(mask);
    target->paint(sprite);
    return target->createSprite();
}

void Utils::cleanTexture(const std::string& file) {
    TextureCache* textures = TextureCache::getInstance();
    if (file.find(".png") != std::string::npos || file.find(".jpg") != std::string::npos) {
        textures->removeTexture(file);
        return;
    }
    // Any other name is taken as a sheet, with or without its extension: "anim_loading" and
    // "anim_loading.plist" both give the base "anim_loading". The sheet's image may be in either
    // format, so both names are removed.
    const std::string base = file.substr(0, file.find(".plist"));
    SpriteFrameCache::getInstance()->removeSheet(base + ".plist");
    textures->removeTexture(base + ".png");
    textures->removeTexture(base + ".pvr.ccz");
}

bool Utils::isFileExist(const std::string& file) {
    return engine::files::exists(file);
}

bool Utils::isTextureFileExist(const std::string& file) {
    // Reads the file instead of looking it up, so one that exists but cannot be read gives false,
    // at the cost of loading it.
    return !file.empty() && engine::files::read(file).has_value();
}
