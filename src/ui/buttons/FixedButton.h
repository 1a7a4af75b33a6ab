#pragma once

#include <array>
#include <optional>
#include <string>

#include "ui/buttons/BaseButton.h"

enum fbSize { fbSmall, fbMid, fbMidLarge, fbLarge, fbXLarge, fbCustom };

/// The framed button of the screens and dialogs. It ignores taps for half a second after each one it accepts.
/// Its handler is given the data, or else the button. Captions are shown as they are passed.
class FixedButton : public BaseButton {
public:
    static FixedButton* createSmall(const std::string& caption, Handler handler = {}, Ref* data = nullptr);
    static FixedButton* createMid(const std::string& caption, Handler handler = {}, Ref* data = nullptr);
    static FixedButton* createMidLarge(const std::string& caption, Handler handler = {}, Ref* data = nullptr);
    static FixedButton* createLarge(const std::string& caption, Handler handler = {}, Ref* data = nullptr);
    static FixedButton* createXLarge(const std::string& caption, Handler handler = {}, Ref* data = nullptr);
    static FixedButton* createCustom(Sprite* normal, Sprite* pressed, Handler handler = {}, Ref* data = nullptr);
    bool init(fbSize kind, const std::string& caption, Handler handler, Ref* data);
    bool init(Sprite* normal, Sprite* pressed, Handler handler, Ref* data);

    /// Changes the caption.
    void setOption(const std::string& caption);
    void setTextColor(Color color);
    /// Only small and mid-large buttons have a second colour.
    void setColor(sbColor color);
    using BaseButton::setColor;

    /// Without a message, touches pass through the button; with one, a tap shows it as a toast.
    void disable(std::optional<std::string> message = std::nullopt);
    void enable();
    void setEnabled(bool enabled) { enabled ? enable() : disable(); }
    bool isPressed() const;

    /// Follows the caption with one of two texts, such as "On" and "Off". Both are shown in the first size.
    void addState(const std::string& text0, Color color0, float size0, const std::string& text1, Color color1,
                  float size1);
    void setState(int state);
    int getState() const { return state_; }

    void onExit() override;

private:
    /// The button's picture when released or when pressed.
    struct Face {
        RefPtr<Sprite> background;
        RefPtr<Node> holder;
        RefPtr<Label> caption;
        RefPtr<Label> state;
    };
    struct State {
        std::string text;
        Color color;
    };

    void build(Sprite* normal, Sprite* pressed, const std::string& caption);
    void setBackgrounds(Sprite* normal, Sprite* pressed);
    void showPressed(bool pressed);
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void cooldown() { cooling_ = false; }

    fbSize kind_ = fbCustom;
    std::array<Face, 2> faces_;
    std::array<State, 2> states_;
    std::optional<std::string> disableMessage_;
    int state_ = 0;
    bool cooling_ = false;
};
