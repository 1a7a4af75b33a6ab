/*
 * Builds the plates once in init(); showSpecialAnim() can then be called repeatedly to match them
 * to the player's level and restart the lights' animations. The two special chapters also pass
 * through addSchedule(), whose countdown callback switches their lights on and off between those
 * calls. Both paths ask isUnlocked(), so plate and lights follow the same level.
 */
#include "campaign/map/MapBadges.h"

#include "campaign/SpecialCountdown.h"
#include "model/Player.h"
#include "ui/Ui.h"

namespace {

constexpr Color kSpecialTitleColor{255, 223, 5};
constexpr Color kOtherTitleColor{255, 0, 255};
constexpr Color kWaitingColor{255, 15, 5};
constexpr Point kTitlePosition{56.5, 11.5};
/// The countdown hangs below the title.
constexpr Point kCountdownPosition{56.5, -6};

bool isUnlocked(int type) {
    return Player::getInstance()->getLevel() >= MapBadges::unlockLevel(type);
}

// One beat lasts 3.2 seconds: 0.2 to appear, 0.8 to grow, 0.2 to vanish at scale 4, then 2 unseen
// while the scale returns to 1 for the next repeat.
Action* pulse() {
    return act::sequence(act::spawn(act::fadeIn(0.2f), act::scaleTo(0.2f, 1.5f)), act::scaleTo(0.8f, 3.5f),
                         act::spawn(act::fadeOut(0.2f), act::scaleTo(0.2f, 4)), act::scaleTo(2, 1));
}

void restartForever(Node* node, Action* action) {
    // Without this a second call would add another endless action beside the first, and the 60
    // degree turns would run twice at once.
    node->stopAllActions();
    node->runAction(act::repeatForever(action));
}

}  // namespace

int MapBadges::unlockLevel(int type) {
    if (type == kDungeonDiamond) return configs()->getDiamondConfig("required_user_level");
    // Any type other than diamond or trial gets the special chapters' level.
    return configs()->getSystemConfig(type == kDungeonTrial ? "function_trial_level"
                                                            : "function_special_chapter_level");
}

bool MapBadges::init() {
    addSchedule(addBadge(kDungeonSpecial, "ui_limit_special_dungeon1", {99, 358}, 1111), 1, {95, 395});
    addSchedule(addBadge(kDungeonSpecial, "ui_limit_special_dungeon2", {277, 66}, 2222), 2, {287, 108});
    addBadge(kDungeonTrial, "ui_trial_dungeon", {460, 365}, 3333);
    addBadge(kDungeonDiamond, "ui_diamond_dungeon", {160, 70}, 4011);
    return true;
}

Node* MapBadges::addBadge(int type, const char* titleKey, Point position, int tag) {
    const bool special = type == kDungeonSpecial;
    Node* plate =
        ui::add(this, ui::sprite(special ? "ud_special_name_bg.png" : "ud_trial_name_bg.png"), position, 1, tag);
    ui::add(plate, ui::label(Configs::getText(titleKey), 10, special ? kSpecialTitleColor : kOtherTitleColor),
            kTitlePosition);
    badges_.push_back({type, plate});
    return plate;
}

void MapBadges::addSchedule(Node* badge, int chapter, Point highlightPosition) {
    // The lights are a child of this node, not of the plate, so hiding the plate leaves them; that
    // is why the callback below tests the level itself.
    Node* lights = ui::add(this, ui::hidden(ui::group()), highlightPosition);
    Node* rotating = ui::add(lights, ui::scaled(ui::sprite("ud_special_anim_rotate.png"), 2));
    rotating->setOpacity(175);
    highlights_.push_back({rotating, ui::add(lights, ui::sprite("ud_special_anim_scale.png"))});

    ui::add(badge, ui::sprite("ud_special_time_bg.png"), kCountdownPosition, -1);
    SpecialCountdown* countdown = ui::add(badge, make<SpecialCountdown>(chapter, kWaitingColor), kCountdownPosition);
    // An ended chapter keeps its lights as they were.
    countdown->onRefresh = [lights](SpecialTime::State state) {
        if (state != SpecialTime::kEnded)
            lights->setVisible(state == SpecialTime::kOpen && isUnlocked(kDungeonSpecial));
    };
}

void MapBadges::showSpecialAnim() {
    for (const Badge& badge : badges_) badge.plate->setVisible(isUnlocked(badge.type));
    for (const Highlight& highlight : highlights_) {
        restartForever(highlight.rotating, act::rotateBy(0.7f, 60));
        restartForever(highlight.pulsing, pulse());
    }
}
