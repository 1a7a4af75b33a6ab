#pragma once

#include <string>
#include <string_view>

#include "core/EngineTypes.h"
#include "core/Format.h"

/// The bitmap fonts of number labels.
enum NUMBER_TYPE : int {
    kNumberNormal = 0,
    kNumberDamage = 1,
    kNumberCritical = 2,
    kNumberHealing = 3,
    kNumberBlue = 4,
    kNumberVip = 5,
    kNumberChinese = 6,
};

/// Makes sprites and composed labels from image names, and switches nodes between shader effects.
class TextureUtils {
public:
    /// The name of the red square that stands in for a missing image.
    static constexpr char kMissingImageName[] = "missing-image";

    /// The sprite frame of that name, else the image file, else a red placeholder; never null.
    /// A name without arguments is never taken as a format.
    static Sprite* getSprite(const std::string& name);
    template <class First, class... More>
    static Sprite* getSprite(std::string_view pattern, const First& first, const More&... more) {
        return getSprite(formatText(pattern, first, more...));
    }
    static Sprite* createSprite(const std::string& name) { return getSprite(name); }
    /// A wide background made of its left half and that half's mirror image.
    static Sprite* getHalfSizeSprite(const std::string& name);
    /// Centres the sprite on the container. With `clip` the result is a new sprite cut to the container's shape;
    /// without, it is the container, with the sprite as its child.
    static Sprite* fitToContainer(Sprite* sprite, Sprite* container, bool clip = true, float unused = 0);
    static Sprite* getUIBorderSprite();
    static Sprite* getBattleBorderSprite();

    // Composed labels are anchored at their bottom left.

    /// `type` is a NUMBER_TYPE. The fonts draw a sign of their own in the colon's place.
    static AtlasLabel* getNumberLabel(int number, int type = kNumberNormal, bool colon = false);
    static Sprite* getLevelText(int level);
    static Sprite* getAmountText(int amount);
    /// Reads "owned/needed".
    static Sprite* getAmountPortion(int needed, int owned);
    static Sprite* getPureAmountText(int number);
    static Sprite* getPureAmountTextLB(int number) { return getPureAmountText(number); }
    static Sprite* getVipLabel(int level);

    static constexpr int kTabNormalTag = 0;
    static constexpr int kTabSelectedTag = 1;
    /// A tab. Its child kTabSelectedTag starts hidden; screens show it for the selected tab.
    static MenuItem* getMenuItemWithCaption(const std::string& caption, float fontSize = 13,
                                            Color color = color::kWhite);

    // Effects; each ignores a null node. One shader serves sprites and skeletons alike, so the last flag, which
    // scripts pass for skeletons, changes nothing.

    /// These three also reach the children that are sprites, recursively.
    static void enableGrayscale(Node* node, bool skeleton = false);
    static void disableGrayscale(Node* node, bool skeleton = false);
    static void red2Green(Node* node, bool skeleton = false);
    static void enableHighlight(Node* node, float amount = 0.2f, bool skeleton = false);
    static void enableLowlight(Node* node, float amount = 0.2f, float alphaFactor = 0.7f, bool skeleton = false);
};
