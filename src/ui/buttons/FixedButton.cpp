/*
 * Builds a push button from two faces, a released and a pressed picture on the same centre, and
 * shows one of them at a time. The factories lead through init to build, which makes the captions,
 * hangs them on the pictures and starts listening for touches. Later changes of colour, caption or
 * state work on the existing faces, while touches switch between the faces and call the handler on
 * release. The faces are empty until build has run, so the other methods need an init that
 * succeeded.
 */
#include "ui/buttons/FixedButton.h"

#include "core/TextureUtils.h"
#include "core/Toast.h"
#include "ui/Build.h"

namespace {

constexpr float kCooldownSeconds = 0.5f;
constexpr float kStateAnchorY = 0.4f;
constexpr size_t kNormal = 0;
constexpr size_t kPressed = 1;

struct Pictures {
    const char* normal = nullptr;
    const char* pressed = nullptr;
};

// Null pictures have a meaning here. Without a second colour, setColor does nothing; the last row,
// for fbCustom, has no pictures at all, which makes init by kind return false.
struct Look {
    Pictures pictures;
    Pictures secondColor;
    const char* disabled;  // Without one, the button turns grey.
    float captionSize;
    float captionAnchorY;
};

// In the order of fbSize.
constexpr Look kLooks[] = {
    {{"ui_general_button_blue0.png", "ui_general_button_blue1.png"},
     {"ui_general_button_yellow0.png", "ui_general_button_yellow1.png"},
     nullptr,
     12,
     0.2f},
    {{"ui_main_button_middle.png", "ui_main_button_middle_touched.png"},
     {},
     "ui_main_button_middle_disabled.png",
     14,
     0.2f},
    {{"ui_main_button_middle_large.png", "ui_main_button_middle_large_touched.png"},
     {"ui_main_button_green_middle_large.png", "ui_main_button_green_middle_large_touched.png"},
     "ui_main_button_middle_large_disabled.png",
     14,
     0.5f},
    {{"ui_general_button_system0.png", "ui_general_button_system1.png"}, {}, nullptr, 14, 0.4f},
    {{"ui_main_button_x_large.png", "ui_main_button_x_large_touched.png"},
     {},
     "ui_main_button_x_large_disabled.png",
     16,
     0.5f},
    {{}, {}, nullptr, 12, 0.5f},
};

void showPicture(Sprite* background, const char* name) {
    // Only the frame is taken from the new sprite. The background node stays, and with it the
    // holder that carries the caption.
    background->setFrame(ui::sprite(name)->getFrame());
}

}  // namespace

FixedButton* FixedButton::createSmall(const std::string& caption, Handler handler, Ref* data) {
    return make<FixedButton>(fbSmall, caption, std::move(handler), data);
}

FixedButton* FixedButton::createMid(const std::string& caption, Handler handler, Ref* data) {
    return make<FixedButton>(fbMid, caption, std::move(handler), data);
}

FixedButton* FixedButton::createMidLarge(const std::string& caption, Handler handler, Ref* data) {
    return make<FixedButton>(fbMidLarge, caption, std::move(handler), data);
}

FixedButton* FixedButton::createLarge(const std::string& caption, Handler handler, Ref* data) {
    return make<FixedButton>(fbLarge, caption, std::move(handler), data);
}

FixedButton* FixedButton::createXLarge(const std::string& caption, Handler handler, Ref* data) {
    return make<FixedButton>(fbXLarge, caption, std::move(handler), data);
}

FixedButton* FixedButton::createCustom(Sprite* normal, Sprite* pressed, Handler handler, Ref* data) {
    return make<FixedButton>(normal, pressed, std::move(handler), data);
}

bool FixedButton::init(fbSize kind, const std::string& caption, Handler handler, Ref* data) {
    const Pictures& pictures = kLooks[kind].pictures;
    if (!pictures.normal) return false;
    kind_ = kind;
    setHandler(std::move(handler), data);
    build(ui::sprite(pictures.normal), ui::sprite(pictures.pressed), caption);
    return true;
}

// The kind stays fbCustom, so the last row of kLooks gives the caption size and anchor. The
// caption starts empty and can be set with setOption.
bool FixedButton::init(Sprite* normal, Sprite* pressed, Handler handler, Ref* data) {
    if (!normal || !pressed) return false;
    setHandler(std::move(handler), data);
    build(normal, pressed, "");
    return true;
}

void FixedButton::build(Sprite* normal, Sprite* pressed, const std::string& caption) {
    const Look& look = kLooks[kind_];
    // The touch area is fixed here by the first normal picture. Changing the colour later swaps
    // the pictures but not this size.
    buttonSize_ = normal->getContentSize();
    setContentSize(buttonSize_);
    for (Face& face : faces_) {
        face.holder = ui::at(Node::create(), buttonSize_.center());
        face.caption = ui::add(face.holder, ui::label("", look.captionSize, ui::kCream), {kind_ == fbSmall ? -1 : 0, 0},
                               Point{0.5f, look.captionAnchorY});
    }
    // The holders must exist by now, because setBackgrounds moves them onto the pictures.
    setBackgrounds(normal, pressed);
    setOption(caption);
    listenToTouches({
        .began = [this](Touch* touch) { return onTouchBegan(touch); },
        .moved = {this, &FixedButton::onTouchMoved},
        .ended = {this, &FixedButton::onTouchEnded},
        .cancelled = [this] { showPressed(false); },
    });
}

