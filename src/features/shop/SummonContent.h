#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Layer.h"
#include "features/shop/SummonRules.h"
#include "model/bag/Reward.h"
#include "ui/Handler.h"

class Reply;

/// The summon: a full-screen layer over the shop that closes a door, turns a key and opens the door on the drawn
/// heroes, soldiers, materials and souls, one large card or ten. It swallows every touch below it.
class SummonContent : public Layer {
public:
    static SummonContent* create();
    bool init();

    /// What runs after the layer has gone.
    void onLeave(Handler callback) { leaveCallback_ = std::move(callback); }

    void sparkSummon();
    void sparkSummonTen();
    void diamondSummon();
    void diamondSummonTen();
    /// The result buttons: the same currency again, or away. They do nothing while a summon runs.
    void summonOnceAgain();
    void summonAgainTen();
    void leave();

    /// While the tutorial explains a currency, only the single summon of that currency goes on.
    static bool isBarredByTutorial(SUMMON_MODE mode);
    SUMMON_MODE getMode() const { return mode_; }
    /// From the moment a summon is sent until its cards show or it fails.
    bool isSummoning() const { return summoning_; }

    void onEnter() override;
    void onExit() override;

private:
    /// Each piece is built when the layer enters the scene and released when it leaves.
    struct Pieces {
        RefPtr<Sprite> leftDoor;
        RefPtr<Sprite> rightDoor;
        RefPtr<Sprite> lock;
        RefPtr<Sprite> starNight;
        RefPtr<Sprite> sparkKeyInLock;
        RefPtr<Sprite> sparkKey;
        RefPtr<Sprite> diamondKeyInLock;
        RefPtr<Sprite> diamondKey;
        RefPtr<Sprite> lockLight;
        RefPtr<Sprite> roundLight;
        RefPtr<Sprite> explosion;
        RefPtr<Sprite> doorLight;
        RefPtr<Animation> sparkKeyTurn;
        RefPtr<Animation> diamondKeyTurn;
        RefPtr<Animation> lockLightFlash;
        RefPtr<Animation> roundLightGlow;
        RefPtr<Animation> explosionBurst;
    };

    void start(SUMMON_MODE mode);
    void summon();
    void onSummon(const Reply& reply);
    /// Makes the draws' pictures, and gives what the account receives.
    std::vector<Reward> readDraws(const SummonReply& answer);
    void fail();

    void initAnimations();
    void playSummonAnimation();
    /// Performs one step; false when the step waits for the reply and must be tried again.
    bool performStep(int step);
    void closeDoors();
    void insertKey();
    void turnKey();
    void lightLock();
    void shake();
    void openDoors();
    void clearLock();

    Layer* createResultLayer();
    void presentCard();
    void presentTenCards();
    void showDetail(Node* card);
    void startCardLight(Node* light);
    /// Takes the turning light of the card shown last away.
    void dropCardLight();

    void handleLackSpark();
    void handleLackDiamond();

    RefPtr<Layer> resultLayer_;
    RefPtr<Node> buttonRow_;
    /// Card i shows record i.
    std::vector<RefPtr<Node>> displays_;
    std::vector<RefPtr<Ref>> records_;
    Pieces pieces_;
    RefPtr<Sprite> cardLight_;
    int step_ = 0;
    Handler leaveCallback_;
    SUMMON_MODE mode_ = kSummonSparkOnce;
    bool summoning_ = false;
    bool replied_ = false;
    /// Seconds that step 5 has waited for the reply.
    float waited_ = 0;
    /// The serial of the summon sent last, the only one whose answer this screen takes.
    uint64_t sent_ = 0;
};
