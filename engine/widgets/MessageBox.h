#pragma once

#include <string>

#include "engine/render/LayerColor.h"

namespace engine {

/// A notice with an OK button over every scene. It needs no art, so it works even when the game's files do not.
class MessageBox : public LayerColor {
public:
    /// Returns at once. A notice that is raised while another one shows waits its turn; a repeat is dropped.
    static void show(const std::string& text, const std::string& title = {});
    /// Null when none is showing.
    static MessageBox* getCurrent();

    bool init(const std::string& text, const std::string& title);

    const std::string& getText() const { return text_; }
    void dismiss();

private:
    void open();

    std::string text_;
    RefPtr<Node> card_;
};

}  // namespace engine
