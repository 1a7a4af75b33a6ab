#pragma once

#include <span>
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

    struct SheetFile {
        std::string_view file;
        PixelFormat format = PixelFormat::kAutomatic;
    };

    /// Cheap when the sheet is loaded already. False, with a log line, when it or its image is missing or damaged.
    /// The format holds for an image that is not in the TextureCache yet.
    bool addSheet(std::string_view file, PixelFormat format = PixelFormat::kAutomatic);
    /// Adds the sheets one after the other, as `addSheet` would, while their images are read and checked on worker
    /// threads. True when every one was added.
    bool addSheets(std::span<const SheetFile> sheets);
    bool hasSheet(std::string_view file) const;
    /// Sprites keep the frames that they show. The sheet's image stays in the TextureCache.
    void removeSheet(std::string_view file);
    void removeAllSheets();
    /// Reads every loaded sheet again, in the order that they were loaded and with their formats, from the files that
    /// the search paths find now: for when the files under a name have changed. Their images are read again when they
    /// are not in the TextureCache. A sheet that cannot be read any more is dropped, with its log line.
    void reloadSheets();

    /// Reads a sheet's property list now and holds it, so that adding the sheet while it is held reads no file for it.
    /// Gives the name of the sheet's image; empty, without a log line, when the sheet is missing or has no
    /// frames. Each hold wants a `releaseSheet`.
    std::string holdSheet(std::string_view file);
    void releaseSheet(std::string_view file);

    /// Null, without a log line, when no loaded sheet has it.
    SpriteFrame* getFrame(std::string_view name) const;

private:
    struct Sheet {
        std::string file;
        std::string path;
        PixelFormat format;
        std::vector<RefPtr<SpriteFrame>> frames;

        bool isCalled(std::string_view name) const { return name == file || name == path; }
    };

    /// What is known of a sheet before it is added.
    struct Prepared;

    SpriteFrameCache() = default;
    bool isLoaded(const std::string& path) const;
    Prepared prepare(std::string_view file) const;
    /// Null when it cannot be read.
    Ref* readDocument(const std::string& path) const;
    bool add(std::string_view file, PixelFormat format, Prepared prepared);
    void index(const Sheet& sheet);

    std::vector<Sheet> sheets_;
    std::unordered_map<std::string_view, SpriteFrame*> frames_;  // The keys are the frames' own names.
    struct Held {
        RefPtr<Ref> document;
        int holds = 0;
    };
    std::unordered_map<std::string, Held> held_;  // By full path.
};

}  // namespace engine
