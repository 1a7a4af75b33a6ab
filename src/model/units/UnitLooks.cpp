/*
 * Puts together the avatars and portraits of heroes and soldiers from separate sprites. Both
 * portrait functions pass their values to one compose and differ only in the table of positions
 * they choose, so a change in compose reaches both kinds. Avatars are built in steps instead: the
 * caller makes the box, then has the level and the stars added to it.
 */
#include "model/units/UnitLooks.h"

#include "core/TextureUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/Looks.h"

namespace looks {
namespace {

/// Where the parts of a portrait go; the x of each is the same for heroes and soldiers.
struct PortraitLayout {
    Size size;
    Point pictureAnchor;
    Point picturePosition;
    float backgroundY;
    float barY;
    float raceY;
    float starY;
    float levelY;
    float buffY;
};

constexpr PortraitLayout kHeroLayout{.size = {160, 250},
                                     .pictureAnchor = anchor::kBottom,
                                     .picturePosition = {80, 0},
                                     .backgroundY = 8,
                                     .barY = 15,
                                     .raceY = 40,
                                     .starY = 40,
                                     .levelY = 43,
                                     .buffY = 45};
// A soldier's picture is placed by its centre and a hero's by its bottom edge, so a
// picturePosition has a meaning only together with its pictureAnchor.
constexpr PortraitLayout kSoldierLayout{.size = {160, 200},
                                        .pictureAnchor = anchor::kCenter,
                                        .picturePosition = {73, 110},
                                        .backgroundY = 0,
                                        .barY = 0,
                                        .raceY = 27,
                                        .starY = 30,
                                        .levelY = 28,
                                        .buffY = 32};

constexpr char kStarImage[] = "ui_detail_informaion_star.png";
constexpr Color kStarNumberColor{99, 59, 40};
/// No more fit across an avatar.
constexpr int kStarPlaces = 7;

Sprite* buffMark() {
    Sprite* mark = TextureUtils::getSprite("ui_detail_hero_buff.png");
    Sprite* swirl = TextureUtils::getSprite("ui_detail_hero_buff_rotate.png");
    // A quarter turn takes 0.2 seconds, so the swirl goes round once in 0.8 seconds and repeats
    // without end.
    swirl->runAction(act::repeatForever(act::rotateBy(0.2f, -90)));
    addCentered(mark, swirl, {13, 13});
    return mark;
}

// The z orders settle which part covers which: background 0, picture 2, level bar 10, then race,
// star and level at 11, the star's number at 12 and the buff mark at 100. The tags let other code
// find a single part on the finished card.
Sprite* compose(const Portrait& portrait, const PortraitLayout& layout) {
    Sprite* card = canvas(layout.size);
    // Two stars share a tier: 1 and 2 give 0, 3 and 4 give 1, and 5 gives 2. The tier picks both
    // the background and the level bar, so these change together.
    const int tier = (portrait.star - 1) / 2;

    if (portrait.withBackground) {
        addAnchored(card, TextureUtils::getSprite("ui_detail_informaion_hero_bg%d.png", tier), anchor::kBottom,
                    {77, layout.backgroundY}, 0, kPortraitBackground);
    }
    if (portrait.name) addCentered(card, portrait.name, {77, -5});
    // Only the name may be left null; the picture is used without a test, so the caller has to
    // supply it.
    addAnchored(card, portrait.picture, layout.pictureAnchor, layout.picturePosition, 2, kPortraitPicture);
    addAnchored(card, TextureUtils::getSprite("ui_detail_informaion_level_bar%d.png", tier), anchor::kBottom,
                {77, layout.barY}, 10, kPortraitLevelBar);
    // Races count from 1 and their images from 0, so race 1 takes the image numbered 0.
    addCentered(card, TextureUtils::getSprite("ui_detail_informaion_race%d.png", portrait.race - 1),
                {125, layout.raceY}, 11, kPortraitRace);
    addCentered(card, TextureUtils::getSprite(kStarImage), {30, layout.starY}, 11, kPortraitStar);
    addCentered(card, label(formatText("LV %d", portrait.level), 14), {77, layout.levelY}, 11, kPortraitLevel);
    addCentered(card, label(std::to_string(portrait.star), 12, kStarNumberColor), {30, layout.starY + 2}, 12,
                kPortraitStarNumber);
    if (portrait.withBuff) addCentered(card, buffMark(), {125, layout.buffY}, 100, kPortraitBuff);
    return card;
}

}  // namespace

Sprite* heroPicture(int mid, int star, const char* kind) {
    // Loading the sheet here, ahead of the lookup, spares each caller from doing it before asking
    // for a picture.
    loadSheet("hero_portrait.plist");
    return TextureUtils::getSprite("hero%d_l%d_%s.png", mid, artGrade(star), kind);
}

Sprite* heroBox(int mid, int star) {
    Sprite* face = heroPicture(mid, star, "avatar");
    // The frame goes by the star itself, while the face goes by its art grade: star 4 gets the box
    // "l4" around the picture "l3". The frame also sets the size of the canvas, and is added last
    // so that it lies over the edges of the face.
    Sprite* frame = TextureUtils::getSprite("ua_hero_box_l%d.png", star);
    Sprite* box = canvas(frame->getContentSize());
    addFromCorner(box, TextureUtils::getSprite("hero_avatar_bg.png"));
    addCentered(box, face, centerOf(box, {0, -2}));
    addFromCorner(box, frame);
    return box;
}

void addLevel(Sprite* avatar, int level, int tag) {
    addFromCorner(avatar, TextureUtils::getLevelText(level), {3, 0}, 0, tag);
}

void addStars(Sprite* avatar, int star) {
    // An avatar 70 wide gives a step of 10, so the icons start at x 7, 17, 27 and so on. The loop
    // ends after kStarPlaces icons, however high the star.
    const float step = avatar->getWidth() / kStarPlaces;
    for (int i = 0; i < star && i < kStarPlaces; ++i) {
        Sprite* icon = TextureUtils::getSprite(kStarImage);
        icon->setScale(0.3f);
        addAnchored(avatar, icon, anchor::kTopLeft, {7 + static_cast<float>(i) * step, avatar->getHeight() - 10});
    }
}

Sprite* heroPortrait(const Portrait& portrait) {
    return compose(portrait, kHeroLayout);
}

Sprite* soldierPortrait(const Portrait& portrait) {
    return compose(portrait, kSoldierLayout);
}

}  // namespace looks
