#include "engine/render/TextureCache.h"

#include "engine/services/Files.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

Texture* TextureCache::addImage(std::string_view file, PixelFormat format) {
    return addImage(file, format, {});
}

Texture* TextureCache::addImage(std::string_view file, PixelFormat format, Texture::File read) {
    std::string path = files::find(file);
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;

    Texture* texture = read.path == path && !path.empty() ? Texture::createFromFile(file, std::move(read), format)
                                                          : Texture::createFromFile(file, format);
    if (texture) textures_.emplace(std::move(path), texture);
    return texture;
}

Texture* TextureCache::getTexture(std::string_view file) const {
    const auto found = textures_.find(files::find(file));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(std::string_view file) {
    textures_.erase(files::find(file));
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
