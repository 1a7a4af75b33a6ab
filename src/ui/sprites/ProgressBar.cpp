/*
 * Shows progress by stretching a fill sprite sideways. `increase` and `decrease` change a running
 * amount and pass its share of the total to `update`. They do nothing while the total is 0, so
 * `setTotal` comes first.
 */
#include "ui/sprites/ProgressBar.h"

#include "engine/render/Sprite.h"

ProgressBar* ProgressBar::create(float length, float lineWidth) {
    return construct<ProgressBar>(length, lineWidth);
}

void ProgressBar::setBackgroundSprite(Sprite* sprite) {
    setPart(background_, sprite, 1);
}

void ProgressBar::setProgressSprite(Sprite* sprite) {
    setPart(fill_, sprite, 2);
}

void ProgressBar::setEdgingSprite(Sprite* sprite) {
    setPart(edging_, sprite, 3);
}

void ProgressBar::setPart(RefPtr<Sprite>& part, Sprite* sprite, int z) {
    part = sprite;
    // Anchored on the left, the fill keeps its left edge in place as its scale changes.
    if (sprite) sprite->setAnchorPoint(anchor::kBottomLeft);
    addChild(sprite, z);
}

void ProgressBar::update(float fraction) {
    fraction_ = fraction;
    if (fill_) fill_->setScaleX(fraction);
}

void ProgressBar::increase(float amount) {
    if (total_ == 0) return;
    current_ += amount;
    // With a total of 200, a first decrease of 50 gives 0.75.
    update(current_ / total_);
}
