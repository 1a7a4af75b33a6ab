#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

/// A horizontal bar of a background, a fill that is scaled to a fraction, and a frame. Each is optional.
class ProgressBar : public Layer {
public:
    /// The two measures are only kept: the sprites decide how the bar looks.
    static ProgressBar* create(float length, float lineWidth);
    ProgressBar(float length, float lineWidth) : length_(length), lineWidth_(lineWidth) {}

    void setBackgroundSprite(Sprite* sprite);
    void setProgressSprite(Sprite* sprite);
    void setEdgingSprite(Sprite* sprite);
    Sprite* getBackgroundSprite() const { return background_; }
    Sprite* getProgressSprite() const { return fill_; }
    Sprite* getEdgingSprite() const { return edging_; }

    /// Also makes the current amount the total.
    void setTotal(float total) { total_ = current_ = total; }
    /// Scales the fill to the fraction, which is not clamped.
    void update(float fraction) override;
    void increase(float amount);
    void decrease(float amount) { increase(-amount); }

    READONLY_PROPERTY(float, Fraction, fraction_, 0);
    READONLY_PROPERTY(float, Length, length_, 0);
    READONLY_PROPERTY(float, LineWidth, lineWidth_, 0);

private:
    void setPart(RefPtr<Sprite>& part, Sprite* sprite, int z);

    RefPtr<Sprite> background_;
    RefPtr<Sprite> fill_;
    RefPtr<Sprite> edging_;
    float total_ = 0;
    float current_ = 0;
};
