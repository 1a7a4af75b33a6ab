/*
 * Builds a framed popup from a scaled background, and adds the close button, title, tabs and list
 * mask around it. `init` sets `size_`, on which the mask, the tab row and the test for outside
 * taps all rely, so it comes first. A tapped tab goes through `onTagSelect`, which moves the
 * highlight by tag and then calls the handler; entering the stage takes the same path for the
 * first tab.
 */
#include "ui/popup/ContentPopup.h"

#include <cmath>

#include "ui/Build.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupMask.h"

namespace {
constexpr Point kCloseInset{30, 22};
constexpr float kTitleInset = 17;
constexpr float kTabRowInset = 58;
constexpr int kTabCaptionTag = 2;
constexpr Color kSelectedTabColor{77, 101, 128};
}  // namespace

bool ContentPopup::init(const std::string& title, float scale) {
    if (background_) return true;
    background_ = ui::scaled(ui::halfSprite("ui_general_popup_bg_large-h.png"), scale);
    // The content size leaves out the scale, so it is multiplied in here: 400 × 300 at 0.5 gives a
    // frame of 200 × 150.
    size_ = background_->getContentSize() * scale;
    ui::add(this, background_.get(), size_.center(), anchor::kCenter, -2);
    addBackBtn(std::trunc(size_.width - kCloseInset.x * scale), std::trunc(size_.height - kCloseInset.y * scale));
    addTitle(title);
    setAnchorPoint(anchor::kBottomLeft);
    centreBox(size_);
    return true;
}

PopupManager* ContentPopup::defaultQueue() const {
    return ContentPopupManager::getInstance();
}

void ContentPopup::addBackBtn(float x, float y, Node* parent) {
    if (!parent) parent = this;
    MenuItem* item = ui::named(ui::imageItem("ui_general_close_button", {this, &ContentPopup::close}), "close");
    ui::add(parent, ui::sprite("ui_general_close_button_bg.png"), {x, y}, 2, kCloseBackgroundTag);
    closeMenu_ = ui::add(parent, ui::menu(ui::tagged(item, 0)), {x, y}, anchor::kBottomLeft, 20, kCloseMenuTag);
}

void ContentPopup::addTitle(const std::string& title) {
    if (titleLabel_ || !background_) return;
    const Point position{background_->getWidth() / 2,
                         background_->getHeight() - kTitleInset * background_->getScaleY()};
    titleLabel_ = ui::add(background_, ui::label(title, 14), position);
}

// Measures the panel as it lies now, so place the panel and the popup before calling this; the
// opening does not follow later moves.
PopupMask* ContentPopup::addListMask(const Node* panel, int z, int touchPriority) {
    PopupMask* mask = PopupMask::create();
    mask->setDim(0);
    mask->setMaskSize(size_);
    mask->setDesignSize(winSize());
    mask->setTouchPriority(touchPriority);
    mask->onSetSpriteAndPosition(panel->getWidth(), panel->getHeight(), panel->convertToWorldSpace({0, 0}));
    // Undoes the popup's offset, so that the mask's origin falls on the world's: a popup at (100,
    // 50) puts its mask at (-100, -50).
    return ui::add(this, mask, -convertToWorldSpace({0, 0}), z);
}

void ContentPopup::addTabs(const std::vector<std::string>& captions) {
    Menu* row = ui::add(this, Menu::create(), {size_.width / 2, size_.height - kTabRowInset});
    for (const std::string& caption : captions) {
        MenuItem* tab = MenuItemSprite::create(ui::sprite("ui_general_tabular0.png"), nullptr,
                                               ui::menuCallback({this, &ContentPopup::onTagSelect}));
        Node* highlight = ui::add(tab, ui::hidden(ui::sprite("ui_general_tab_light.png")),
                                  {tab->getWidth() / 2, tab->getHeight()}, anchor::kTop, 1, ui::kTabHighlightTag);
        ui::add(tab, ui::fitWidth(ui::label(caption, 13), highlight->getWidth() - 8),
                tab->getContentSize().center() + Point{0, 5}, 2, kTabCaptionTag);
        // The tag is the tab's index in `tabItems_`, which `selectTag` compares against. It is
        // taken before the tab is appended, so the first gets 0.
        row->addChild(tab, 0, static_cast<int>(tabItems_.size()));
        tabItems_.emplace_back(tab);
    }
    row->alignItemsHorizontally(2);
}

void ContentPopup::onTagSelect(Node* tab) {
    if (!tab) return;
    selectTag(tab->getTag());
    tagHandler_(tab);
}

// An index that matches no tab turns off every highlight.
void ContentPopup::selectTag(int index) {
    for (size_t i = 0; i < tabItems_.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        if (Node* highlight = tabItems_[i]->getChildByTag(ui::kTabHighlightTag)) highlight->setVisible(selected);
        if (Node* caption = tabItems_[i]->getChildByTag(kTabCaptionTag)) {
            caption->setColor(selected ? kSelectedTabColor : color::kWhite);
        }
    }
}

// This happens on each entrance, so a popup that comes back starts on its first tab again. Set the
// handler beforehand if it has to fill that tab.
void ContentPopup::onEnter() {
    Popup::onEnter();
    if (tabItems_.empty()) return;
    selectTag(0);
    onTagSelect(tabItems_.front());
}

bool ContentPopup::onTouchBegan(Touch* touch) {
    touchBegin_ = convertToNodeSpace(touch->getLocation());
    return true;
}

// Both ends of the touch must lie outside the frame. A drag that starts on a list and ends beyond
// the edge leaves the popup open.
void ContentPopup::onTouchEnded(Touch* touch) {
    const Rect frame({}, size_);
    if (!frame.contains(touchBegin_) && !frame.contains(convertToNodeSpace(touch->getLocation()))) close();
}
