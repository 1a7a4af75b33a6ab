#pragma once

#include <functional>

#include "campaign/StageRules.h"
#include "engine/scene/Node.h"
#include "ui/Handler.h"

/// What a selected stage unfolds below its card: the buttons, and its monsters, boss and rewards.
class StageInfoPanel : public Node {
public:
    struct Actions {
        Handler fight;
        Handler sweep;
        Handler reset;
    };

    bool init(StageId id, const Actions& actions);
    /// Greys what cannot be done now. A grey sweep button still answers, to say why.
    void updateButtonState();

private:
    void addButtons(const Actions& actions);
    void showStageInfoText();
    /// A special chapter's panel is taller.
    float extraHeight() const { return id_.type == kDungeonSpecial ? 40 : 0; }

    StageId id_;
    RefPtr<MenuItem> fightItem_;
    RefPtr<MenuItem> sweepItem_;
    RefPtr<MenuItem> resetItem_;
};
