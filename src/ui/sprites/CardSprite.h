#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

/// A two-faced card, centred on its position, that shows its back until it is opened.
class CardSprite : public Sprite {
public:
    static constexpr int kFaceTag = 1;
    static constexpr int kBackTag = 2;

    static CardSprite* create(const std::string& faceFile, const std::string& backFile, float duration);
    static CardSprite* create(Node* face, Node* back, float duration);
    /// Spins `turns` - 1 more full turns on each side.
    static CardSprite* createCycle(Node* face, Node* back, float duration, int turns);
    bool init(Node* face, Node* back, float duration, int turns);

    void openCard();

private:
    RefPtr<Action> faceAction_;
    RefPtr<Action> backAction_;
};
