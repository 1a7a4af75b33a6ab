#pragma once

#include <gmock/gmock.h>

#include "engine/events/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/PixelTest.h"
#include "ui/Ui.h"

/// A scene with the sample world's shared art, and popup queues that are empty again after each test.
class UiTest : public PixelTest {
protected:
    UiTest() { SpriteFrameCache::getInstance()->addSheet("ui_full_hd.plist"); }
    ~UiTest() override {
        PopupManager::getInstance()->clear();
        ContentPopupManager::getInstance()->clear();
    }

    static void press(Point point) { EventDispatcher::getInstance()->touchBegan(point); }
    static void slide(Point point) { EventDispatcher::getInstance()->touchMoved(point); }
    static void lift(Point point) { EventDispatcher::getInstance()->touchEnded(point); }

    /// Counts the touches that nothing in the scene swallows.
    void watchFallingTouches() {
        stage(Node::create(), -100)->listenToTouches({.began = [this](Touch*) { return ++fallenTouches_ > 0; }});
    }

    /// The first node under `root` with this name or, for a label, this text.
    static Node* findNode(Node* root, std::string_view name) {
        const auto* label = dynamic_cast<Label*>(root);
        if (root->getName() == name || (label && label->getString() == name)) return root;
        for (Node* child : root->getChildren()) {
            if (Node* found = findNode(child, name)) return found;
        }
        return nullptr;
    }
    bool sees(std::string_view name) const {
        const Node* node = findNode(scene(), name);
        return node && node->isVisibleInTree();
    }
    void tapOn(std::string_view name) const {
        const Node* node = findNode(scene(), name);
        ASSERT_TRUE(node) << name;
        tap(node);
    }

    int fallenTouches_ = 0;
};
