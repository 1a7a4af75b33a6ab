#pragma once

#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// One line of equally sized glyphs, such as digits, cut from an image. It is anchored at its bottom left.
class AtlasLabel : public Node {
public:
    /// The image, a cached frame or a file, holds glyphs of `glyphSize` points in rows, starting with the character
    /// `first`. A character that it lacks leaves a gap, as do all when the image is missing.
    static AtlasLabel* create(std::string_view text, std::string_view image, Size glyphSize, char first = '0');
    bool init(std::string_view text, std::string_view image, Size glyphSize, char first = '0');

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);

    void draw(Renderer& renderer, const Transform& world) override;

private:
    RefPtr<SpriteFrame> frame_;
    std::string text_;
    Size glyphSize_;
    char first_ = '0';
};

}  // namespace engine
