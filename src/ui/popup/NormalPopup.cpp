/*
 * Lays a short text and a button row in a box of fixed size, centred in the window and then
 * raised.
 */
#include "ui/popup/NormalPopup.h"

#include "tutorial/Guide.h"
#include "ui/Build.h"
#include "ui/text/TextArea.h"

namespace {
constexpr Size kBoxSize{276, 150};
constexpr Size kTextSize{226, 54};
constexpr Point kTextTop{138, 122};
constexpr float kRaise = 50;
}  // namespace

NormalPopup* NormalPopup::create(const std::string& text, bool hasConfirm, bool hasCancel) {
    return make<NormalPopup>(text, hasConfirm, hasCancel);
}

NormalPopup* NormalPopup::ask(const std::string& text, Handler onConfirmed) {
    NormalPopup* dialog = create(text, true, true);
    // The handler goes in before the dialog is pushed, because `present` may show it at once.
    dialog->addConfirmHandler(std::move(onConfirmed));
    dialog->present();
    return dialog;
}

bool NormalPopup::init(const std::string& text, bool hasConfirm, bool hasCancel) {
    ui::add(this, ui::panel(ui::Panel::kBox, kBoxSize), {0, 0}, anchor::kBottomLeft);
    ui::add(this, TextArea::create(kTextSize, 14, ui::kFont, color::kWhite, true), kTextTop, anchor::kTop)
        ->setString(text);
    centreBox(kBoxSize);
    // `centreBox` sets the whole position, so the raise must follow it: in a 320 × 480 window the
    // box lands at {22, 165}, then at {22, 215}.
    setPositionY(getPositionY() + kRaise);
    setAnchorPoint({0.5f, 0.2f});
    addButtonRow(kBoxSize.width, hasConfirm, hasCancel);
    return true;
}

void NormalPopup::onConfirm() {
    Dialog::onConfirm();
    if (guide::atFeatureStep(guide::FeatureGuide::kFriends, guide::friendsGuide::kResultClosed)) {
        guide::hideFeatureStep();
    }
}
