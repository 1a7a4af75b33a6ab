/*
 * Shows a unit's name and statistics above a row of buttons. The constructor lays out the buttons
 * once, for a simple or a full detail, and `build` fills in the values of the current unit.
 * `toggleLock` asks the server first and changes the unit's flag only when the reply has settled
 * the matter.
 */
#include "roster/detail/BasicPage.h"

#include "model/ListReplies.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "roster/UnitFacts.h"
#include "roster/detail/UnitDetail.h"
#include "ui/Ui.h"

namespace {

constexpr float kButtonY = 15;
constexpr Point kLinkCaptionPosition{43, 30};

struct Variant {
    const char* layout;
    const char* lockCommand;
    const char* lockCaption;
    float lockX;
    int lockZ;
};

constexpr Variant kHeroPage{"template_hero_basic_info.plist", commands::kLockHero, "lock_hero", 40, 101};
constexpr Variant kSoldierPage{"template_soldier_basic_info.plist", commands::kLockSoldier, "lock_soldier", 60, 300};

const Variant& variantOf(UnitKind kind) {
    return kind.pick(kHeroPage, kSoldierPage);
}

}  // namespace

BasicPage::BasicPage(UnitDetail& screen, const std::vector<Link>& links) : DetailPage(screen) {
    const Variant& variant = variantOf(kind());
    lowerPanel_ = view_ = VLUIView::load(variant.layout);
    view_->setNode("bg", ui::shade({320, 68}));
    // A simple detail returns before the lock button is made, so `lockButton_` stays null and
    // `build` has to test it.
    if (screen.isSimple()) {
        addButton("ui_ok", {160, kButtonY}, {&screen, &UnitDetail::back});
        return;
    }
    addLinks(links);
    lockButton_ = addButton(variant.lockCaption, {variant.lockX, kButtonY}, {this, &BasicPage::toggleLock});
    lockButton_->setLocalZOrder(variant.lockZ);
}

void BasicPage::addLinks(const std::vector<Link>& links) {
    Menu* menu = ui::add(buttons_, ui::menu());
    for (const Link& link : links) {
        MenuItem* item = ui::menuItem("ui_general_button_blue0.png", "ui_general_button_blue1.png", link.handler);
        ui::add(item, ui::label(Configs::getText(link.captionKey), 12), kLinkCaptionPosition);
        ui::add(menu, item, {link.x, kButtonY});
    }
}

void BasicPage::build() {
    unit_facts::showName(view_, "nameText", formatText("%s LV%d", unit()->getName(), unit()->getLevel()), unit());
    unit_facts::showStats(view_, unit());
    if (lockButton_) showLock();
}

void BasicPage::showLock() {
    // The caption names what a tap will do, not the present state: a locked unit shows "unlock".
    lockButton_->setOption(Configs::getText(unit()->getLocked() ? "unlock" : variantOf(kind()).lockCaption));
}

void BasicPage::toggleLock() {
    const char* command = variantOf(kind()).lockCommand;
    // The reply acts on this unit even if the screen has moved on to another one, and the
    // reference keeps it alive until then.
    const RefPtr<UnitModel> subject = unit();
    const bool locking = !subject->getLocked();
    // The button stays disabled until the reply, so a second tap cannot send a request based on
    // the old flag.
    lockButton_->disable();
    onReply(command, this, [=, this](const Reply& reply) {
        stopReplies(command, this);
        // No refusal is told apart: any failure leaves the flag unknown.
        if (!outcome::settleUnknown(reply.code(1), {}, kind().stake())) account::lockUnit(subject.get(), locking);
        // Success and failure both end here, and the caption is read again from the unit now on
        // show.
        lockButton_->enable();
        showLock();
    });
    // The last argument is the wanted state: an unlocked unit sends 1, a locked one 0.
    sendCommand(command, subject->getId(), locking ? 1 : 0);
}
