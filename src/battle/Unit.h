#pragma once

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

/// A figure that stands in a cell of a battle grid: a board tile, a demon or a tower.
class Unit : public Sprite {
public:
    /// The side of a cell, in every grid.
    static constexpr float kCellSize = 41;

    /// For scripts: a cell-sized unit without a display. Both arguments are ignored.
    static Unit* create(String* name, int index);

    /// The model id. Below 0 marks a placeholder.
    int getType() const { return type_; }
    bool isOfType(int type) const { return type_ == type; }
    /// Rebuilds the display; a type below 1 is only stored.
    virtual void setType(int type);

    /// The id under which the artwork is looked up.
    READONLY_PROPERTY(int, Mid, mid_, 1);
    PROPERTY(int, Star, star_, 1);
    /// The grade of the artwork: 1, 3 or 5.
    static int starGroup(int star) { return (star + 1) / 2 * 2 - 1; }
    int getStarGroup() const { return starGroup(star_); }

    int getIndex() const { return index_; }
    /// A unit that has a parent is also re-ordered, so that it is drawn over the cells before it.
    void setIndex(int index);

    /// The display; null until a type above 0 has been set.
    Sprite* getSprite() const { return sprite_; }
    /// Builds the display for the type and star.
    virtual Sprite* createSprite();

    virtual void moveTo(float /*seconds*/, Point /*position*/) {}
    /// Starts the attack animation.
    virtual void cast() {}
    float getCastDuration() const;

    /// Highlights the figure for a while.
    void shine(float seconds = 0.3f);
    void restore();

protected:
    /// Swaps the display for a new one from `createSprite`, centred on `position`.
    void rebuildSprite(Point position);
    void removeSprite();
    /// The node that `shine` lights up.
    virtual Node* getFigure() const { return sprite_; }

    int type_ = 0;
    int index_ = 0;
    RefPtr<Sprite> sprite_;
    RefPtr<Action> castAction_;
    /// The seconds that one cast takes, for units that show a cast bar.
    float castTime_ = 1;
};
