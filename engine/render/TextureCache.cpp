#include "engine/render/TextureCache.h"

#include "engine/services/Files.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

Texture* TextureCache::addImage(std::string_view file, PixelFormat format) {
    std::string path = files::find(file);
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;

    // A sheet dropped from the cache while sprites still show it is taken back, not decoded a second time.
    WeakPtr<Texture>& alive = alive_[path];
    Texture* texture = alive ? alive.get() : Texture::createFromFile(file, format);
    if (!texture) {
        alive_.erase(path);
        return nullptr;
    }
    alive = texture;
    textures_.emplace(std::move(path), texture);
    return texture;
}

Texture* TextureCache::getTexture(std::string_view file) const {
    const auto found = textures_.find(files::find(file));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(std::string_view file) {
    textures_.erase(files::find(file));
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    alive_.clear();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
