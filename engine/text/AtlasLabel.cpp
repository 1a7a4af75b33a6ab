/*
 * Draws a string from a grid of equal cells, one quad a character. The label's size follows from
 * the text alone, one glyph width for each byte, so it holds even without an image, and draw
 * advances by the same steps.
 */
#include "engine/text/AtlasLabel.h"

#include "engine/render/Renderer.h"

namespace engine {

AtlasLabel* AtlasLabel::create(std::string_view text, std::string_view image, Size glyphSize, char first) {
    return make<AtlasLabel>(text, image, glyphSize, first);
}

bool AtlasLabel::init(std::string_view text, std::string_view image, Size glyphSize, char first) {
    frame_ = SpriteFrame::find(image);
    glyphSize_ = glyphSize;
    first_ = first;
    // Comes last, since it measures with glyphSize_.
    setString(text);
    return true;
}

void AtlasLabel::setString(std::string_view text) {
    text_ = text;
    setContentSize({glyphSize_.width * static_cast<float>(text_.size()), glyphSize_.height});
}

void AtlasLabel::draw(Renderer& renderer, const Transform& world) {
    if (!frame_ || glyphSize_.width < 1) return;
    const Size sheet = frame_->getSize();
    const int columns = std::max(static_cast<int>(sheet.width / glyphSize_.width), 1);
    const Color color = premultiply(getColor(), getOpacity());

    Rect target{{}, glyphSize_};
    for (const char character : text_) {
        if (const int index = character - first_; index >= 0) {
            // With '0' as first_ and 5 columns, '7' is index 7: column 2, row 1. Rows count from
            // the top of the sheet but y from its bottom, hence the subtraction below.
            const auto column = static_cast<float>(index % columns);
            const auto row = static_cast<float>(index / columns);
            const Rect cell{{column * glyphSize_.width, sheet.height - (row + 1) * glyphSize_.height}, glyphSize_};
            renderer.addQuad({frame_->getTexture(), getShader()}, getGlobalZOrder(),
                             frame_->makePart(world, cell, target, color));
        }
        target.origin.x += glyphSize_.width;
    }
}

}  // namespace engine
