#pragma once

#include "core/EngineTypes.h"
#include "ui/Handler.h"

class CastleModel;
class MCSprite;
class TowerModel;

/// How the hub, the opponent's base and the editor draw a base: the castle at the top, its 21 build places below it
/// and a tower on some of them. Each building is an MCSprite that holds its model and is not movable.
namespace base_drawing {

/// What a tap and a touch on a building call; both are given the sprite.
struct Handlers {
    Handler click;
    Handler touch;
};

inline constexpr int kCastleZ = 4;
inline constexpr int kGroundZ = 2;

/// The ground of a build place, at its place in the layer.
Sprite* addGround(Node* layer, int place, bool unlocked);
/// A tower's sprite of its portrait, which does not yet stand anywhere.
MCSprite* createTower(TowerModel* tower, bool withLevel);
/// Puts a tower's sprite on its place; a place outside the grid is ignored and gives false.
bool placeTower(Node* layer, MCSprite* sprite, int place);
/// A tower on the place that its model names, or null when it names none.
MCSprite* addTower(Node* layer, TowerModel* tower, const Handlers& handlers);
/// The castle's sprite of this picture, which does not yet stand anywhere.
MCSprite* createCastle(CastleModel* castle, Node* picture);
/// The grounds of all places, and the castle above them.
MCSprite* addCastle(Node* layer, CastleModel* castle, const Handlers& handlers);

}  // namespace base_drawing
