/*
 * Supplies what the pages of a detail screen share: the node for their buttons, the tray, one-shot
 * effect sprites and a wait for the bag's materials. A page asks the screen for its unit and kind
 * on each call instead of keeping them, so it follows the screen when another unit is chosen. The
 * subscription to the loading event is the one thing tied to a single showing: withMaterials sets
 * it and leave drops it.
 */
#include "roster/detail/DetailPage.h"

#include "campaign/drops/ResourceDropGuidePopup.h"
#include "core/TextConfigs.h"
#include "core/Utils.h"
#include "model/Looks.h"
#include "model/bag/ItemManager.h"
#include "roster/detail/UnitDetail.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/ContentView.h"
#include "ui/sprites/SpriteWithTip.h"

PageView* DetailPage::createStrip(Array* cells) {
    PageView* strip = PageView::createRow({320, 70}, {60, 70});
    strip->setWithAnimation(false);
    strip->showAll(cells);
    return strip;
}

DetailPage::DetailPage(UnitDetail& screen) : screen_(screen), buttons_(Node::create()) {}

void DetailPage::leave() {
    // A load that ends after the page has gone must not run the waiting function, so an override
    // of leave has to call this one too.
    itemsLoaded_.reset();
}

UnitModel* DetailPage::unit() const {
    return screen_.getUnit();
}

UnitKind DetailPage::kind() const {
    return screen_.getKind();
}

FixedButton* DetailPage::addButton(const char* captionKey, Point position, Handler handler) {
    return ui::add(buttons_, FixedButton::createSmall(Configs::getText(captionKey), std::move(handler)), position);
}

Node* DetailPage::createTray() {
    Node* tray = Node::create();
    ui::add(tray, ui::shade({320, 65}), {0, 40});
    addDivider(tray);
    return tray;
}

void DetailPage::addDivider(Node* parent) {
    ui::add(parent, ui::halfSprite("ui_general_stone_line-h.png"), {160, 115}, anchor::kTop);
}

// The item manager reports a failed load; the page then stays without its materials until it is shown again.
void DetailPage::withMaterials(std::function<void()> function) {
    itemsLoaded_.reset();
    ItemManager* bag = ItemManager::getInstance();
    if (bag->getItems(kItemMaterial)) return function();
    itemsLoaded_ = subscribe(events::kItemsLoaded, [this, bag, function = std::move(function)] {
        // The event alone does not prove that the materials are there, so they are asked for
        // again. The nested call then takes the immediate path. It gets its own copy of the
        // function, which outlives this closure when the subscription is reset.
        if (bag->getItems(kItemMaterial)) withMaterials(function);
    });
    // Comes after subscribing, so that even an immediate answer is heard.
    bag->loadItems(kItemMaterial);
}

SpriteWithTip* DetailPage::withDropGuide(Node* picture, int mid) {
    SpriteWithTip* material = SpriteWithTip::create(picture, TextConfigs::getResourceSource(mid), {160, 36});
    // The callback is a member of the sprite it captures, so a plain pointer is enough and no
    // reference cycle arises.
    material->clickCallback = [material, mid] { ContentView::askFrom(material, ResourceDropGuidePopup::create(mid)); };
    return material;
}

Sprite* DetailPage::createEffect(const std::string& sheet, const std::string& animation, float frameSeconds,
                                 Action* before, Action* after) {
    looks::loadSheet(sheet);
    Sprite* effect = Sprite::create();
    Action* frames = act::animate(Utils::createAnimation(animation, frameSeconds));
    effect->runAction(act::sequence(before, frames, after, act::removeSelf()));
    return effect;
}
