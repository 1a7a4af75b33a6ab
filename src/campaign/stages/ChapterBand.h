#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

class DungeonContent;
class StarChests;

/// The band below a stage list. Its button turns it from the star chests to the chapter's description and back;
/// a special chapter has only the description. It hangs from its top right corner.
class ChapterBand : public Node {
public:
    explicit ChapterBand(const DungeonContent& screen);
    ~ChapterBand() override;

    void setDescription(const std::string& text);

private:
    void refresh();
    void showFace();
    bool hasChests() const;

    const DungeonContent& screen_;
    RefPtr<Label> chapterInfoLabel_;
    RefPtr<StarChests> starChests_;
    RefPtr<Menu> infoMenu_;
    bool turned_ = false;
};
