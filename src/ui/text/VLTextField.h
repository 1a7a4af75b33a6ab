#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

/// A text input that takes the keyboard when tapped and gives it up on a touch anywhere else.
class VLTextField : public Sprite {
public:
    static VLTextField* createWithPlaceHolder(const std::string& placeholder, Size size, HAlign alignment,
                                              const std::string& font, float fontSize);
    bool init(const std::string& placeholder, Size size, HAlign alignment, const std::string& font, float fontSize);

    void setString(const std::string& text);
    std::string getString() const;
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);

private:
    bool onTouchBegan(Touch* touch);

    RefPtr<TextField> field_;
};
