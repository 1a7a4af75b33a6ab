#pragma once

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

class BattleEndPopup;
class DungeonContent;
class DungeonMap;

/// The dialogue that goes with a campaign stage: before its battle, after a win, and back on the map.
class StoryPhase : public Sprite {
public:
    /// Null when the stage has no story.
    static StoryPhase* create(int chapter, int stage);

    void playStep1();
    void playStep2();
    void playStep3(float delay = 0);

    WeakPtr<BattleEndPopup> resultPopup;
    WeakPtr<DungeonMap> map;
    WeakPtr<DungeonContent> content;
};
