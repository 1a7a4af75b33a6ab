/*
 * Gives scripts the engine's Dictionary, Integer, Array and String under the method names they
 * use. Where a C++ method has the same meaning it is bound directly; elsewhere a small function
 * adapts the arguments, the result or the ownership. Two converters prepare what comes from Lua:
 * Index for positions and Key for dictionary keys. register_all_containers() is the entry point
 * and registers the four classes in kEngineModule.
 */
#include <algorithm>

#include "engine/base/Random.h"
#include "engine/lua/Loader.h"
#include "engine/lua/module/EngineModule.h"
#include "engine/services/Files.h"
#include "engine/values/PropertyList.h"
#include "scripting/GameClass.h"
#include "scripting/GameModule.h"

using engine::Key;

namespace {

/// An array index. It saturates, so that a huge index cannot wrap round to a good one.
struct Index {
    // A plain cast would turn 4294967296 into 0, the first element; here it becomes INT32_MAX.
    // Every negative number becomes -1.
    operator int() const { return static_cast<int>(std::clamp<int64_t>(value, -1, INT32_MAX)); }

    int64_t value;
};

}  // namespace

// Reading starts from the 64-bit value, so nothing is cut off before Index clamps it. accepts
// hides the inherited one and takes numbers only.
template <>
struct engine::lua::Convert<Index> : Convert<int64_t> {
    static constexpr auto accepts = detail::isNumber;
    static Index read(lua_State* L, int index) { return {toInteger(L, index)}; }
};

/// A number, or a text that reads as one, is an integer key.
template <>
struct engine::lua::Convert<Key> {
    static bool accepts(lua_State* L, int index) { return Convert<std::string>::accepts(L, index); }
    static Key read(lua_State* L, int index) {
        // lua_isnumber is also true for a string that converts to a number, so this test must come
        // first: "12" and 12 name the same entry, while "a12" stays a text.
        if (lua_isnumber(L, index)) return toInteger(L, index);
        return Convert<std::string>::read(L, index);
    }
};

