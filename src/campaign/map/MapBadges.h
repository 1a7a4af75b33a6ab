#pragma once

#include <vector>

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

/// The name badges of the world map's special chapters, trial tower and diamond stages. Each shows from the level at
/// which its place opens; a special chapter's also counts down, and is lit up while the chapter is open.
class MapBadges : public Node {
public:
    /// The player level at which the places of a DUNGEON_TYPE above elite open.
    static int unlockLevel(int type);

    bool init();
    /// Shows the badges that the player's level has reached, and starts their animations.
    void showSpecialAnim();

private:
    struct Badge {
        int type;
        RefPtr<Node> plate;
    };
    struct Highlight {
        RefPtr<Node> rotating;
        RefPtr<Node> pulsing;
    };

    Node* addBadge(int type, const char* titleKey, Point position, int tag);
    void addSchedule(Node* badge, int chapter, Point highlightPosition);

    std::vector<Badge> badges_;
    std::vector<Highlight> highlights_;
};
