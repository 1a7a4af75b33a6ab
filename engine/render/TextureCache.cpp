#include "engine/render/TextureCache.h"

#include "engine/base/Clock.h"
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
    dropStaleLookups();
    if (auto preloaded = preloads_.extract(path)) read = preloaded.mapped().get();

    // A sheet dropped from the cache while sprites still show it is taken back, not decoded a second time.
    WeakPtr<Texture>& alive = alive_[path];
    Texture* texture = alive.get();
    if (!texture) {
        const bool decoded = read.path == path && read.pixels.has_value();
        texture = read.path == path && !path.empty() ? Texture::createFromFile(file, std::move(read), format)
                                                     : Texture::createFromFile(file, format);
        if (texture && decoded) decodedAhead_.emplace_back(texture, Clock::monotonic());
    }
    if (!texture) {
        alive_.erase(path);
        return nullptr;
    }
    alive = texture;
    textures_.emplace(std::move(path), texture);
    return texture;
}

void TextureCache::preload(std::string_view file) {
    dropStaleLookups();
    std::string path = files::find(file);
    if (path.empty() || textures_.contains(path) || preloads_.contains(path)) return;
    // Without a thread to spare, the file is read when it is added.
    auto read = std::async(std::launch::async | std::launch::deferred, Texture::readFile, path, true, SIZE_MAX, false);
    preloads_.emplace(std::move(path), std::move(read));
}

Texture* TextureCache::getTexture(std::string_view file) const {
    const auto found = textures_.find(files::find(file));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::dropPixelsDecodedBefore(double moment) {
    std::erase_if(decodedAhead_, [moment](const std::pair<WeakPtr<Texture>, double>& entry) {
        if (entry.second >= moment) return false;
        if (Texture* texture = entry.first.get()) texture->dropDecoded();
        return true;
    });
}

void TextureCache::removeTexture(std::string_view file) {
    textures_.erase(files::find(file));
}

// Once the search paths change, a name may stand for another file, and an asset update may have replaced the file:
// neither what was read ahead nor a texture that still lives may show it.
void TextureCache::dropStaleLookups() {
    if (lookupsVersion_ == files::searchVersion()) return;
    preloads_.clear();
    alive_.clear();
    lookupsVersion_ = files::searchVersion();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    alive_.clear();
    preloads_.clear();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
