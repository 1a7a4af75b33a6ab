#pragma once

#include "core/EngineTypes.h"

/// The avatars and portraits that heroes and soldiers have in common.
namespace looks {

/// Tags of the parts of a portrait.
enum PortraitTag {
    kPortraitBackground = 1,
    kPortraitStarNumber = 5,
    kPortraitLevel = 6,
    kPortraitStar = 7,
    kPortraitRace = 8,
    kPortraitLevelBar = 9,
    kPortraitPicture = 10,
    kPortraitBuff = 65210,
};

/// Tag of the level on a hero's avatar.
inline constexpr int kAvatarLevel = 10;

/// Pictures exist for stars 1, 3 and 5; an even star uses the one below.
constexpr int artGrade(int star) {
    return (star + 1) / 2 * 2 - 1;
}

/// A hero's "avatar" or "portrait" picture, and the avatar in the box of its star.
Sprite* heroPicture(int mid, int star, const char* kind);
Sprite* heroBox(int mid, int star);
/// Put the level in the bottom left corner of an avatar, and a row of stars along its top.
void addLevel(Sprite* avatar, int level, int tag = -1);
void addStars(Sprite* avatar, int star);

/// What a portrait shows. The name is optional.
struct Portrait {
    int star = 0;
    int level = 0;
    int race = 0;
    Sprite* picture = nullptr;
    Label* name = nullptr;
    bool withBackground = false;
    bool withBuff = false;
};

Sprite* heroPortrait(const Portrait& portrait);
Sprite* soldierPortrait(const Portrait& portrait);

}  // namespace looks
