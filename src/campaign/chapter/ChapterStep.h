#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class DungeonContent;

/// The second step of the campaign: what an opened map unit shows over its picture. The screen builds one of each kind
/// and keeps them; a step is a child of the chapter layer only while it is the one in use.
class ChapterStep : public Layer {
public:
    explicit ChapterStep(DungeonContent& screen) : screen_(screen) {}

    /// Its map unit was chosen, and the chapter's picture is fading in.
    virtual void open() { show(); }
    /// Brings the step in, also on the way back from the confirm step or a battle.
    virtual void show() = 0;
    /// Slides it out. False, with nothing done, while the screen is busy.
    virtual bool hide() = 0;
    /// Takes it off the screen at once.
    virtual void detach() { removeFromParent(); }

protected:
    /// The start of every `show`: false while the screen is busy. Otherwise the screen becomes busy, this step takes
    /// the place of the others and the back button slides in. Call `finishShowing` once the step can be used.
    bool beginShowing();
    /// Clears the busy flag and enables the back button.
    void finishShowing();
    /// The start of every `hide`: false while the screen is busy. Otherwise the screen becomes busy, and stays so for
    /// the step that follows, and the back button slides out.
    bool beginHiding();

    DungeonContent& screen_;
};
