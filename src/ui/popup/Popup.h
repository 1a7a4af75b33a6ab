#pragma once

#include "engine/scene/Layer.h"
#include "ui/Handler.h"
#include "ui/popup/Questions.h"

class PopupManager;
class VLUIView;

/// Base of everything modal. A popup is never added to a scene but pushed to a PopupManager. It scales in, takes every
/// touch, and after its first second closes on a tap.
class Popup : public Layer {
public:
    Popup();

    /// Pushes the popup to the queue that its kind belongs to.
    void present();
    /// Scales out, and then calls `showNextPopup`.
    virtual void close();
    /// Ends the popup at once: runs the close handler and lets the queue go on.
    virtual void showNextPopup();
    /// Takes the popup down at once, shown or still waiting, running neither the handlers of its buttons nor its close
    /// handler.
    void withdraw();
    /// Marks the popup closed and forgets its handlers without running them; its queue calls this as it withdraws it.
    virtual void retire();
    /// Shows a question that a part of this popup asks. It goes down, unanswered, when the popup starts closing or
    /// leaves the stage.
    void ask(Popup* question) { questions_.ask(question); }
    /// The queue that the popup has been pushed to, or else the one that its kind belongs to.
    PopupManager* queue() const { return manager_ ? manager_ : defaultQueue(); }
    /// Sets what runs once the popup has closed.
    void onClose(Handler handler) { closeHandler_ = std::move(handler); }
    /// Hands the popup its subject, before it is shown.
    virtual void setData([[maybe_unused]] Ref* subject) {}

    void setManager(PopupManager* manager) { manager_ = manager; }
    bool isEnabled() const { return enabled_; }
    bool isClosed() const { return closed_; }
    void enable() { enabled_ = true; }
    /// Lets a tap close the popup from now on.
    void setCanClose() { closable_ = true; }
    /// Kept for callers to read; touches follow the scene graph.
    PROPERTY(int, TouchPriority, touchPriority_, -1001);

    void onEnter() override;
    void onExit() override;
    void onTouchEnded(Touch* touch) override;

protected:
    static constexpr float kCloseSeconds = 0.4f;

    virtual PopupManager* defaultQueue() const;
    /// Places the popup so that a box of this size at its origin is in the middle of the window.
    void centreBox(Size box);

    /// The layout of a popup that has one.
    RefPtr<VLUIView> layout_;
    bool enabled_ = true;
    bool closable_ = false;

private:
    PopupManager* manager_ = nullptr;
    Handler closeHandler_;
    bool closed_ = false;
    Questions questions_;
};
