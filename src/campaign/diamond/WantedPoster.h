#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

/// The wanted boss of the diamond stages: its figure, its name plate and the bounty gathered so far.
class WantedPoster : public Node {
public:
    bool init();

    /// Shows what `Player` holds. A stage that is not in the table leaves the earlier figure standing.
    void refresh();
    /// The bounty gathered stays in view.
    void setBossVisible(bool visible);
    void slideIn();
    void slideOut();

private:
    void addNamePlate();
    void addBountyPanel();

    RefPtr<Node> infoLayer_;
    RefPtr<Node> bossLayer_;
    RefPtr<Node> figureStand_;
    RefPtr<Label> name_;
    RefPtr<Label> bounty_;
    RefPtr<Label> accumulatedBounty_;
};
