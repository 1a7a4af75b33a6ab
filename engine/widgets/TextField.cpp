#include "engine/widgets/TextField.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 1;
constexpr float kBlinkSeconds = 0.5F;
// A slip of the paste key must not leave the field laying out a book on every keystroke.
constexpr size_t kMaxBytes = 4096;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

size_t previousBoundary(std::string_view text, size_t position) {
    while (position > 0 && continuesCharacter(text[--position])) {
    }
    return position;
}

size_t nextBoundary(std::string_view text, size_t position) {
    if (position < text.size()) ++position;
    while (position < text.size() && continuesCharacter(text[position])) ++position;
    return position;
}

}  // namespace

TextField* TextField::create(std::string_view placeholder, Size size, HAlign alignment, std::string_view fontFile,
                             float fontSize) {
    return make<TextField>(placeholder, size, alignment, fontFile, fontSize);
}

bool TextField::init(std::string_view placeholder, Size size, HAlign alignment, std::string_view fontFile,
                     float fontSize) {
    placeholder_ = placeholder;
    window_ = ClippingNode::create();
    addChild(window_);

    label_ = Label::create("", fontFile, fontSize, {}, alignment);
    label_->setAnchorPoint(anchor::kBottomLeft);
    window_->addChild(label_);

    caret_ = LayerColor::create(textColor_);
    label_->addChild(caret_);

    setAnchorPoint(anchor::kCenter);
    setContentSize(size);
    return true;
}

void TextField::setString(std::string_view text) {
    text_ = text;
    cursor_ = text_.size();
    composition_.clear();
    refresh();
}

void TextField::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void TextField::setFont(std::string_view fontFile, float fontSize) {
    label_->setFontFile(fontFile);
    label_->setFontSize(fontSize);
    refresh();
}

void TextField::setTextColor(Color color) {
    textColor_ = color;
    refresh();
}

void TextField::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setPassword(bool password) {
    password_ = password;
    refresh();
}

void TextField::setWrapping(bool wraps) {
    wraps_ = wraps;
    refresh();
}

void TextField::setContentSize(Size size) {
    Node::setContentSize(size);
    window_->setContentSize(size);
    refresh();
}

void TextField::onExit() {
    releaseFocus();
    Node::onExit();
}

void TextField::insertText(std::string_view text) {
    std::string accepted;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = utf8::take(text);
        const std::string_view bytes = before.substr(0, before.size() - text.size());
        if (text_.size() + accepted.size() + bytes.size() > kMaxBytes) break;
        if (accepts(character)) accepted += bytes;
    }
    text_.insert(cursor_, accepted);
    cursor_ += accepted.size();
    composition_.clear();
    refresh();
}

void TextField::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void TextField::pressKey(Key key) {
    // While composing, the keys belong to the input method.
    if (!composition_.empty()) return;
    const size_t previous = previousBoundary(text_, cursor_);
    const size_t next = nextBoundary(text_, cursor_);
    switch (key) {
        case Key::kBackspace:
            text_.erase(previous, cursor_ - previous);
            cursor_ = previous;
            break;
        case Key::kDelete: text_.erase(cursor_, next - cursor_); break;
        case Key::kLeft: cursor_ = previous; break;
        case Key::kRight: cursor_ = next; break;
        case Key::kHome: cursor_ = 0; break;
        case Key::kEnd: cursor_ = text_.size(); break;
        case Key::kEnter:
        case Key::kTab:
        case Key::kEscape: releaseFocus(); break;
    }
    refresh();
}

void TextField::onFocusChanged(bool /*focused*/) {
    composition_.clear();
    cursor_ = text_.size();
    refresh();
}

bool TextField::accepts(char32_t character) const {
    constexpr char32_t kDelete = 0x7F;
    if (character == '\n') return mode_ == InputMode::kAny;
    if (character < ' ' || character == kDelete || character == utf8::kReplacement) return false;
    return mode_ != InputMode::kNumeric || (character >= '0' && character <= '9');
}

std::string TextField::shown(std::string_view text) const {
    if (!password_) return std::string(text);
    std::string dots;
    for (; !text.empty(); utf8::take(text)) dots += "•";
    return dots;
}

/// The caret's foot in the label: where the text before it ends.
Point TextField::caretPosition(std::string_view beforeCaret) const {
    const auto linesOf = [this](std::string_view text) {
        Font& font = Font::get(label_->getFontFile());
        return TextLayout::of(text, font, label_->getFontSize(), label_->getDimensions().width).lines;
    };
    const std::vector<TextLayout::Line> before = linesOf(beforeCaret);
    const std::vector<TextLayout::Line> all = linesOf(label_->getString());
    const size_t row = before.empty() ? 0 : before.size() - 1;

    const float spare = label_->getWidth() - (row < all.size() ? all[row].width : 0);
    const float indent = spare * static_cast<float>(label_->getHorizontalAlignment()) / 2;
    return {std::min(indent + (before.empty() ? 0 : before.back().width), label_->getWidth()),
            label_->getHeight() - static_cast<float>(row + 1) * label_->getLineHeight()};
}

void TextField::refresh() {
    const std::string beforeCaret = text_.substr(0, cursor_) + composition_;
    const std::string whole = beforeCaret + text_.substr(cursor_);
    label_->setDimensions({wraps_ ? getWidth() - kCaretWidth : 0, 0});
    label_->setString(whole.empty() ? placeholder_ : shown(whole));
    label_->setColor(whole.empty() ? placeholderColor_ : textColor_);
    placeText(hasFocus() ? shown(beforeCaret) : "");

    caret_->setColor(textColor_);
    caret_->stopAllActions();
    caret_->setVisible(hasFocus());
    if (!hasFocus()) return;
    Action* wait = act::delay(kBlinkSeconds);
    caret_->runAction(act::repeatForever(act::sequence(wait, act::hide(), wait, act::show())));
}

void TextField::placeText(std::string_view beforeCaret) {
    const Point caret = caretPosition(beforeCaret);
    caret_->setContentSize({kCaretWidth, label_->getLineHeight()});
    caret_->setPosition(caret);

    if (wraps_) {
        label_->setPosition(0, std::max(getHeight() - label_->getHeight(), -caret.y));
    } else {
        label_->setPosition(std::min(getWidth() - kCaretWidth - caret.x, 0.0F),
                            (getHeight() - label_->getHeight()) / 2);
    }
}

}  // namespace engine
