#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

/// The bubble of explanatory text that a pressed picture or cell shows.
class TipBubble : public Node {
public:
    /// The text wraps at `width`; the title may be null.
    static TipBubble* create(Node* title, const std::string& text, float width);
    bool init(Node* title, const std::string& text, float width);

    /// Shows the bubble over the running scene: above its owner, or below where there is no room.
    void showFor(const Node* owner);
    void dismiss() { removeFromParent(); }
    const std::string& getText() const;

private:
    RefPtr<Label> label_;
};
