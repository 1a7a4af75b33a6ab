#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"
#include "ui/Handler.h"

class ClippedLayer;

/// Shows one of the player's teams; a swipe brings the next one that has a hero. It stores nothing: its owner asks
/// which team is shown. The box's position is the middle of its lower edge.
class TeamSwitchBox : public Layer {
public:
    /// Which team the box starts on.
    enum Mode { kCurrentTeam = 0, kDefenceTeam = 1 };

    static TeamSwitchBox* create(int mode);
    bool init(int mode);

    /// Chooses the team by the mode again, and shows it.
    void update();
    using Layer::update;
    /// The slot that is shown.
    int teamIndex() const { return teamIndex_; }
    /// Called when another team has slid into place, with the box or with the handler's data. The same member of the
    /// same target changes nothing, and a handler without data keeps the data given before.
    void setOnSwitchHandler(Handler handler) { onSwitch_.rebind(std::move(handler)); }

    Size getViewSize() const { return viewSize_; }
    void setViewSize(Size size);

    void onEnter() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

private:
    int startingTeam() const;
    /// Adds a view of the team at `teamIndex_`, which becomes the shown one.
    void updateTeam(float x);
    void switchTeam(int direction);
    void dropOutgoingView();

    int mode_ = kCurrentTeam;
    int teamIndex_ = 0;
    /// The teams with a hero, as counted when the box last chose its team.
    int teamsWithHero_ = 1;
    Size viewSize_;
    Point touchStart_;
    RefPtr<ClippedLayer> window_;
    RefPtr<Node> shownView_;
    /// There is one only while the views slide.
    RefPtr<Node> outgoingView_;
    RefPtr<Label> teamName_;
    RefPtr<Sprite> leftArrow_;
    RefPtr<Sprite> rightArrow_;
    Handler onSwitch_;
};
