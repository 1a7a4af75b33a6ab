#include "ui/popup/PopupManager.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/popup/MaskLayer.h"
#include "ui/popup/Popup.h"

namespace {

template <class Queue, int kMaskZOrder, int kMaskTouchPriority>
Queue* sharedQueue() {
    // Never destroyed: what is left in it at exit must not outlive the singletons that popups use.
    static union Storage {
        Queue queue{kMaskZOrder, kMaskTouchPriority};
        ~Storage() {}
    } storage;
    return &storage.queue;
}

}  // namespace

PopupManager* PopupManager::getInstance() {
    return sharedQueue<PopupManager, 200, -1000>();
}

ContentPopupManager* ContentPopupManager::getInstance() {
    return sharedQueue<ContentPopupManager, 190, -990>();
}

MessageManager* MessageManager::getInstance() {
    return sharedQueue<MessageManager, 210, -1010>();
}

void PopupManager::push(Popup* popup, int index) {
    if (!popup) return;
    popup->setManager(this);
    const bool fits = index >= 0 && static_cast<size_t>(index) <= queue_.size();
    queue_.insert(queue_.begin() + (fits ? index : 0), popup);
    showNext();
}

void PopupManager::showNext() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || (current_ && current_->isEnabled() && mask_->getParent() == scene)) return;

    if (!mask_) {
        mask_ = MaskLayer::create();
        mask_->setTouchPriority(maskTouchPriority_);
    }
    mask_->removeAllChildren();
    current_ = takeNext();
    if (!current_) {
        mask_->removeFromParent();
        return;
    }
    // Entering the scene may push another popup, which must find this one current.
    const RefPtr<Popup> popup = current_;
    popup->enable();
    if (mask_->getParent() != scene) {
        mask_->setContentSize(winSize());
        scene->addChild(mask_, maskZOrder_);
    }
    mask_->addChild(popup);
}

// A popup that has been given a parent meanwhile is on show elsewhere, and is dropped.
RefPtr<Popup> PopupManager::takeNext() {
    while (!queue_.empty()) {
        RefPtr<Popup> popup = std::move(queue_.back());
        queue_.pop_back();
        if (!popup->getParent()) return popup;
    }
    return nullptr;
}

void PopupManager::clear() {
    queue_.clear();
    current_ = nullptr;
    if (const RefPtr<MaskLayer> mask = std::exchange(mask_, nullptr)) {
        mask->removeAllChildren();
        mask->removeFromParent();
    }
}

void PopupManager::withdraw(Popup* popup) {
    if (!popup) return;
    const RefPtr<Popup> keepAlive = popup;
    std::erase_if(queue_, [popup](const RefPtr<Popup>& waiting) { return waiting == popup; });
    // A button may have been pressed already: its handler waits on the closing, which goes with the popup.
    popup->stopAllActions();
    popup->retire();
    if (popup->getParent()) popup->removeFromParent();
    if (current_ == popup) showNext();
}
