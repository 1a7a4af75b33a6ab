#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class PageViewItem;

/// The popup that lists the game servers. It announces the chosen row, or nothing for a tap beside the list.
class ServerLayer : public Layer {
public:
    static ServerLayer* create() { return make<ServerLayer>(); }
    bool init();

    void setServers(Array* servers);
    void onTouchEnded(Touch* touch) override;

private:
    void selectServer(PageViewItem* cell);

    RefPtr<Array> servers_;
    RefPtr<Node> list_;
};
