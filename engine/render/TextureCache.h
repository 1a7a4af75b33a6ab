#pragma once

#include <future>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Shares one texture per image file. Sprites and frames keep their textures after these leave the cache, and a file
/// whose texture is still alive gets that texture back rather than a second copy, while the search paths stay as they
/// were.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// The file's texture, loaded in that format if need be; null when the file is missing or damaged.
    Texture* addImage(std::string_view file, PixelFormat format = PixelFormat::kAutomatic);
    /// The same, taking the file as `Texture::readFile` found it beforehand when the texture is not here yet.
    Texture* addImage(std::string_view file, PixelFormat format, Texture::File read);
    /// Reads and decodes the file on a worker thread, for an `addImage` to come: for pictures to be shown soon. The
    /// work is dropped when the search paths change first.
    void preload(std::string_view file);
    /// Null unless the file's texture is in the cache.
    Texture* getTexture(std::string_view file) const;

    /// Pixels that were decoded with a file's read wait for the first frame that shows them. Those of textures made
    /// before that moment are let go: a new screen has begun since the one that they were read for, and a picture
    /// that it has not shown by then may never be shown.
    void dropPixelsDecodedBefore(double moment);

    void removeTexture(std::string_view file);
    /// Drops the textures that nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();

private:
    TextureCache() = default;
    void dropStaleLookups();

    std::unordered_map<std::string, RefPtr<Texture>> textures_;  // By full path.
    std::unordered_map<std::string, WeakPtr<Texture>> alive_;    // Every texture made from a file, by full path.
    std::unordered_map<std::string, std::future<Texture::File>> preloads_;  // By full path.
    std::vector<std::pair<WeakPtr<Texture>, double>> decodedAhead_;         // With when they were made.
    unsigned lookupsVersion_ = 0;  // Of the search paths that found the preloads and the live textures.
};

}  // namespace engine
