#pragma once

#include "ui/scroll/ClippedLayer.h"

/// The ticker under the status bar. Each line asks for the next one as it runs out.
class NewsBar : public ClippedLayer {
public:
    bool init();
    /// Nothing scrolls during the tutorial.
    void scroll(Node* line);

private:
    void addStrip();

    RefPtr<Node> currentNews_;
};
