#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// Shares one texture per image file. Sprites and frames keep their textures after these leave the cache, and a file
/// whose texture is still alive gets that texture back rather than a second copy.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// The file's texture, loaded in that format if need be; null when the file is missing or damaged.
    Texture* addImage(std::string_view file, PixelFormat format = PixelFormat::kAutomatic);
    /// Null unless the file's texture is in the cache.
    Texture* getTexture(std::string_view file) const;

    void removeTexture(std::string_view file);
    /// Drops the textures that nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();

private:
    TextureCache() = default;

    std::unordered_map<std::string, RefPtr<Texture>> textures_;  // By full path.
    std::unordered_map<std::string, WeakPtr<Texture>> alive_;    // Every texture made from a file, by full path.
};

}  // namespace engine
