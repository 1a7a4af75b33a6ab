#pragma once

#include <vector>

#include "campaign/map/DungeonMapUnit.h"
#include "engine/scene/Layer.h"
#include "ui/Handler.h"

class ClippedLayer;
class MapBadges;

/// The world map: a picture wider than the screen that the player drags sideways. A tap on an open unit zooms into it
/// and hands it to the select handler.
class DungeonMap : public Layer {
public:
    static DungeonMap* create();
    DungeonMap();
    ~DungeonMap() override;
    bool init();

    /// Whether a feature guide is leading the player to a place on the map.
    static bool isGuidedOnMap();

    /// The handler is given the unit.
    void registerUnitSelectHandler(Handler handler) { unitHandler_ = std::move(handler); }
    /// The part of the map that shows and takes touches; 320 × 480 from `create`.
    Size getViewSize() const { return viewSize_; }
    void setViewSize(Size size);
    /// The picture; its x position scrolls the map.
    Sprite* getMapSprite() const { return mapSprite_; }

    // Each is null when the map has no such unit.
    DungeonMapUnit* getNormalChapter(int index) const;
    DungeonMapUnit* getSpecialChapter(int index) const;
    DungeonMapUnit* getTrial() const;
    DungeonMapUnit* getDiamond() const;

    /// Opens the normal chapters up to this one, and puts the arrow on it.
    void updateChapter(int openChapter);
    /// Opens or locks the other units by the player's level.
    void updateSpecial();

    /// Opens a normal chapter without the zoom, unless it is locked; tells whether it did.
    bool selectChapter(int index);
    /// The same for any unit, locked or not, even while zoomed into another one. Null is ignored.
    bool selectImmediately(DungeonMapUnit* unit);
    /// True from the start of a zoom-in until the zoom-out has ended. The map takes no input meanwhile.
    bool isBusy() const { return busy_; }
    /// Zooms back out; `resumeDone` does so at once.
    void resume();
    void resumeDone();

    void onEnter() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override { onTouchEnded(touch); }

private:
    using Units = std::vector<RefPtr<DungeonMapUnit>>;

    Units loadUnits(Array* entries);
    void unlockChapter(DungeonMapUnit* unit);
    void lockForTutorial();

    Point pointOnMap(Touch* touch) const;
    DungeonMapUnit* itemForTouch(Touch* touch) const;
    DungeonMapUnit* openItemForTouch(Touch* touch) const;
    void press(DungeonMapUnit* unit);
    float withinEdges(float x) const;
    bool isAtEdge(float x) const;
    void deaccelerateScrolling();

    void select(DungeonMapUnit* unit);
    void beginZoom(DungeonMapUnit* unit);
    Action* handOver(DungeonMapUnit* unit, float delay);
    /// The point of the picture that the zoom is centred on.
    Point pivot() const;
    /// Where the picture's left edge comes to rest after a zoom.
    float restingX() const;

    Size viewSize_;
    RefPtr<ClippedLayer> clipLayer_;
    RefPtr<Sprite> mapSprite_;
    RefPtr<Sprite> arrow_;
    RefPtr<MapBadges> badges_;
    Units specialUnits_;
    Units chapterUnits_;
    Units trialUnits_;
    Units diamondUnits_;
    Handler unitHandler_;
    float minX_ = 0;
    float changeSec_ = 0;
    float resumeSpeed_ = 0;
    float scaleSpeed_ = 0;
    bool busy_ = false;

    RefPtr<DungeonMapUnit> pressedUnit_;
    Point touchStart_;
    Point lastTouch_;
    float velocity_ = 0;
    bool dragging_ = false;
};
