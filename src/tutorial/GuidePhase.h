#pragma once

#include <functional>
#include <string>

#include "core/EngineTypes.h"
#include "tutorial/AutoDialogue.h"
#include "tutorial/Guide.h"
#include "tutorial/GuideMask.h"

/// Base of the tutorial's phases and of the feature guides: a dialogue with a step counter, a highlight mask and the
/// shared pointing hand. Two things move a guide on: the player's taps (`touchEnded`) and the guided actions that
/// screens report (`playStep`). Each guide writes its steps with the few moves below, so that it reads as its script:
/// enter a step, show its rows, cut a hole, point the hand, and wait for the next report.
class GuidePhase : public AutoDialogue {
public:
    static constexpr int kGuideZ = 1111;
    static constexpr int kMaskZ = 1110;
    static constexpr int kGuideTag = 910;

    /// Which reports a step takes: only the one after the current step, or any later one.
    enum class Gate { kPrevious, kBelow };

    ~GuidePhase() override;
    bool init();
    void onEnter() override;

    /// Prepares the screen, just before the manager puts the guide over it.
    virtual void preEnter() = 0;
    /// Removes what the current step shows.
    virtual void hideStep();
    /// Takes a GUIDE_STEP that a screen has reported; a report that the current step does not expect does nothing.
    void playStep(int reported);

    void touchEnded(float elapsed) override;
    /// What the mask calls for a touch that it has taken.
    void touchEndedHandler() { touchEnded(0); }
    /// Takes the dialogue's texts away and lifts the mask off its scene.
    void removeMask();

    /// Fades the guide out, then calls `showNextPhase`. The guides move on by themselves and never close so.
    virtual void close();
    /// Sets what `showNextPhase` calls, with `closeData`.
    template <class Target, class Member>
    void onClose(Target* target, Member member) {
        closeHandler_ = Handler(target, member);
    }
    /// Calls the close handler, when there is one.
    void showNextPhase();
    /// A subject handed over by a screen; a guide without a use for it ignores it.
    virtual void setData(Ref* /*subject*/) {}

    /// The one hand of the whole process, playing its animation. It is moved, never copied.
    static Sprite* getGuideClick();
    /// A hole that touches pass through, and the hand beside it.
    void click_rect(int x, int y, int w, int h, int dx, int dy);
    /// The first stage of the campaign's stage list.
    void click_firststage();
    /// The fight button of a stage's information.
    void click_fight();
    /// A hint bubble of a text, wrapped to a size.
    static Node* getTip(Size size, const std::string& text);

    /// The current step; negative while the guide waits between two.
    int step = 0;
    /// What a screen has handed over for a later step to act on.
    WeakPtr<Node> target;
    RefPtr<GuideMask> mask;
    /// What the close handler is given; none unless a guide sets it.
    RefPtr<Ref> closeData;

protected:
    explicit GuidePhase(Gate gate = Gate::kPrevious) : gate_(gate) {}

    /// Whether a report may act now. Reports of the extra step and of step 00 are always let through.
    virtual bool admits(int reported) const;
    /// Carries a report out.
    virtual void enterStep(int reported) = 0;
    /// A tap that the dialogue has accepted, at the current step.
    virtual void onTap() {}
    /// Whether leaving the current step clears the mask.
    virtual bool clearsMaskOnLeaving() const { return true; }

    // The moves that guides are written in. Positions are in the 320 × 480 design area.

    /// Enters a step: takes away what the last one showed and waits for a tap that the step allows.
    void enter(int number);
    /// The same without taking anything away, for a guide's first step.
    void begin(int number);
    /// The rows of a step of this guide; false when it has none.
    bool rowsOf(int number) { return showFirstDialogue(number); }
    /// The next row of the current step; false once they are over.
    bool nextRow() { return showNextDialogue(); }
    /// Accepts a tap and takes it at once: a step without rows of its own goes straight to its tap.
    void tapNow();
    /// The rows of a step; without any, the step's tap at once.
    void rowsOrTap(int number) {
        if (!rowsOf(number)) tapNow();
    }
    /// A see-through hole that lets touches reach the control beneath.
    void hole(float x, float y, float w, float h);
    /// A see-through window whose touches are still the guide's.
    void window(float x, float y, float w, float h);
    void windowEverywhere() { window(0, 0, 320, 480); }
    void hand(float x, float y);
    /// A hole and the hand beside it, the usual way to show the control to use next.
    void pointAt(float x, float y, float w, float h, float handX, float handY) {
        hole(x, y, w, h);
        hand(handX, handY);
    }
    /// The back button at the top left of the shop, the altar and the hero and soldier pages.
    void pointAtBack() { pointAt(7, 450, 36, 29, 30, 460); }
    /// The campaign button of the home page.
    void pointAtCampaignButton() { pointAt(0, 0, 60, 60, 30, 20); }
    /// The usual end of a lesson on the home page: dark again, with only the campaign button to tap.
    void leadToCampaign() {
        dim(0.6f);
        clearMask();
        pointAtCampaignButton();
    }
    void clearMask() { mask->clear(); }
    void dim(float opacity) { mask->setDimOpacity(opacity); }
    /// Takes the mask off for good, with its actions.
    void dropMask();
    /// Puts the mask and the guide on another scene.
    void moveTo(Node* scene);
    void moveToBattle();
    void moveHome();
    /// Leaves the battle for the home scene, taking the mask and the guide along.
    void toHomeScene();
    /// The same, and back to the home page from the campaign too.
    void leaveBattle();
    /// Runs a call after some seconds, unless the guide has gone by then.
    void later(float seconds, std::function<void()> call);
    /// Stores a phase number on the server, so that the next login goes on after it.
    static void checkpoint(guide::Phase phase);

    /// The mask's usual start: one hole, dark everywhere, faded in on a scene, then step 1.
    void openMask(Node* scene, float width, float height, Point position, bool shown = true);

private:
    void startFirstStep() { playStep(kStep1); }

    Gate gate_;
    Handler closeHandler_;
};
