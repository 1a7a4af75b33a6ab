/*
 * Turns a material's drop text into stages and shows each as a row with a caption, the stage's
 * name and either a button or a locked notice. The button switches the home screen to the
 * campaign, selects the stage there and closes the popup that holds the row.
 */
#include "campaign/drops/ResourceDropItem.h"

#include "campaign/DungeonContent.h"
#include "core/Record.h"
#include "core/TextConfigs.h"
#include "core/Utils.h"
#include "model/bag/Reward.h"
#include "ui/Ui.h"
#include "ui/screens/HomeScene.h"

namespace {

// The positions of the fields in a place's text; `kFieldCount` comes last and so equals their
// number, 4.
enum PlaceField { kType, kChapter, kStage, kDropRate, kFieldCount };

constexpr Color kLockedColor{255, 0, 0};

}  // namespace

std::vector<StageId> ResourceDropItem::parsePlaces(std::string_view drops) {
    std::vector<StageId> places;
    for (const std::string& text : Reward::splitList(drops)) {
        // All four fields must be there, though the drop rate isn't read.
        if (Utils::splitStr(text, ",").size() < kFieldCount) continue;
        const Record place(text);
        // The text counts types from 0 and the code from 1: the fields 0,3,5,20 become type 1,
        // chapter 3, stage 5.
        places.push_back({place.integer(kType) + 1, place.integer(kChapter), place.integer(kStage)});
    }
    return places;
}

ResourceDropItem* ResourceDropItem::create(StageId place) {
    return make<ResourceDropItem>(place);
}

bool ResourceDropItem::init(StageId place) {
    place_ = place;
    return true;
}

void ResourceDropItem::show() {
    // Emptied first, so that showing the row again doesn't stack a second view on it.
    removeAllChildren();
    VLUIView* view = ui::add(this, VLUIView::load("template_resource_drop_item.plist"));
    const std::string caption =
        Configs::getText(place_.type == kDungeonNormal ? "ui_dungeon_normal" : "ui_dungeon_elite");
    view->setText("info", formatText("%s%d-%d", caption, place_.chapter, place_.stage));
    view->setText("name", stageName());
    view->setNode("confirmBtn", createWayThere());
}

// An elite stage bears the name of the normal stage that it repeats.
std::string ResourceDropItem::stageName() const {
    const int number = place_.type == kDungeonNormal ? place_.stage : stages::row(place_)->integer("normal");
    return TextConfigs::getDungeonStageName(place_.type, place_.chapter, number);
}

Node* ResourceDropItem::createWayThere() {
    // Only normal and elite stages are checked against the player's progress; a place of another
    // type gets the button at once.
    const bool hasProgress = place_.type == kDungeonNormal || place_.type == kDungeonElite;
    if (hasProgress && place_.place() > DungeonContent::getUnlocked(place_.type)) {
        return ui::label(Configs::getText("ui_stage_locked"), 12, kLockedColor);
    }
    return FixedButton::createSmall(Configs::getText("ui_goto"), {this, &ResourceDropItem::gotoStage});
}

// The roster screen that asked for the guide takes it down as the campaign replaces it, and the popup that waited
// behind the guide becomes the current one: only the guide itself is closed here.
void ResourceDropItem::gotoStage() {
    // Switching the content can take down the popup and this row with it. The two references keep
    // both alive until the method ends.
    const RefPtr<ResourceDropItem> keepAlive(this);
    // Looked up before the switch, while the row still hangs under its popup; `ownGuide` climbs
    // the parents and would find nothing from a detached row.
    const RefPtr<Popup> guide = ownGuide();
    HomeScene* home = HomeScene::get();
    home->pushContent(kViewDungeon);
    if (auto* campaign = dynamic_cast<DungeonContent*>(home->getCurrentContent())) {
        campaign->preSelect(place_.type, place_.chapter, place_.stage);
    }
    // The switch may have closed the guide already, and it must not be closed twice.
    if (guide && !guide->isClosed()) guide->close();
}

Popup* ResourceDropItem::ownGuide() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* popup = dynamic_cast<Popup*>(node)) return popup;
    }
    return nullptr;
}
