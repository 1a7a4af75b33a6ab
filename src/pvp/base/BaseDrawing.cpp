/*
 * Turns the models of a base into sprites and puts them on a layer at the positions that base_grid
 * gives. The create functions only make a sprite, and the add functions also attach the handlers
 * and place it, so a caller can make a tower first and place it later.
 */
#include "pvp/base/BaseDrawing.h"

#include "engine/values/Array.h"
#include "model/pvp/CastleModel.h"
#include "pvp/base/BaseGrid.h"
#include "ui/Ui.h"
#include "ui/sprites/MCSprite.h"

namespace base_drawing {
namespace {
// Both rectangles are centred on x 0: -20 with a width of 40 ends at 20, and -125 with 250 ends at
// 125.
constexpr Rect kTowerClickRect{-20, 0, 40, 40};
constexpr Rect kCastleClickRect{-125, -25, 250, 80};
}  // namespace

Sprite* addGround(Node* layer, int place, bool unlocked) {
    Sprite* ground = ui::sprite(unlocked ? "uc_ground.png" : "uc_ground_locked.png");
    return ui::add(layer, ground, base_grid::groundPosition(place), kGroundZ);
}

MCSprite* createTower(TowerModel* tower, bool withLevel) {
    return MCSprite::create(tower->getPortrait(withLevel), kTowerClickRect, tower);
}

bool placeTower(Node* layer, MCSprite* sprite, int place) {
    if (!base_grid::isPlace(place)) return false;
    // Build places get z orders from 35 for place 0 down to 15 for place 20, all above the
    // castle's 4 and the grounds' 2.
    ui::add(layer, sprite, base_grid::towerPosition(place), base_grid::zOrder(place));
    return true;
}

MCSprite* addTower(Node* layer, TowerModel* tower, const Handlers& handlers) {
    MCSprite* sprite = createTower(tower, true);
    sprite->setMovable(false);
    sprite->setClickHandler(handlers.click);
    sprite->setTouchHandler(handlers.touch);
    // When the place is outside the grid the sprite has been made but is on no layer, and null
    // tells the caller so.
    return placeTower(layer, sprite, tower->getPos()) ? sprite : nullptr;
}

MCSprite* createCastle(CastleModel* castle, Node* picture) {
    MCSprite* sprite = MCSprite::create(picture, kCastleClickRect, castle);
    sprite->setMovable(false);
    return sprite;
}

MCSprite* addCastle(Node* layer, CastleModel* castle, const Handlers& handlers) {
    const Array* places = castle->getBuildablePlaces();
    for (int place = 0; place < base_grid::kPlaces; ++place) addGround(layer, place, places->integer(place) == 1);
    MCSprite* sprite = createCastle(castle, castle->getPortrait(true));
    sprite->setClickHandler(handlers.click);
    sprite->setTouchHandler(handlers.touch);
    return ui::add(layer, sprite, base_grid::castlePosition(), kCastleZ);
}

}  // namespace base_drawing
