/*
 * Makes a touch-enabled black layer whose opacity becomes the alpha of its colour.
 */
#include "ui/popup/MaskLayer.h"

MaskLayer* MaskLayer::create(int opacity) {
    return make<MaskLayer>(opacity);
}

bool MaskLayer::init(int opacity) {
    setAnchorPoint(anchor::kBottomLeft);
    setTouchEnabled(true);
    return LayerColor::init(color::kBlack.withAlpha(opacity));
}
