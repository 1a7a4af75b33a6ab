#pragma once

#include <string>
#include <utility>

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

/// A place on the world map that can be tapped. A new one is disabled, which hides its pictures.
class DungeonMapUnit : public Sprite {
public:
    /// From an entry of "dungeonmap_dict.plist"; null when a required key is missing.
    static DungeonMapUnit* createWithDictionary(Dictionary* entry);
    bool init(Dictionary* entry);

    /// "special", "trial", "diamond", or another name for a normal chapter.
    const std::string& getChapterType() const { return chapterType_; }
    void setChapterType(std::string type) { chapterType_ = std::move(type); }
    /// The DUNGEON_TYPE that the unit opens.
    int getDungeonType() const;
    int getIndex() const { return index_; }
    // In the coordinates of the map's picture.
    Rect getClickRect() const { return clickRect_; }
    Point getScalePoint() const { return scalePoint_; }
    /// Null for a unit without one. The map puts it on the picture.
    Sprite* getNamePlate() const { return namePlate_; }

    bool isDisabled() const { return disabled_; }
    /// Each call flips the selection.
    void onSelect() { selected_ = !selected_; }
    bool isSelected() const { return selected_; }
    void enable();
    void disable();
    void setLockMsg(std::string message) { lockMsg_ = std::move(message); }
    void showLockMsg() const;

    /// The look of being pressed and released.
    void onTouchBegan();
    void onTouchEnded();
    /// Blinks to draw the eye, unless it is disabled.
    void shine();
    void stopShine();

private:
    void buildNamePlate(Point position);

    std::string chapterType_;
    std::string lockMsg_;
    int index_ = 0;
    Rect clickRect_;
    Point scalePoint_;
    RefPtr<Sprite> upSprite_;
    RefPtr<Sprite> glowSprite_;
    RefPtr<Sprite> underSprite_;
    RefPtr<Sprite> namePlate_;
    RefPtr<Action> shineAction_;
    bool disabled_ = true;
    bool selected_ = false;
};