void FixedButton::setBackgrounds(Sprite* normal, Sprite* pressed) {
    for (const size_t index : {kNormal, kPressed}) {
        Face& face = faces_[index];
        // The holder outlives the old picture through the face's own reference, so the caption and
        // state text carry over to the new one with their settings.
        if (face.background) face.background->removeFromParent();
        // The second colour's pictures may lack the first's clear margins: every picture is centred on the button.
        face.background =
            ui::add(this, index == kNormal ? normal : pressed, buttonSize_.center(), anchor::kCenter, 0, 0);
        // The new picture may differ in size from the old one, so the holder is centred afresh.
        face.holder->setPosition(face.background->getContentSize().center());
        face.background->addChild(face.holder, 1, 1);
    }
    // Both pictures have just been added, and this leaves only the normal one showing.
    showPressed(false);
}

void FixedButton::setOption(const std::string& caption) {
    for (Face& face : faces_) face.caption->setString(caption);
}

void FixedButton::setTextColor(Color color) {
    for (Face& face : faces_) face.caption->setColor(color);
}

void FixedButton::setColor(sbColor color) {
    const Look& look = kLooks[kind_];
    // A kind without a second colour keeps buttonColor_ as it was: sbGreen on an fbMid button
    // changes nothing.
    if (color == buttonColor_ || !look.secondColor.normal) return;
    buttonColor_ = color;
    const Pictures& pictures = color == sbBlue ? look.pictures : look.secondColor;
    setBackgrounds(ui::sprite(pictures.normal), ui::sprite(pictures.pressed));
}

void FixedButton::disable(std::optional<std::string> message) {
    enabled_ = false;
    disableMessage_ = std::move(message);
    // Only the normal face gets a disabled look, so a button disabled while it is held down must
    // first go back to that face.
    showPressed(false);
    if (const char* picture = kLooks[kind_].disabled) {
        showPicture(faces_[kNormal].background, picture);
    } else {
        TextureUtils::enableGrayscale(faces_[kNormal].background);
    }
}

void FixedButton::enable() {
    enabled_ = true;
    // Both disabled looks are undone, whichever was used. A custom button has no picture in the
    // table, so for it only the grey is lifted.
    TextureUtils::disableGrayscale(faces_[kNormal].background);
    if (const char* picture = kLooks[kind_].pictures.normal) showPicture(faces_[kNormal].background, picture);
}

bool FixedButton::isPressed() const {
    return faces_[kPressed].background->isVisible();
}

void FixedButton::showPressed(bool pressed) {
    faces_[kNormal].background->setVisible(!pressed);
    faces_[kPressed].background->setVisible(pressed);
}

// The caption is anchored by its right edge and the state text by its left edge, so the two meet
// near the middle whatever their lengths. The caption ends at 0 and the state begins at 4, a gap
// of 4; on a small button the caption ends at -1 and the gap is 5. Calling this again replaces the
// state text and returns to state 0.
void FixedButton::addState(const std::string& text0, Color color0, float size0, const std::string& text1, Color color1,
                           float /*size1*/) {
    states_ = {State{text0, color0}, State{text1, color1}};
    state_ = 0;
    for (const size_t index : {kNormal, kPressed}) {
        Face& face = faces_[index];
        face.caption->setAnchorPoint({1, kStateAnchorY});
        face.holder->removeChild(face.state);
        face.state = ui::add(face.holder, ui::label(text0, size0, color0), {4, index == kPressed ? -1 : 0},
                             Point{0, kStateAnchorY});
    }
}

void FixedButton::setState(int state) {
    // Before addState there is no label to write to, and other numbers would index past the two
    // states. Both cases are ignored.
    if (!faces_[kNormal].state || (state != 0 && state != 1)) return;
    state_ = state;
    const State& shown = states_[static_cast<size_t>(state)];
    for (Face& face : faces_) {
        face.state->setString(shown.text);
        face.state->setColor(shown.color);
    }
}

void FixedButton::onExit() {
    // Leaving the scene cancels the timer that would end the cooldown. Without this reset, a
    // button removed within the half second would ignore taps when it came back.
    cooling_ = false;
    unschedule(&FixedButton::cooldown);
    BaseButton::onExit();
}

bool FixedButton::onTouchBegan(Touch* touch) {
    // A disabled button takes the touch only when it has a message to show on release.
    if (!isVisible() || !isInside(touch) || (!enabled_ && !disableMessage_)) return false;
    showPressed(enabled_);
    return true;
}

void FixedButton::onTouchMoved(Touch* touch) {
    // Sliding off the button releases its look, and sliding back presses it again.
    if (enabled_) showPressed(isInside(touch));
}

void FixedButton::onTouchEnded(Touch* touch) {
    if (!enabled_) {
        // The message appears wherever the finger is lifted, as long as the touch began on the
        // button.
        if (disableMessage_) showMessage(*disableMessage_, "fixed button");
        return;
    }
    showPressed(false);
    // A release outside the button or during the cooldown calls nothing and does not restart the
    // cooldown.
    if (cooling_ || !isInside(touch)) return;
    cooling_ = true;
    scheduleOnce(&FixedButton::cooldown, kCooldownSeconds);
    // The handler runs last, with the cooldown already started, so a tap made while it works is
    // not accepted and no member is touched after a call that may remove the button.
    handler_(this);
}
