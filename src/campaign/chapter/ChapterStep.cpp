/*
 * Brackets a step's entry and exit with the screen's busy flag: beginShowing sets it and
 * finishShowing clears it, while beginHiding leaves it set, so whatever follows the hiding has to
 * clear it.
 */
#include "campaign/chapter/ChapterStep.h"

#include "campaign/DungeonContent.h"
#include "campaign/chapter/ChapterLayer.h"

bool ChapterStep::beginShowing() {
    if (screen_.layerBusy) return false;
    screen_.layerBusy = true;
    screen_.confirmBusy = false;
    screen_.clearLayers();
    screen_.getChapterLayer()->addChild(this);
    screen_.getChapterLayer()->slideBackIn();
    return true;
}

void ChapterStep::finishShowing() {
    screen_.layerBusy = false;
    screen_.getChapterLayer()->enableBack();
}

bool ChapterStep::beginHiding() {
    if (screen_.layerBusy) return false;
    screen_.layerBusy = true;
    screen_.getChapterLayer()->slideBackOut();
    return true;
}
