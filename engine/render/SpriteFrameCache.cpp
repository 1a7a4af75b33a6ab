/*
 * Turns property lists into sprite frames and finds them by name. Adding a sheet resolves its
 * path, reads its list, gets its texture and builds its frames, and only then changes the cache.
 * For several sheets, the lists are parsed on the calling thread first, while the images may be
 * read on others. The frames are owned by sheets_, in load order; frames_ merely points to them
 * and is rebuilt when a sheet is removed. A held document takes the place of reading the list's
 * file.
 */
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <future>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Files.h"
#include "engine/values/Dictionary.h"
#include "engine/values/PropertyList.h"

namespace engine {
namespace {

constexpr std::string_view kLogTag = "sheet";

/// The image lies next to its sheet.
std::string imageOf(std::string_view file, const Dictionary& sheet) {
    const Dictionary* metadata = sheet.dictionary("metadata");
    if (metadata && !metadata->text("textureFileName").empty()) {
        // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which leaves the folder
        // empty. With one, "ui/a.plist" naming "b.png" gives "ui/b.png".
        return std::string(file.substr(0, file.rfind('/') + 1)) + metadata->text("textureFileName");
    }
    return std::string(file.substr(0, file.rfind('.'))) + ".png";
}

SpriteFrame::Placement placementOf(const Dictionary& entry) {
    const Rect rect = entry.rect("frame");
    // Without a sourceSize the picture counts as untrimmed, and its frame is as large as the
    // picture.
    return {rect, entry.flag("rotated"), entry.point("offset"),
            entry.contains("sourceSize") ? entry.size("sourceSize") : rect.size};
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

// Work done ahead for add, which reads the list itself when document is absent.
struct SpriteFrameCache::Prepared {
    std::string path;
    /// Null when the property list cannot be read; absent when it was not read yet.
    std::optional<const Ref*> document;
    std::future<Texture::File> image;
};

bool SpriteFrameCache::addSheet(std::string_view file, PixelFormat format) {
    return add(file, format, {files::find(file)});
}

bool SpriteFrameCache::addSheets(std::span<const SheetFile> sheets) {
    // Reading and checking the images takes the longest, so every one has started before the first sheet is added.
    std::vector<Prepared> prepared;
    prepared.reserve(sheets.size());
    for (const SheetFile& sheet : sheets) prepared.push_back(prepare(sheet.file));

    bool added = true;
    for (size_t i = 0; i < sheets.size(); ++i) {
        // The call stands before the && so that a failed sheet does not keep the later ones from
        // being added.
        added = add(sheets[i].file, sheets[i].format, std::move(prepared[i])) && added;
    }
    return added;
}

bool SpriteFrameCache::isLoaded(const std::string& path) const {
    return std::any_of(sheets_.begin(), sheets_.end(), [&](const Sheet& sheet) { return sheet.path == path; });
}

// Stops early and silently when something is missing, since add meets the same condition again and
// deals with it there.
SpriteFrameCache::Prepared SpriteFrameCache::prepare(std::string_view file) const {
    Prepared prepared{files::find(file)};
    if (prepared.path.empty() || isLoaded(prepared.path)) return prepared;
    prepared.document = readDocument(prepared.path);
    const auto* root = dynamic_cast<const Dictionary*>(*prepared.document);
    if (!root || !root->dictionary("frames")) return prepared;

    std::string image = files::find(imageOf(file, *root));
    // An image already in the TextureCache needs no reading. Otherwise the task only reads and
    // measures the file: it neither decodes pixels nor keeps the bytes.
    if (!image.empty() && !TextureCache::getInstance()->getTexture(image)) {
        // Without a thread to spare, the image is read when it is needed.
        prepared.image = std::async(std::launch::async | std::launch::deferred, Texture::readFile, std::move(image),
                                    false, SIZE_MAX, false);
    }
    return prepared;
}

bool SpriteFrameCache::add(std::string_view file, PixelFormat format, Prepared prepared) {
    // The same name stands for another file once an asset update has put its folder first.
    const std::string& path = prepared.path;
    // A sheet listed twice in one addSheets call is prepared twice, but once the first is added
    // the second ends here.
    if (isLoaded(path)) return true;
    if (path.empty()) {
        log::warning(kLogTag, "there is no sprite sheet {}", file);
        return false;
    }

    const Ref* document = prepared.document ? *prepared.document : readDocument(path);
    if (!document) return false;
    const auto* root = dynamic_cast<const Dictionary*>(document);
    const Dictionary* entries = root ? root->dictionary("frames") : nullptr;
    if (!entries) {
        log::error(kLogTag, "{} has no frames", file);
        return false;
    }
    // Waits for the worker, or reads the image on this thread if the task was deferred.
    Texture::File image = prepared.image.valid() ? prepared.image.get() : Texture::File{};
    Texture* texture = TextureCache::getInstance()->addImage(imageOf(file, *root), format, std::move(image));
    // Nothing in the cache has changed up to here, so a failure leaves a sheet loaded earlier
    // under this name in place.
    if (!texture) return false;

    Sheet sheet{std::string(file), path, format, {}};
    for (const auto& [name, object] : *entries) {
        // Entries that are not dictionaries are passed over without failing the sheet.
        if (const auto* entry = dynamic_cast<const Dictionary*>(object.get())) {
            sheet.frames.emplace_back(construct<SpriteFrame>(name.text(), texture, placementOf(*entry)));
        }
    }
    // Drops a sheet that had this name but came from another path. The new one goes to the end, so
    // it yields shared frame names to the sheets before it.
    removeSheet(file);
    index(sheets_.emplace_back(std::move(sheet)));
    return true;
}

Ref* SpriteFrameCache::readDocument(const std::string& path) const {
    // A held null counts as well: a list that could not be read is not tried again while it is
    // held.
    if (const auto held = held_.find(path); held != held_.end()) return held->second.document;
    files::noteAssetRead(files::AssetKind::kSheet, path);
    const std::optional<std::string> xml = files::read(path);
    if (!xml) log::error(kLogTag, "cannot read {}", path);
    return xml ? plist::parse(*xml, path) : nullptr;
}

std::string SpriteFrameCache::holdSheet(std::string_view file) {
    const std::string path = files::find(file);
    if (path.empty()) return {};
    // The right side is evaluated before held_[path] creates the entry; otherwise readDocument
    // would find that empty entry and return null.
    if (!held_.contains(path)) held_[path].document = readDocument(path);
    Held& held = held_[path];
    // The hold counts even if the list turns out unusable and the result is empty, so it still has
    // to be released. Only a path that is not found adds none.
    ++held.holds;
    const auto* root = dynamic_cast<const Dictionary*>(held.document.get());
    return root && root->dictionary("frames") ? imageOf(file, *root) : std::string();
}

void SpriteFrameCache::releaseSheet(std::string_view file) {
    const auto held = held_.find(files::find(file));
    if (held != held_.end() && --held->second.holds <= 0) held_.erase(held);
}

bool SpriteFrameCache::hasSheet(std::string_view file) const {
    return std::any_of(sheets_.begin(), sheets_.end(), [&](const Sheet& sheet) { return sheet.isCalled(file); });
}

void SpriteFrameCache::removeSheet(std::string_view file) {
    if (!hasSheet(file)) return;
    // Indexing afresh uncovers the frames of later sheets that this one was hiding.
    frames_.clear();
    // By now frames_ is empty, so none of its keys or pointers outlasts a frame that is destroyed
    // here.
    std::erase_if(sheets_, [&](const Sheet& sheet) { return sheet.isCalled(file); });
    for (const Sheet& sheet : sheets_) index(sheet);
}

void SpriteFrameCache::removeAllSheets() {
    frames_.clear();
    sheets_.clear();
}

void SpriteFrameCache::reloadSheets() {
    const std::vector<Sheet> loaded = std::move(sheets_);
    removeAllSheets();
    // Held documents would otherwise be used in place of the changed files. A later releaseSheet
    // for a dropped hold finds no entry and does nothing.
    held_.clear();
    std::vector<SheetFile> files;
    files.reserve(loaded.size());
    // These entries only view the names in loaded, which therefore has to live until addSheets
    // returns.
    for (const Sheet& sheet : loaded) files.push_back({sheet.file, sheet.format});
    addSheets(files);
}

SpriteFrame* SpriteFrameCache::getFrame(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

void SpriteFrameCache::index(const Sheet& sheet) {
    // An existing key is left alone by emplace, so indexing in load order lets the earliest sheet
    // win a shared name.
    for (const RefPtr<SpriteFrame>& frame : sheet.frames) frames_.emplace(frame->getName(), frame);
}

}  // namespace engine