namespace {

// A path that isScriptPath refuses gives null, and the file is not opened.
template <class Container>
Container* readFile(std::string_view file) {
    return lua::isScriptPath(file) ? Container::createFromFile(file) : nullptr;
}

/// Scripts can be downloaded, so they may write only inside the writable folder.
bool writeToFile(Dictionary& dictionary, std::string_view path) {
    const std::string& folder = engine::files::writablePath();
    // A script may give the full path or one relative to the folder. With the folder "/data/",
    // both "/data/save/a.plist" and "save/a.plist" are checked as "save/a.plist" and written to
    // the same place. The check must follow the cut, as it judges only the rest.
    if (path.starts_with(folder)) path.remove_prefix(folder.size());
    return lua::isScriptPath(path) && engine::plist::write(&dictionary, folder + std::string(path));
}

// Returns true because it also serves as the script's "init", which reports success.
bool reset(Array& array) {
    array.clear();
    return true;
}

Ref* randomObject(Array& array) {
    return array.at(Random::index(array.count()));
}

// Dictionary

String* valueForKey(Dictionary& dictionary, const Key& key) {
    // The result is always a String object: a text as it is, an Integer of 42 as "42", and an
    // empty text for a missing key or an object of another kind.
    if (auto* text = dictionary.at<String>(key)) return text;
    const auto* number = dictionary.at<Integer>(key);
    return String::create(number ? std::to_string(number->longValue()) : "");
}

// The key arrives as an object, so its class decides which kind of key is removed. Null or an
// object of another class removes nothing.
void removeKey(Dictionary& dictionary, Ref* key) {
    if (const auto* text = dynamic_cast<String*>(key)) dictionary.remove(text->text());
    if (const auto* number = dynamic_cast<Integer*>(key)) dictionary.remove(number->longValue());
}

void removeKeys(Dictionary& dictionary, Array& keys) {
    for (Ref* key : keys.items()) removeKey(dictionary, key);
}

// Collects the keys whose entry is this very object; an equal text held in another object does not
// match. With a = X, b = Y, c = X, asking for X gives a and c.
Array* keysOf(Dictionary& dictionary, Ref* wanted) {
    const Array* keys = dictionary.keys();
    Array* matches = Array::create();
    int position = 0;
    for (const Dictionary::Entry& entry : dictionary) {
        if (entry.object == wanted) matches->add(keys->at(position));
        // Counts every entry, matching or not, since position has to stay in step with the list
        // from keys().
        ++position;
    }
    return matches;
}

void bindDictionary(lua_State* L) {
    lua::Class<Dictionary, Ref> bind(L, lua::kEngineModule, "Dictionary");
    bind.constructor<>();
    BIND(Dictionary, count);
    // Scripts name the object first and the key second, the reverse of Dictionary::set.
    bind.method("setObject", [](Dictionary& self, Ref& object, const Key& key) { self.set(key, &object); });
    bind.method("removeObjectForKey", &Dictionary::remove);
    BIND(Dictionary, clone);
    bind.method("objectForKey", &Dictionary::at<Ref>);
    bind.method("randomObject", [](Dictionary& self) { return randomObject(*self.values()); });
    // Leaves the entries alone and only reports success, whereas the array's "init" empties it.
    bind.method("init", [](Dictionary&) { return true; });
    bind.method("removeAllObjects", &Dictionary::clear);
    bind.method("removeObjectsForKeys", removeKeys);
    bind.method("valueForKey", valueForKey);
    bind.method("writeToFile", writeToFile);
    // An element is named by its key object, as "allKeys" gives it.
    bind.method("removeObjectForElememt", removeKey);
    bind.method("allKeys", &Dictionary::keys);
    bind.method("allKeysForObject", keysOf);
    BIND(Dictionary, create);
    bind.staticMethod("createWithContentsOfFile", readFile<Dictionary>);
    bind.staticMethod("createWithDictionary", [](Dictionary& other) { return other.clone(); });
    // The same function as "createWithContentsOfFile"; the two names behave alike.
    bind.staticMethod("createWithContentsOfFileThreadSafe", readFile<Dictionary>);
}

void bindInteger(lua_State* L) {
    lua::Class<Integer, Ref> bind(L, lua::kEngineModule, "Integer");
    bind.constructor<int64_t>();
    BIND(Integer, clone);
    bind.method("getValue", &Integer::longValue);
    BIND(Integer, create);
}

// Array

bool initWithArray(Array& array, Array& other) {
    // The copy is taken before the clear, because both arguments may be the same array, which
    // would then have nothing left to add.
    const Array* objects = other.copy();
    array.clear();
    array.addAll(objects);
    return true;
}

bool initWithCapacity(Array& array, Index capacity) {
    array.reserve(capacity);
    return reset(array);
}

Array* createWithCapacity(Index capacity) {
    Array* array = Array::create();
    array->reserve(capacity);
    return array;
}

/// When the array is told not to release an object, its reference passes to the script, which may release it later.
void letGo(Ref* object, bool release) {
    // The object is null when the caller found none at the index; then there is no reference to
    // pass on.
    if (object && !release) lua::retainForScript(*object);
}

void removeAt(Array& array, Index index, bool release) {
    // The script's reference is taken before the removal: the array may hold the last one, and the
    // object would be gone before it could be handed over.
    letGo(array.at(index), release);
    array.removeAt(index);
}

void replaceAt(Array& array, Index index, Ref& object, bool release) {
    // The old object is kept alive before it is replaced, for the same reason as in removeAt().
    letGo(array.at(index), release);
    array.replace(index, &object);
}

/// Fills the gap with the last object.
void fastRemoveAt(Array& array, Index index) {
    // Without this check a bad index would still cost the array its last object. For a good one,
    // removing index 1 from a, b, c, d leaves a, d, c: no other object moves, but the order
    // changes.
    if (!array.at(index)) return;
    array.swap(index, array.count() - 1);
    array.removeLast();
}

// Takes the object before the index, as scripts pass them, and offers no choice about releasing
// the old object.
void setAt(Array& array, Ref* object, Index index) {
    array.replace(index, object);
}

// Taking Index rather than int sends both numbers through the clamp.
void swapAt(Array& array, Index first, Index second) {
    array.swap(first, second);
}

void bindArray(lua_State* L) {
    lua::Class<Array, Ref> bind(L, lua::kEngineModule, "Array");
    bind.constructor<>();
    bind.method("initWithArray", initWithArray);
    bind.method("reverseObjects", &Array::reverse);
    bind.method("insertObject", [](Array& self, Ref* object, Index index) { self.insert(index, object); });
    bind.method("removeAllObjects", &Array::clear);
    bind.method("getLastObject", &Array::last<Ref>);
    bind.method("getObjectAtIndex", [](Array& self, Index index) { return self.at(index); });
    bind.method("getRandomObject", randomObject);
    bind.method("exchangeObjectAtIndex", swapAt);
    bind.method("containsObject", &Array::contains);
    bind.method("getIndexOfObject", &Array::indexOf);
    BIND(Array, capacity);
    bind.method("initWithCapacity", initWithCapacity);
    bind.method("init", reset);
    bind.method("removeObjectsInArray", &Array::removeAll);
    bind.method("swap", swapAt);
    // An array that did not hold its object would later free it from under its owner, so this one holds it too.
    bind.method("fastSetObject", setAt);
    bind.method("fastRemoveObjectAtIndex", fastRemoveAt);
    bind.method("addObject", &Array::add);
    bind.method("addObjectsFromArray", &Array::addAll);
    bind.method("exchangeObject", [](Array& self, Ref* a, Ref* b) { self.swap(self.indexOf(a), self.indexOf(b)); });
    BIND(Array, clone);
    bind.method("fastRemoveObject", [](Array& self, Ref* object) { fastRemoveAt(self, {self.indexOf(object)}); });
    // The default of true releases the old object; a script must pass false to receive its
    // reference.
    bind.method("replaceObjectAtIndex", replaceAt, true);
    bind.method("reduceMemoryFootprint", &Array::shrinkToFit);
    bind.method("isEqualToArray", &Array::hasSameContent);
    bind.method("setObject", setAt);
    BIND(Array, count);
    // Goes through a temporary array of one object, so the old content is cleared just as in
    // initWithArray().
    bind.method("initWithObject", [](Array& self, Ref* first) { return initWithArray(self, *Array::create({first})); });
    bind.method("removeObjectAtIndex", removeAt, true);
    // Shares removeAt(), so the release flag works as it does there. An array of three objects
    // gives index 2.
    const auto removeLast = [](Array& self, bool release) { removeAt(self, {self.count() - 1}, release); };
    bind.method("removeLastObject", removeLast, true);
    // Looks up the object's position and removes that one place; further occurrences stay.
    const auto remove = [](Array& self, Ref* object, bool release) { removeAt(self, {self.indexOf(object)}, release); };
    bind.method("removeObject", remove, true);
    bind.staticMethod("createWithContentsOfFile", readFile<Array>);
    bind.staticMethod("createWithArray", [](Array& other) { return other.clone(); });
    bind.staticMethod("createWithCapacity", createWithCapacity);
    bind.staticMethod("createWithObject", [](Ref* object) { return Array::create({object}); });
    bind.staticMethod("createWithContentsOfFileThreadSafe", readFile<Array>);
    // The lambda fixes the form without arguments, as Array::create can also take a list of
    // objects.
    bind.staticMethod("create", [] { return Array::create(); });
}

void bindString(lua_State* L) {
    lua::Class<String, Ref> bind(L, lua::kEngineModule, "String");
    // A script may leave the text out and gets an empty string.
    bind.constructor<std::string_view>("");
    BIND(String, clone);
    // The cast keeps the low 32 bits: 4294967295 survives, which a signed 32-bit integer could not
    // hold, and -1 becomes that same number.
    bind.method("uintValue", [](String& self) { return static_cast<uint32_t>(self.longValue()); });
    // Only the sign of the result has a meaning: negative when this text sorts first, 0 when the
    // two are equal, positive otherwise.
    bind.method("compare", [](String& self, std::string_view other) { return self.text().compare(other); });
    BIND(String, boolValue);
    BIND(String, floatValue);
    BIND(String, doubleValue);
    BIND(String, intValue);
    bind.method("isEqual", &String::equals);
    BIND(String, length);
    bind.method("componentsSeparatedByString", &String::split);
    bind.method("getCString", &String::text);
    BIND(String, append);
    BIND(String, create);
    bind.staticMethod("createWithContentsOfFile", readFile<String>);
}

}  // namespace

int register_all_containers(lua_State* L) {
    bindDictionary(L);
    bindInteger(L);
    bindArray(L);
    bindString(L);
    return 1;
}
