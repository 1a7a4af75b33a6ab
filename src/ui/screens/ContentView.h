#pragma once

#include <string>

#include "core/GameTypes.h"
#include "engine/scene/Layer.h"
#include "ui/Handler.h"
#include "ui/layout/VLUIView.h"
#include "ui/popup/Questions.h"

class Popup;

/// Base of the home scene's full-screen contents: a layout, a back-home button and a slide in from the right.
class ContentView : public Layer {
public:
    /// Loads "template_cview_NAME.plist", unless the name is empty. A missing layout is not a failure.
    bool init(const std::string& name);

    /// Moves the screen into the container and slides it in.
    virtual void enter(Node* container);
    virtual void exit(ContentView* next);
    /// Drops what the screen has cached.
    virtual void clear() {}
    /// Asks the home scene to return to its home page.
    virtual void backHome();
    void remove() { removeFromParent(); }
    /// Takes down, unanswered, the questions that the screen still has open.
    void onExit() override;
    /// Shows a question that a part of a screen or of a popup asks, as that screen's or popup's own, so that it goes
    /// down unanswered with it. A popup does not own a question of its own queue, which could only show once it has
    /// gone; outside any screen or popup the question is simply shown.
    static void askFrom(Node* asker, Popup* question);
    /// The same for the common yes-or-no question.
    static void askFrom(Node* asker, const std::string& text, Handler onConfirmed);

    void setEnterAction(Action* action);
    const std::string& getContentViewName() const { return viewName_; }
    /// Never null after `init`: without a layout it is an empty view.
    VLUIView* layout() const { return layout_; }
    /// Set by the home scene.
    PROPERTY(CVIEW, ViewId, viewId_);

protected:
    /// For screens that bring their own way back.
    void removeBackHomeMenu();
    /// Shows a question of this screen. It lasts no longer than the screen's stay on the stage: an answer that came
    /// after the screen had left would act on a screen that has been emptied.
    void ask(Popup* question);

    RefPtr<VLUIView> layout_;
    RefPtr<Menu> backHomeMenu_;

private:
    std::string viewName_;
    RefPtr<Action> enterAction_;
    Questions questions_;
};
