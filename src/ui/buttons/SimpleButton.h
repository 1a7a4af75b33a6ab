#pragma once

#include <string>

#include "ui/buttons/BaseButton.h"

/// A text button of any size, without a pressed look or a cool-down. Its handler is given the data, which may be null.
class SimpleButton : public BaseButton {
public:
    /// A size without width or height stands for the background's own.
    static SimpleButton* create(const std::string& caption, Size size, Handler handler = {}, Ref* data = nullptr);
    static SimpleButton* create(const std::string& caption, Handler handler = {}, Ref* data = nullptr);
    bool init(const std::string& caption, Size size, Handler handler, Ref* data);

    void setOption(const std::string& caption);
    void setTextColor(Color color);
    void setSize(Size size);
    void setWidth(float width) { setSize({width, buttonSize_.height}); }
    void setColor(sbColor color);
    using BaseButton::setColor;

    void disable();
    void enable();

private:
    void buildBackground();

    RefPtr<Node> background_;
    RefPtr<Label> caption_;
};
