/*
 * Keeps two faces in one place and shows one of them, chosen by turned_ and by the dungeon type of
 * the shared screen. The button flips turned_, while the star bonus event makes refresh() read the
 * screen again, so the screen's type and chapter must be set before that event is sent.
 */
#include "campaign/stages/ChapterBand.h"

#include "campaign/DungeonContent.h"
#include "campaign/stages/StarChests.h"
#include "ui/Ui.h"

namespace {
constexpr Color kDescriptionColor{69, 243, 241};
}

ChapterBand::ChapterBand(const DungeonContent& screen) : screen_(screen) {
    Node* bottomTipBg = ui::add(this, ui::sprite("ui_dungeon_bottom_tip_bg.png"), {}, anchor::kTopRight);
    chapterInfoLabel_ = ui::label(Configs::getText("ui_dungeon_chapter_info"), 10, kDescriptionColor);
    chapterInfoLabel_->setDimensions({200, 68});
    ui::add(bottomTipBg, chapterInfoLabel_.get(), {130, 37});
    starChests_ = ui::add(bottomTipBg, make<StarChests>(), {0, 23});

    MenuItem* info = ui::imageItem("ui_dungeon_info_btn", [this] {
        turned_ = !turned_;
        showFace();
    });
    infoMenu_ = ui::add(bottomTipBg, ui::menu(ui::named(info, "chapterInfo")), {90, -13});
    listenAlways(events::kUpdateStarBonus, &ChapterBand::refresh);
}

ChapterBand::~ChapterBand() = default;

void ChapterBand::setDescription(const std::string& text) {
    chapterInfoLabel_->setString(text);
}

bool ChapterBand::hasChests() const {
    return screen_.dungeonType < kDungeonSpecial;
}

void ChapterBand::refresh() {
    // A chapter without chests leaves the description up, also for the chapter opened next.
    if (!hasChests()) turned_ = true;
    showFace();
    if (hasChests()) starChests_->showChapter(screen_.dungeonType, screen_.chapter);
}

void ChapterBand::showFace() {
    // The two faces are exact opposites, so showFace() leaves one of them up; a special chapter
    // also loses the button.
    const bool chestsShown = hasChests() && !turned_;
    starChests_->setVisible(chestsShown);
    chapterInfoLabel_->setVisible(!chestsShown);
    infoMenu_->setVisible(hasChests());
}
