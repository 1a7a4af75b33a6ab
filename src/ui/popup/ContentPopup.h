#pragma once

#include <string>
#include <vector>

#include "ui/popup/Popup.h"

class PopupMask;

/// Base of the large framed popups that hold a small screen of their own: a title, a close button and perhaps tabs.
/// A tap outside the frame closes it at any time. It belongs to the ContentPopupManager.
class ContentPopup : public Popup {
public:
    static constexpr int kCloseBackgroundTag = 176;
    static constexpr int kCloseMenuTag = 177;

    /// Kept for callers to read, as the dialogs' is.
    static constexpr int kTouchPriority = -991;

    ContentPopup() { setTouchPriority(kTouchPriority); }

    /// Builds the frame, with its bottom left corner at the popup's origin. Only the first call does anything.
    bool init(const std::string& title, float scale = 1);
    /// The frame's size; zero before `init`.
    Size getFrameSize() const { return size_; }

    /// Adds the close button to `parent`, or to the popup.
    void addBackBtn(float x, float y, Node* parent = nullptr);
    void addTitle(const std::string& title);
    /// The list mask's usual touch priority.
    static constexpr int kListMaskTouchPriority = -996;
    /// Adds an invisible mask of the frame's size that lets touches through only over the list's panel.
    PopupMask* addListMask(const Node* panel, int z = -1, int touchPriority = kListMaskTouchPriority);

    /// Adds a row of tabs, tagged from 0, under the title. The first is selected when the popup appears.
    void addTabs(const std::vector<std::string>& captions);
    /// The handler is given the tab, after that has been highlighted.
    void setTagHandler(Handler handler) { tagHandler_ = std::move(handler); }
    void onTagSelect(Node* tab);
    virtual void selectTag(int index);

    void onEnter() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

protected:
    PopupManager* defaultQueue() const override;

    Size size_;
    RefPtr<Sprite> background_;
    RefPtr<Label> titleLabel_;
    RefPtr<Menu> closeMenu_;
    /// Each has its highlight under tag 1 and its caption under tag 2.
    std::vector<RefPtr<MenuItem>> tabItems_;

private:
    Handler tagHandler_;
    Point touchBegin_;
};
