#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class CastleModel;
class MCSprite;
struct Defender;
struct DefenderBaseReply;

/// A read-only look at another player's base: the castle and towers, the defence team and what a raid would take.
/// Opened from a loot cell, it also offers the raid.
class PvPShowInfoLayer : public Layer {
public:
    static PvPShowInfoLayer* create(int lootFlag);
    bool init(int lootFlag);

    /// Draws the defender's base and team, and what a battle won would take. The caller has checked the reply.
    void show(const DefenderBaseReply& base);

    void onEnter() override;
    bool onTouchBegan(Touch* touch) override;

private:
    void addCastle(CastleModel* castle);
    void showDefenders(const Defender& defender);
    void showGains(const DefenderBaseReply& base);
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
