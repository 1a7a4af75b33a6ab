#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/Alignment.h"

namespace engine {

/// UTF-8 text in a TrueType font, anchored at its centre and white until `setColor`. Its content size is right as
/// soon as anything is set, and it is rasterised for the scale at which it is drawn, so it is always sharp.
class Label : public Node {
public:
    static constexpr float kDefaultFontSize = 12;

    /// Never null: an empty or absent font falls back on the first font file in the search paths, and a size of 0 on
    /// the default size. See `setDimensions` for the box.
    static Label* create(std::string_view text, std::string_view fontFile, float fontSize, Size box = {},
                         HAlign horizontal = HAlign::kLeft, VAlign vertical = VAlign::kTop);
    Label();
    ~Label() override;
    bool init(std::string_view text, std::string_view fontFile, float fontSize, Size box = {},
              HAlign horizontal = HAlign::kLeft, VAlign vertical = VAlign::kTop);

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);

    const std::string& getFontFile() const { return fontFile_; }
    void setFontFile(std::string_view fontFile);
    float getFontSize() const { return fontSize_; }
    void setFontSize(float points);

    Size getDimensions() const { return box_; }
    /// The box in which the text wraps and is aligned; it becomes the content size. A side of 0 follows the text.
    /// Lines that overflow the height are still drawn.
    void setDimensions(Size box);
    HAlign getHorizontalAlignment() const { return horizontal_; }
    void setHorizontalAlignment(HAlign horizontal) { setAlignment(horizontal, vertical_); }
    void setAlignment(HAlign horizontal, VAlign vertical);

    /// An edge of `width` points around the letters; 0 is none. It does not change the label's size.
    void enableOutline(Color color, float width = 1);

    int getLineCount() const;
    float getLineHeight() const;
    /// The size of the wrapped text itself, whatever the box.
    Size getTextSize() const;

    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Typeset;

    void layOut();
    /// The box, with the text's own measure for a side that is 0.
    Size frameSize() const;
    /// Both take the pixels that a point of the label covers.
    void adaptTo(float wantedDensity);
    void rasterise(float density);

    std::string text_;
    std::string fontFile_;
    float fontSize_ = kDefaultFontSize;
    Size box_;
    HAlign horizontal_ = HAlign::kLeft;
    VAlign vertical_ = VAlign::kTop;
    Color outlineColor_;
    float outlineWidth_ = 0;
    std::unique_ptr<Typeset> typeset_;
};

}  // namespace engine
