#pragma once

#include <string>
#include <vector>

#include "core/EngineTypes.h"
#include "core/Toast.h"
#include "engine/scene/Layer.h"

/// The toast: a short message that fades in over the scene and removes itself. A touch anywhere dismisses it early
/// and still reaches what lies below. Screens show it with `showMessage`.
class MessageLayer : public Layer {
public:
    static MessageLayer* create(const std::string& message) { return make<MessageLayer>(message); }
    bool init(const std::string& message);

    void onEnter() override;
    bool onTouchBegan(Touch* touch) override;

private:
    void addBar(Point anchor, float y, bool flipped);

    /// Opacity does not reach children, so everything that shows is faded by itself.
    struct Part {
        Node* node;
        int opacity;
    };
    std::vector<Part> parts_;
    bool dismissed_ = false;
};
