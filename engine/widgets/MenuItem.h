#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Label;
class MenuItem;

using MenuCallback = Callback<MenuItem*>;

/// Something to tap in a Menu. By itself it shows nothing: give it a size and children.
class MenuItem : public Node {
public:
    static MenuItem* create(MenuCallback callback = {});
    MenuItem();

    /// May be called from the callback itself.
    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }

    /// The finger came onto the item.
    virtual void selected();
    /// The finger left it or came up.
    virtual void unselected();
    /// Calls the callback, if enabled.
    virtual void activate();

    /// The part of the item that takes touches, in its own points; the whole item unless one is set.
    void setTouchArea(std::optional<Rect> area) { touchArea_ = area; }
    bool isTouchedAt(Point world) const;

private:
    MenuCallback callback_;
    std::optional<Rect> touchArea_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// An item that shows one of up to three nodes, of any kind, and has the size of the normal one.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, MenuCallback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    bool init(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr, MenuCallback callback = {});

    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    /// These two reach the images, though not other children.
    void setOpacity(int opacity) override;
    void setColor(Color color) override;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void showCurrentImage();

    RefPtr<Node> normalImage_;
    RefPtr<Node> selectedImage_;
    RefPtr<Node> disabledImage_;
};

/// An item that shows one node, usually a text. It grows while pressed and is grey while disabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, MenuCallback callback = {});
    /// A text in the default menu font.
    static MenuItemLabel* createWithText(const std::string& text, MenuCallback callback = {});
    bool init(Node* label = nullptr, MenuCallback callback = {});

    Node* getLabel() const { return label_; }
    void setLabel(Node* label);
    /// Changes the text, if the node is a Label, and takes its new size.
    void setString(const std::string& text);

    /// These two reach the label, though not other children.
    void setOpacity(int opacity) override;
    void setColor(Color color) override;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    void zoomTo(float scale);

    RefPtr<Node> label_;
    Color enabledColor_;
    float restingScale_ = 1;
};

}  // namespace engine
