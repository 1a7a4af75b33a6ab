/*
 * Runs a popup's life from its queue to its closing. `present` pushes it, `onEnter` scales it in
 * and starts the delay before taps count, and `close` scales it out into `showNextPopup`, which
 * hands control back to the queue.
 */
#include "ui/popup/Popup.h"

#include "engine/actions/Actions.h"
#include "ui/Build.h"
#include "ui/popup/PopupManager.h"

namespace {
constexpr float kOpenScale = 0.8f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kClosedScale = 0.6f;
constexpr float kSecondsUntilClosable = 1;
}  // namespace

Popup::Popup() {
    setTouchEnabled(true);
}

PopupManager* Popup::defaultQueue() const {
    return PopupManager::getInstance();
}

void Popup::present() {
    defaultQueue()->push(this);
}

void Popup::centreBox(Size box) {
    setPosition(ui::windowCentre() - box.center());
}

void Popup::onEnter() {
    Layer::onEnter();
    enabled_ = true;
    closable_ = false;
    setScale(kOpenScale);
    runAction(act::easeBackOut(act::scaleTo(kOpenSeconds, 1)));
    scheduleOnce(&Popup::setCanClose, kSecondsUntilClosable);
}

void Popup::onExit() {
    Layer::onExit();
    questions_.withdrawAll();
}

void Popup::onTouchEnded(Touch* /*touch*/) {
    if (closable_) close();
}

void Popup::close() {
    if (!enabled_) return;
    // A popup on its way out answers nothing more.
    questions_.withdrawAll();
    runAction(act::sequence(act::easeBackIn(act::scaleTo(kCloseSeconds, kClosedScale)),
                            act::call(this, &Popup::showNextPopup)));
}

void Popup::withdraw() {
    queue()->withdraw(this);
}

void Popup::retire() {
    closed_ = true;
    enabled_ = false;
    closeHandler_ = nullptr;
}

void Popup::showNextPopup() {
    // `showNext` empties the mask and replaces the current popup, which may drop the last
    // reference while this method still runs.
    const RefPtr<Popup> keepAlive = this;
    closed_ = true;
    // The queue leaves an enabled current popup in place, so this must be false before `showNext`.
    enabled_ = false;
    closeHandler_(this);
    queue()->showNext();
}
