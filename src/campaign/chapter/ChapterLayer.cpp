/*
 * Keeps the layer that stands over the map: a picture that is replaced at each opening, and one
 * back button that the steps slide in and out. init makes the button, so it must run before any
 * slide, and showPicture must run before fadeAway, which uses the picture.
 */
#include "campaign/chapter/ChapterLayer.h"

#include "campaign/chapter/Slides.h"
#include "ui/Ui.h"

namespace {
constexpr float kBackY = 385;
constexpr Point kBackOutside{-120, kBackY};
constexpr int kBackZ = 10;
}  // namespace

Menu* ChapterLayer::createBackBtn(Handler handler) {
    MenuItem* item = ui::tagged(ui::imageItem("ui_general_back_button", std::move(handler)), 0);
    item->setAnchorPoint(anchor::kBottomLeft);
    ui::add(item, ui::sprite("ui_dungeon_back_button_bg.png"), {10, 0}, anchor::kBottomLeft, -1);
    return ui::at(ui::menu(item), {0, kBackY});
}

bool ChapterLayer::init(Handler onBack) {
    chapterBackMenu_ = ui::add(this, ui::named(createBackBtn(std::move(onBack)), "chapterBack"), kBackOutside, kBackZ);
    return true;
}

void ChapterLayer::showPicture(const std::string& unitType, int index) {
    // A unit opened while the last one fades out keeps the layer that the fade would take away.
    stopAllActions();
    removeChild(chapterBg_);
    // When no sprite comes back for the unit's own picture, the shared chapter picture is shown
    // instead.
    Sprite* picture = Sprite::create(formatText("%s_detail_bg_%d.jpg", unitType, index));
    chapterBg_ = ui::add(this, picture ? picture : ui::sprite("chapter_detail_bg_1.jpg"), {}, anchor::kBottomLeft, -1);
    chapterBg_->setOpacity(0);
    chapterBg_->runAction(act::fadeIn(slides::seconds("bg_fadein_speed")));
}

void ChapterLayer::fadeAway() {
    const float fade = slides::seconds("bg_fadeout_speed");
    chapterBg_->runAction(act::fadeOut(fade));
    // Leaving stops the back button, whose slide must end first: it is what resumes the map.
    runAction(act::sequence(act::delay(std::max(fade, slides::seconds("stage_out_speed"))), act::removeSelf()));
}

void ChapterLayer::slideBackIn() {
    // -120 + 80 + 30 leaves the menu at x = -10, and the -110 in slideBackOut returns it to -120.
    slides::from(chapterBackMenu_, kBackOutside, slides::stepIn({80, 0}, {30, 0}));
}

void ChapterLayer::slideBackOut(Handler then) {
    chapterBackMenu_->setEnabled(false);
    // Starts from where the menu is now, as a slide in may still be running; slides::from stops
    // that one.
    slides::from(chapterBackMenu_, chapterBackMenu_->getPosition(),
                 act::sequence(slides::stepOut({-110, 0}), act::call([then = std::move(then)] { then(); })));
}

void ChapterLayer::enableBack() {
    chapterBackMenu_->setEnabled(true);
}
