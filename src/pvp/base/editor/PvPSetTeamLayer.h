#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class MCSprite;
class TeamSwitchBox;
class VLUIView;

/// Chooses which of the three teams defends the castle, showing what each adds to it. The editor sends the choice
/// when the layer closes.
class PvPSetTeamLayer : public Layer {
public:
    static PvPSetTeamLayer* create();
    bool init();

    void show(MCSprite* castle);

private:
    void onSwitch();
    void back();

    RefPtr<Layer> content_;
    RefPtr<VLUIView> attributes_;
    RefPtr<MCSprite> castle_;
    RefPtr<TeamSwitchBox> teamBox_;
};
