/*
 * Builds a screen from a named layout and a back-home button, and slides it in each time it enters
 * a container. Questions asked by its parts are tied to the screen or popup found by climbing the
 * node tree, and leaving the stage withdraws the screen's own.
 */
#include "ui/screens/ContentView.h"

#include <utility>

#include "core/Events.h"
#include "engine/actions/Actions.h"
#include "ui/Build.h"
#include "ui/popup/NormalPopup.h"

namespace {
constexpr Point kBackHomePosition{-15, -24};
constexpr int kBackHomeZ = 10;
constexpr float kSlideSeconds = 0.3f;
}  // namespace

bool ContentView::init(const std::string& name) {
    viewName_ = name;
    layout_ = name.empty() ? make<VLUIView>() : VLUIView::load("template_cview_" + name + ".plist");
    addChild(layout_);
    // Only some screens have a back menu of their own.
    if (layout_->find<Menu>("backMenu")) layout_->addMenuHandler("backMenu", 0, {this, &ContentView::backHome});

    MenuItem* home = ui::imageItem("ui_circle_button_backhome", {this, &ContentView::backHome});
    home->setAnchorPoint(anchor::kBottomLeft);
    backHomeMenu_ =
        ui::add(this, ui::menu(ui::named(home, "backHome")), kBackHomePosition, anchor::kBottomLeft, kBackHomeZ);
    backHomeMenu_->setContentSize(home->getContentSize());

    setPosition(0, 0);
    setEnterAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, {0, 0})));
    return true;
}

void ContentView::setEnterAction(Action* action) {
    enterAction_ = action;
}

void ContentView::enter(Node* container) {
    removeFromParent();
    container->addChild(this);
    // A slide left over from an earlier entry would otherwise run alongside the new one.
    stopAllActions();
    setPosition(winSize().width, 0);
    runAction(enterAction_);
}

void ContentView::exit(ContentView* /*next*/) {
    removeFromParent();
}

void ContentView::backHome() {
    dispatch(events::kShowHome);
}

void ContentView::removeBackHomeMenu() {
    removeChild(backHomeMenu_);
}

void ContentView::ask(Popup* question) {
    questions_.ask(question);
}

void ContentView::askFrom(Node* asker, Popup* question) {
    if (!question) return;
    // The nearest owner wins. The question itself is passed over, and so is a popup that shares
    // its queue: there the question would wait for that very popup to close, and the closing would
    // withdraw it. The climb then goes on to the parent.
    for (Node* node = asker; node; node = node->getParent()) {
        if (auto* screen = dynamic_cast<ContentView*>(node)) return screen->ask(question);
        if (auto* popup = dynamic_cast<Popup*>(node);
            popup && popup != question && popup->queue() != question->queue()) {
            return popup->ask(question);
        }
    }
    question->present();
}

void ContentView::askFrom(Node* asker, const std::string& text, Handler onConfirmed) {
    NormalPopup* question = NormalPopup::create(text, true, true);
    // The handler is attached before the question can be shown.
    question->addConfirmHandler(std::move(onConfirmed));
    askFrom(asker, question);
}

void ContentView::onExit() {
    Layer::onExit();
    questions_.withdrawAll();
}
