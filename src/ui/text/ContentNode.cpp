/*
 * Sets text and nodes in lines that wrap at `capWidth_`, and grows its own size to hold them. `x_`
 * and `centre_` say where the next piece goes, measured from the line's top left corner; one line
 * may hold several wrapped rows. New heights pass through `changeLineHeight` and new widths
 * through `advance`.
 */
#include "ui/text/ContentNode.h"

#include <cmath>

#include "ui/Build.h"

ContentNode* ContentNode::create() {
    return make<ContentNode>();
}

ContentNode::ContentNode() {
    root_ = ui::add(this, Node::create(), {0, 0}, anchor::kTopLeft);
}

void ContentNode::addNewLine() {
    if (line_) totalHeight_ += lineSpace_;
    line_ = ui::add(root_, Node::create(), {0, -totalHeight_}, anchor::kTopLeft);
    lineHeight_ = x_ = centre_ = 0;
}

void ContentNode::addNode(Node* node, Size size) {
    if (!node) return;
    if (!line_) addNewLine();
    if (x_ + size.width > capWidth_) x_ = 0;
    if (x_ == 0) {
        // A new row starts below what the line already holds: under 20, a node 30 high is centred
        // at 35 and the line becomes 50.
        centre_ = lineHeight_ + size.height / 2;
        changeLineHeight(lineHeight_ + size.height);
    }
    line_->addChild(ui::at(node, {x_, -centre_}, anchor::kLeft));
    advance(size.width);
}

void ContentNode::addSprite(Sprite* sprite) {
    if (sprite) addNode(sprite, sprite->getContentSize());
}

void ContentNode::addText(const std::string& text, const std::string& font, int fontSize, Color color) {
    if (!line_) addNewLine();
    // A single space is measured first, for the height of one row and the width of one indent
    // step.
    Label* label = Label::create(" ", font, static_cast<float>(fontSize));
    const Size space = label->getContentSize();
    if (x_ + 2 * space.width > capWidth_) {
        x_ = 0;
        centre_ = lineHeight_;
    }
    const float top = centre_ - space.height / 2;

    label->setString(text);
    label->setColor(color);
    if (x_ + label->getWidth() > capWidth_) {
        // A wrapped run is one label of the full width, indented with spaces to where the row stands.
        const auto indent = space.width > 0 ? static_cast<size_t>(std::ceil(x_ / space.width)) : 0;
        // Rounding up keeps the text clear of the piece before it: at 50 with spaces 8 wide, seven
        // spaces start it at 56.
        label->setString(std::string(indent, ' ') + text);
        label->setDimensions({std::trunc(capWidth_), 0});
        x_ = 0;
    }
    line_->addChild(ui::at(label, {x_, -top}, anchor::kTopLeft));

    const float bottom = std::trunc(top + label->getHeight());
    if (bottom > lineHeight_) changeLineHeight(bottom);
    // The next piece is centred on the label's last row, not on the whole label.
    centre_ = bottom - space.height / 2;
    advance(label->getWidth());
}

void ContentNode::advance(float width) {
    x_ += width;
    if (x_ > getWidth()) changeMaxWidth(x_);
}

void ContentNode::changeLineHeight(float height) {
    // Only the growth is added, as the total already holds the old height: from 20 to 32 adds 12.
    totalHeight_ += height - lineHeight_;
    lineHeight_ = height;
    setContentSize({getWidth(), totalHeight_});
    // Lines hang down from the root, so it rises with the total height to keep the first line at
    // the top.
    root_->setPositionY(totalHeight_);
}

void ContentNode::changeMaxWidth(float width) {
    setContentSize({width, getHeight()});
}
