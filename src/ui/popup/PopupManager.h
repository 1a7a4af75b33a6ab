#pragma once

#include <deque>

#include "core/EngineTypes.h"

class MaskLayer;
class Popup;

/// A queue that shows one popup at a time, over a dimming mask in the running scene. This one is for dialogs.
class PopupManager {
public:
    static PopupManager* getInstance();

    /// At index 0 the popup waits behind all others, and at the queue's length it is the next. Null is ignored.
    void push(Popup* popup, int index = 0);
    /// Takes down a popup that has closed or was left in another scene, and shows the next.
    void showNext();
    /// Null when none is shown.
    Popup* getCurPop() const { return current_; }
    /// Drops every popup without running its handlers.
    void clear();
    /// Takes one popup down at once, shown or still waiting, running neither the handlers of its buttons nor its close
    /// handler, and shows the next if it was on show.
    void withdraw(Popup* popup);

    /// The touch priority is only kept on the mask, for callers to read.
    PopupManager(int maskZOrder, int maskTouchPriority)
        : maskZOrder_(maskZOrder), maskTouchPriority_(maskTouchPriority) {}

private:
    RefPtr<Popup> takeNext();

    std::deque<RefPtr<Popup>> queue_;
    RefPtr<MaskLayer> mask_;
    RefPtr<Popup> current_;
    int maskZOrder_;
    int maskTouchPriority_;
};

/// The queue of framed popups. It lies under that of the dialogs, so that they can be raised from inside one.
class ContentPopupManager : public PopupManager {
public:
    static ContentPopupManager* getInstance();
    using PopupManager::PopupManager;
};

/// A queue that lies above the dialogs.
class MessageManager : public PopupManager {
public:
    static MessageManager* getInstance();
    using PopupManager::PopupManager;
};
