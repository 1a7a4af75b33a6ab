#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace engine {

/// The frames of the loaded sprite sheets, by name. Where two sheets use a name, the one loaded first has it.
///
/// A sheet is a property list. Its "frames" dictionary gives each name a "frame", "offset", "rotated" and
/// "sourceSize" in pixels; the image is "textureFileName" under "metadata", or else the sheet's own name with ".png".
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Cheap when the sheet is loaded already. False, with a log line, when it or its image is missing or damaged.
    /// The format holds for an image that is not in the TextureCache yet.
    bool addSheet(std::string_view file, PixelFormat format = PixelFormat::kAutomatic);
    bool hasSheet(std::string_view file) const;
    /// Sprites keep the frames that they show. The sheet's image stays in the TextureCache.
    void removeSheet(std::string_view file);
    void removeAllSheets();

    /// Null, without a log line, when no loaded sheet has it.
    SpriteFrame* getFrame(std::string_view name) const;

private:
    struct Sheet {
        std::string file;
        std::string path;
        std::vector<RefPtr<SpriteFrame>> frames;

        bool isCalled(std::string_view name) const { return name == file || name == path; }
    };

    SpriteFrameCache() = default;
    void index(const Sheet& sheet);

    std::vector<Sheet> sheets_;
    std::unordered_map<std::string_view, SpriteFrame*> frames_;  // The keys are the frames' own names.
};

}  // namespace engine
