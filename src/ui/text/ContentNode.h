#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"
#include "ui/Style.h"

/// Rich text: runs of text and inline nodes that flow into rows, sharing a centre line, and grow downwards.
/// Its content size is that of what it holds.
class ContentNode : public Node {
public:
    static ContentNode* create();
    ContentNode();

    /// Font sizes are whole points, as scripts give them too.
    void addText(const std::string& text, const std::string& font, int fontSize, Color color);
    /// A run in the game's font, by default as dialogs show it.
    void addRun(const std::string& text, Color color = ui::kBrown, int fontSize = 14) {
        addText(text, ui::kFont, fontSize, color);
    }
    void addNode(Node* node, Size size);
    void addSprite(Sprite* sprite);
    void addNewLine();

    // Both apply to what is added afterwards.
    PROPERTY(float, LineSpace, lineSpace_, 6);
    PROPERTY(float, CapWidth, capWidth_, 226);

private:
    void changeLineHeight(float height);
    void changeMaxWidth(float width);
    void advance(float width);

    RefPtr<Node> root_;
    RefPtr<Node> line_;
    float totalHeight_ = 0;
    float lineHeight_ = 0;
    float x_ = 0;
    float centre_ = 0;  // How far below the top of the line the next item is centred.
};
