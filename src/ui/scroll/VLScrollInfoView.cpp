/*
 * Hangs nodes one below another in the content layer and widens the scroll range with each. The
 * layer's origin starts at the top edge of the view and items lie at negative y, so raising the
 * layer brings lower items into sight.
 */
#include "ui/scroll/VLScrollInfoView.h"

#include "engine/actions/Actions.h"
#include "ui/Build.h"

namespace {
constexpr float kItemIndent = 2;
constexpr float kLabelIndent = 4;
constexpr float kLabelMargins = 7;
}  // namespace

VLScrollInfoView* VLScrollInfoView::createWithViewSize(Size size) {
    return make<VLScrollInfoView>(size);
}

float VLScrollInfoView::addItem(Node* item, float spacing) {
    return append(item, kItemIndent, spacing);
}

float VLScrollInfoView::addLabel(Label* label, float spacing) {
    if (label) {
        label->setDimensions({viewSize_.width - kLabelMargins, 0});
        label->setHorizontalAlignment(HAlign::kLeft);
    }
    return append(label, kLabelIndent, spacing);
}

float VLScrollInfoView::append(Node* item, float x, float spacing) {
    if (!item) return containerSize_.height;
    const float offset = containerSize_.height + spacing;
    contentLayer(viewSize_.height)->addChild(ui::at(item, {x, -offset}, anchor::kTopLeft));
    containerSize_.height = offset + item->getHeight();
    // At the low end the column's top meets the view's top, at the high end its foot meets the
    // view's bottom. A view 200 high with 500 of content ranges from 200 to 500.
    range_ = {viewSize_.height, containerSize_.height};
    scrollable_ = range_.length() > 0;
    return offset;
}

void VLScrollInfoView::preset() {
    contentLayer(viewSize_.height)->removeAllChildren();
}

void VLScrollInfoView::moveToPosition(float offset, float duration) {
    Node* content = getContentLayer();
    if (!content) return;
    // In that view an offset of 120 moves the layer to 320, and 400 stops at 500.
    content->runAction(act::moveTo(duration, {content->getPositionX(), range_.clamp(viewSize_.height + offset)}));
}
