#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class PageView;
class Reply;
class VLUIView;

/// One arena list over the hub: the honour ranking (RANK_TYPE 1), the ladder opponents (2) or the loot opponents (3).
/// It asks for its list every second until the list comes, and starts the attacks that its cells ask for, or offers to
/// buy off the cool-down that stands in the way.
class PvPRankLayer : public Layer {
public:
    static PvPRankLayer* create(int rankType);
    bool init(int rankType);

    void onEnter() override;
    void onExit() override;

private:
    void writeHeader();
    void writeFightLimit();
    void show(float dt);
    void onRankLoaded(Event* event);
    void showPage();
    void updateTimer(float dt);
    int64_t cooldownLeft() const;

    void fight(Event* event);
    void resetPvPCD();
    void reset();
    void onresetPvPCD(const Reply& reply);
    void back();

    RefPtr<VLUIView> view_;
    RefPtr<Layer> content_;
    RefPtr<Array> list_;
    RefPtr<PageView> listView_;
    WeakPtr<Listener> listListener_;
    WeakPtr<Listener> fightListener_;
    int rankType_ = 1;
    std::string targetUid_;
};
