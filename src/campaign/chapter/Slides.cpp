/*
 * Builds relative moves timed by a property list. Because they are offsets, a node ends in the
 * right place only if it starts from the right one, which is why from sets the position first.
 */
#include "campaign/chapter/Slides.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/values/Dictionary.h"

namespace slides {

float seconds(const char* key) {
    const Dictionary* speedDict = Dictionary::createFromFile("dungeoncontent_dict.plist");
    // Without a dictionary the duration is 0, so callers need no check of their own.
    return speedDict ? speedDict->number(key) : 0;
}

Action* arrive(float duration, Point first, Point second) {
    // With 0.3 seconds, the first offset takes 0.2 and the second 0.1.
    return act::sequence(act::moveBy(duration * 2 / 3, first), act::easeBackOut(act::moveBy(duration / 3, second)));
}

Action* stepIn(Point first, Point second) {
    return act::sequence(act::delay(seconds("stage_in_sec")), arrive(seconds("stage_in_speed"), first, second));
}

Action* stepOut(Point offset) {
    return act::easeBackIn(act::moveBy(seconds("stage_out_speed"), offset));
}

void from(Node* node, Point start, Action* action) {
    node->stopAllActions();
    node->setPosition(start);
    node->runAction(action);
}

Action* bob() {
    constexpr float kSeconds = 0.2f;
    constexpr Point kRise{0, 10};
    return act::repeatForever(
        act::sequence(act::easeSineIn(act::moveBy(kSeconds, kRise)), act::easeSineOut(act::moveBy(kSeconds, -kRise))));
}

}  // namespace slides
