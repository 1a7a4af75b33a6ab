#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EngineTypes.h"

/// Small helpers that the whole game and its scripts share. The code is in core/util, one file to a topic.
class Utils {
public:
    // The server's clock, in seconds since the epoch.

    static void setSystemTime(int64_t serverTime);
    static int64_t getSystemTime();
    /// True from the local midnight of the server's today onwards, future days included.
    static bool isToday(int64_t time);
    /// How long ago a time was by the device's clock: within the hour, in hours or in days.
    static std::string roughHourStr(int64_t time);

    // Free text inside the protocol.

    /// Escapes the protocol's separators. A text with an illegal phrase is left alone and refused with a toast.
    static bool simpleCharEncode(std::string& text);
    /// Undoes the escapes and masks illegal phrases. Always true.
    static bool simpleCharDecode(std::string& text);

    // Texts.

    /// Replaces every occurrence, left to right.
    static void replace(std::string& text, std::string_view searched, std::string_view replacement);
    /// Empty pieces are kept, so an empty text gives one empty piece.
    static std::vector<std::string> splitStr(std::string_view text, std::string_view separator);
    static void splitStr(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
    /// Appends the comma-separated pieces inside the first "{...}"; false when there is no such plain pair.
    static bool splitStrWithForm(std::string_view text, std::vector<std::string>& pieces);
    /// From "{r,g,b}"; black for any other form.
    static Color Color3BFromString(std::string_view text);
    /// A leading decimal or "0x" number. One beyond the range of an int wraps.
    static int StrToInt(std::string_view text);
    /// Whether `StrToInt` reads the text's number as it stands, without wrapping.
    static bool isIntInRange(std::string_view text);
    static bool isEmailValid(const std::string& text);
    static std::string intToString(int value) { return std::to_string(value); }
    static std::string longToString(long value) { return std::to_string(value); }
    static std::string longlongToString(int64_t value) { return std::to_string(value); }
    static std::string getRandomUUID();

    // Arrays.

    static void removeStringFromArray(Array* array, const String* text);
    static void removeIntFromArray(Array* array, int value);
    static bool compareString(const String* first, const String* second);
    /// A new array of the same objects; empty for null.
    static Array* copyArray(const Array* array);
    static Array* cloneArray(const Array* array) { return copyArray(array); }
    /// `count` distinct elements in random order; the array itself when it has fewer, and null when either is empty.
    static Array* getRandomObjectsOfArray(Array* array, int count);
    /// Sorts the elements `first` to `last`, both included. Not stable.
    static void quickSortArray(Array* array, int first, int last, const std::function<bool(Ref*, Ref*)>& before);
    static Array* getPetTypes();

    // Nodes, animations and textures.

    static void lightCopyNode(RefPtr<Node>& holder, Node* node);
    /// The cached frames PREFIX0.png, PREFIX1.png and so on; null without the first.
    static Animation* createAnimation(const std::string& prefix, float delayPerFrame = 0.1f);
    /// These two fade the node and everything below it.
    static void spriteFadeIn(Node* node, float duration, float delay = 0);
    static void spriteFadeOut(Node* node, float duration, float delay = 0);
    /// A new sprite that shows `sprite` where `mask` is opaque.
    static Sprite* createSriteWithMask(Sprite* sprite, Sprite* mask);
    /// Drops an image, or a sheet with its frames, from the caches.
    static void cleanTexture(const std::string& file);
    /// Textures load on first use; scripts may still call this.
    static void loadTexture(const std::string& /*file*/) {}
    static bool isFileExist(const std::string& file);
    static bool isTextureFileExist(const std::string& file);
};
