#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class MCSprite;
class PageViewItem;
class Reply;

/// Lays the strip of gems over the editor's panel, to choose the gem of a gem tower.
class PvPSetGemLayer : public Layer {
public:
    static PvPSetGemLayer* create();
    bool init();

    void show(MCSprite* tower);

    void onExit() override;

private:
    void showSetGemPopup(PageViewItem* card);
    void setGem(Event* event);
    void onSetGem(const Reply& reply);
    void back();

    RefPtr<Layer> listLayer_;
    int pendingGem_ = 0;
    RefPtr<MCSprite> tower_;
};
