#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class CastleModel;
class MCSprite;
class Reply;
struct Defender;

/// A read-only look at another player's base: the castle and towers, the defence team and what a raid would take.
/// Opened from a loot cell, it also offers the raid.
class PvPShowInfoLayer : public Layer {
public:
    /// The gains that follow the defender in the reply: honour, gold, a field nobody reads, wood and stone.
    static constexpr int kGainFields = 5;

    static PvPShowInfoLayer* create(int lootFlag);
    bool init(int lootFlag);

    /// Draws what the reply describes; the caller has read the defender out of it.
    void show(const Reply& reply, const Defender& defender);

    void onEnter() override;
    bool onTouchBegan(Touch* touch) override;

private:
    void addCastle(CastleModel* castle);
    void showDefenders(const Defender& defender);
    void showGains(const Reply& reply, int firstField);
    void showName(const std::string& nickname);
    void onTowerClicked(MCSprite* sprite);
    void onTowerTouched();
    void back();
    void fight();

    int uid_ = 0;
    int lootFlag_ = 0;
    RefPtr<Layer> panelLayer_;
    RefPtr<Layer> baseLayer_;
    RefPtr<Layer> topLayer_;
    WeakPtr<MCSprite> castle_;
};
