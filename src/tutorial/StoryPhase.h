#pragma once

#include "core/EngineTypes.h"
#include "tutorial/AutoDialogue.h"

class BattleEndPopup;
class DungeonContent;
class DungeonMap;
class GuideMask;

/// The story of a campaign stage, told in three parts: before its first battle, after its first win, and back on
/// the map, after which the next chapter shines. Each part is told once: the last one reached is stored with the
/// player's guide record.
class StoryPhase : public AutoDialogue {
public:
    /// Null when the stage has no story, that is no rows for its first part.
    static StoryPhase* create(int chapter, int stage);
    /// Tells a part of the story of a stage that has one; false when it has none.
    static bool tellBeforeBattle(int chapter, int stage);
    /// The result popup is shown again once the part is over.
    static bool tellAfterWin(int chapter, int stage, BattleEndPopup* resultPopup);
    /// The campaign screen resumes once the part is over.
    static bool tellOnMap(int chapter, int stage, DungeonMap* map, DungeonContent* content);
    ~StoryPhase() override;
    bool init(int chapter, int stage);

    void playStep1();
    void playStep2();
    /// Waits for the home scene, if need be.
    void playStep3(float elapsed = 0);

    bool showFirstDialogue(int part) override;
    void hideStep();
    void touchEnded(float elapsed) override;
    void touchEndedHandler() { touchEnded(0); }

    int step = 0;
    int chapter = 0;
    int stage = 0;
    /// What the second part hands back to.
    WeakPtr<BattleEndPopup> resultPopup;
    /// The map and the screen that the third part plays on.
    WeakPtr<DungeonMap> map;
    WeakPtr<DungeonContent> content;
    RefPtr<GuideMask> mask;

private:
    void showPart(int part);
    /// Puts the mask and the story on a scene, listening to taps.
    void moveTo(Node* scene);
    void endPart();
};
