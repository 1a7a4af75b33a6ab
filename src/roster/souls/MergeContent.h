#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class Soul;

/// The celebration of a merge: the grey portrait burns away, a flash, and the unit itself bounces in before a turning
/// halo. It swallows every touch until the player leaves it, and changes nothing.
class MergeContent : public Layer {
public:
    static MergeContent* create();
    bool init() { return true; }

    /// Before the layer enters the scene.
    void merge(Soul* soul);
    void leave();

    void onEnter() override;
    void onExit() override;

private:
    enum Tag { kLeaveTag = 1, kCardTag = 10, kFlashTag = 11 };

    void playMerge();
    void present();
    Node* createCard();

    RefPtr<Layer> result_;
    RefPtr<Soul> soul_;
    RefPtr<Sprite> background_;
    RefPtr<Sprite> halo_;
};
