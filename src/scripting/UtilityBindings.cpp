/*
 * Registers Utils, TextureUtils and AudioUtils as Lua classes without a script base. Most entries
 * bind the C++ function as it is. Two functions of Utils are replaced by local versions under
 * their old script names, because sorting and node copying take arguments that a script cannot
 * supply in their C++ form.
 */
#include <tuple>

#include "core/AudioUtils.h"
#include "core/TextureUtils.h"
#include "core/Utils.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "engine/widgets/MenuItem.h"
#include "scripting/GameClass.h"

namespace {

/// A script's comparison does not reach native code, so integers sort by value, and after them strings by text.
void sortByValue(Array& array, int first, int last, const std::function<bool(Ref*, Ref*)>& /*empty*/) {
    // Builds a tuple that is compared from left to right: not an integer, then the number, then
    // the text. Integer 9 gives (false, 9, "") and the string "a" gives (true, 0, "a"), so "a",
    // 10, "10", 9 sorts to 9, 10, "10", "a". Strings compare as text, which puts "10" before "9".
    // A null entry, or an object of another type, gets the same key as an empty string.
    const auto key = [](const Ref* object) {
        const auto* number = dynamic_cast<const Integer*>(object);
        const auto* text = dynamic_cast<const String*>(object);
        // The tuple holds its own copy of the text, so the key does not depend on the String after
        // the lambda returns. The cost is a fresh copy for both sides of every comparison.
        return std::tuple(!number, number ? number->longValue() : 0, text ? text->text() : std::string());
    };
    // The range is passed on without a check against the array's size. Equal keys compare as false
    // both ways, as a strict ordering requires.
    Utils::quickSortArray(&array, first, last, [&key](Ref* a, Ref* b) { return key(a) < key(b); });
}

/// The holder is a copy of the script's variable, so both nodes keep the references that they had.
void lightCopyNode(RefPtr<Node> holder, Node* node) {
    // The holder is a local variable, so if the call points it at another node, that change ends
    // here and the script's variable still names the old one.
    Utils::lightCopyNode(holder, node);
}

}  // namespace

SCRIPT_CLASS(Utils) {
    BIND_PROPERTY(Utils, SystemTime);

    BIND(Utils, getPetTypes);
    BIND(Utils, getRandomObjectsOfArray);
    BIND(Utils, getRandomUUID);
    BIND(Utils, isEmailValid);
    BIND(Utils, isFileExist);
    BIND(Utils, isTextureFileExist);
    BIND(Utils, isToday);

    BIND(Utils, cleanTexture);
    BIND(Utils, cloneArray);
    BIND(Utils, Color3BFromString);
    BIND(Utils, compareString);
    BIND(Utils, copyArray);
    BIND(Utils, createAnimation, 0.1f);
    BIND(Utils, createSriteWithMask);
    BIND(Utils, intToString);
    bind.staticMethod("lightCopyNode", lightCopyNode);
    BIND(Utils, loadTexture);
    BIND(Utils, longlongToString);
    BIND(Utils, longToString);
    // Scripts see the name quickSortArray but reach sortByValue, so a comparison passed as the
    // fourth argument has no effect on the order.
    bind.staticMethod("quickSortArray", sortByValue);
    BIND(Utils, removeIntFromArray);
    BIND(Utils, removeStringFromArray);
    BIND(Utils, replace);
    BIND(Utils, roughHourStr);
    BIND(Utils, simpleCharDecode);
    BIND(Utils, simpleCharEncode);
    // The parameter list picks one overload of splitStr. Its last parameter is a non-const
    // reference, through which the function can hand back the pieces.
    BIND_OVERLOAD(Utils, splitStr, (std::string_view, std::string_view, std::vector<std::string>&));
    BIND(Utils, splitStrWithForm);
    BIND(Utils, spriteFadeIn, 0);
    BIND(Utils, spriteFadeOut, 0);
    BIND(Utils, StrToInt);
}

SCRIPT_CLASS(TextureUtils) {
    BIND(TextureUtils, getAmountPortion);
    BIND(TextureUtils, getAmountText);
    BIND(TextureUtils, getBattleBorderSprite);
    BIND(TextureUtils, getLevelText);
    BIND(TextureUtils, getMenuItemWithCaption, 13, color::kWhite);
    BIND(TextureUtils, getNumberLabel, false);
    BIND(TextureUtils, getPureAmountText);
    BIND(TextureUtils, getPureAmountTextLB);
    BIND(TextureUtils, getUIBorderSprite);
    BIND(TextureUtils, getVipLabel);

    BIND(TextureUtils, createSprite);
    BIND(TextureUtils, disableGrayscale, false);
    BIND(TextureUtils, enableGrayscale, false);
    BIND(TextureUtils, enableHighlight, 0.2f, false);
    // The values fill the last parameters in order, so 0.2f comes before 0.7f. Swapping them would
    // compile, since both are floats.
    BIND(TextureUtils, enableLowlight, 0.2f, 0.7f, false);
    BIND(TextureUtils, fitToContainer, true, 0);
    BIND(TextureUtils, red2Green, false);
}

SCRIPT_CLASS(AudioUtils) {
    BIND(AudioUtils, getBGMusicEnabled);
    BIND(AudioUtils, getSoundEffectEnabled);

    BIND(AudioUtils, clearPool);
    BIND(AudioUtils, enableBGMusic, 0);
    BIND(AudioUtils, enableSoundEffect);
    BIND(AudioUtils, end);
    BIND(AudioUtils, pauseSound);
    BIND(AudioUtils, playBattleBG);
    BIND(AudioUtils, playBossAttackEffect);
    BIND(AudioUtils, playBossSkillEffect);
    BIND(AudioUtils, playBossSuanNiSkillEffect);
    BIND(AudioUtils, playDropGainEffect);
    BIND(AudioUtils, playEffect);
    BIND(AudioUtils, playGemSkillEffect);
    BIND(AudioUtils, playHeroSkillEffect, 0);
    BIND(AudioUtils, playOutSceneBG);
    BIND(AudioUtils, playPvPBG);
    BIND(AudioUtils, playRemoveEffect);
    BIND(AudioUtils, playSoldierAttackEffect);
    BIND(AudioUtils, playTowerAttackEffect);
    BIND(AudioUtils, playUpgradeItem);
    BIND(AudioUtils, prepareBattleEffect);
    BIND(AudioUtils, prepareBG);
    BIND(AudioUtils, prepareHeroSkillEffect);
    BIND(AudioUtils, prepareMainEffect);
    BIND(AudioUtils, readUserConfigs);
    BIND(AudioUtils, resumeSound);
    BIND(AudioUtils, setBossStage);
    BIND(AudioUtils, stopAllEffects);
    BIND(AudioUtils, stopBG);
    BIND(AudioUtils, stopEffect);
}
