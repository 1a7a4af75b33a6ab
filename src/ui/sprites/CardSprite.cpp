/*
 * Holds a face and a back as tagged children and prepares one action for each, both lasting the
 * whole duration. `openCard` starts them together: the back turns and hides in the first half,
 * while the face waits, then appears and turns in the second.
 */
#include "ui/sprites/CardSprite.h"

#include "engine/actions/Actions.h"
#include "ui/Build.h"

CardSprite* CardSprite::create(const std::string& faceFile, const std::string& backFile, float duration) {
    return create(ui::sprite(faceFile), ui::sprite(backFile), duration);
}

CardSprite* CardSprite::create(Node* face, Node* back, float duration) {
    return createCycle(face, back, duration, 1);
}

CardSprite* CardSprite::createCycle(Node* face, Node* back, float duration, int turns) {
    return make<CardSprite>(face, back, duration, turns);
}

bool CardSprite::init(Node* face, Node* back, float duration, int turns) {
    ui::add(this, ui::tagged(ui::hidden(face), kFaceTag));
    ui::add(this, ui::tagged(back, kBackTag));
    // The back turns until it is edge on, and the face takes over from there.
    const float half = duration / 2;
    // One turn gives 90 degrees: the back goes from 0 to 90 and the face from 270 to 360, where it
    // lies flat. Two turns give 450.
    const auto degrees = static_cast<float>(turns * 360 - 270);
    backAction_ = act::sequence(act::cardFlip(half, 0, degrees), act::hide(), act::delay(half));
    faceAction_ = act::sequence(act::delay(half), act::show(), act::cardFlip(half, 270, degrees));
    return true;
}

void CardSprite::openCard() {
    if (Node* face = getChildByTag(kFaceTag)) face->runAction(faceAction_);
    if (Node* back = getChildByTag(kBackTag)) back->runAction(backAction_);
}
