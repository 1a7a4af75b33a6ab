#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// A layer that turns touches on its MenuItem children into presses. It starts at the centre of the window, and takes
/// no touches while it or an ancestor is hidden.
class Menu : public Layer {
public:
    /// Null items are skipped; each item is put one z-order above the one before.
    static Menu* create(const std::vector<MenuItem*>& items = {});
    template <class... More>
    static Menu* create(MenuItem* first, const More&... more) {
        return create(std::vector<MenuItem*>{first, more...});
    }
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// A row from left to right, centred on the menu's position.
    void alignItemsHorizontally(float padding = kDefaultPadding);
    /// A column from top to bottom, centred on the menu's position.
    void alignItemsVertically(float padding = kDefaultPadding);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    static constexpr float kDefaultPadding = 5;

    MenuItem* itemAt(Point world);
    void press(MenuItem* item);

    RefPtr<MenuItem> pressed_;
    WeakPtr<Touch> tracked_;
    bool enabled_ = true;
};

}  // namespace engine
