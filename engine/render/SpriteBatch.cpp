/*
 * Fetches one image through the TextureCache and holds a reference to it, failing when there is no
 * texture.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatch* SpriteBatch::create(std::string_view imageFile) {
    return make<SpriteBatch>(imageFile);
}

bool SpriteBatch::init(std::string_view imageFile) {
    texture_ = TextureCache::getInstance()->addImage(imageFile);
    return texture_ != nullptr;
}

}  // namespace engine
