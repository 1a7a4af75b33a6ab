#include "engine/values/PropertyList.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "engine/values/Values.h"

namespace engine::plist {

namespace {

constexpr std::string_view kLogTag = "plist";

// Bounds the recursion on a hostile file, and on a container that holds itself.
constexpr int kMaxDepth = 64;

Ref* readElement(pugi::xml_node element, int depth);

struct Held {
    std::shared_ptr<const std::string> bytes;
    int holds = 0;
};

/// The held files by full path; screens on any thread may read.
struct Holds {
    std::mutex mutex;
    std::map<std::string, Held, std::less<>> files;
};

Holds& holds() {
    static Holds instance;
    return instance;
}

std::shared_ptr<const std::string> heldBytes(std::string_view path) {
    Holds& held = holds();
    const std::scoped_lock lock(held.mutex);
    const auto found = held.files.find(path);
    return found == held.files.end() ? nullptr : found->second.bytes;
}

std::optional<std::string> readFile(const std::string& path) {
    files::noteAssetRead(files::AssetKind::kPropertyList, path);
    return files::read(path);
}

// Blanks are kept for the sake of <string> </string>, so an empty container may hold some too.
pugi::xml_node firstElement(pugi::xml_node container) {
    return container.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; });
}

Ref* readArray(pugi::xml_node element, int depth) {
    Array* array = Array::create();
    for (pugi::xml_node child = firstElement(element); child; child = child.next_sibling()) {
        Ref* item = readElement(child, depth + 1);
        if (!item) return nullptr;
        array->add(item);
    }
    return array;
}

Ref* readDictionary(pugi::xml_node element, int depth) {
    Dictionary* dictionary = Dictionary::create();
    for (pugi::xml_node key = firstElement(element); key; key = key.next_sibling().next_sibling()) {
        Ref* item = std::string_view(key.name()) == "key" ? readElement(key.next_sibling(), depth + 1) : nullptr;
        if (!item) return nullptr;
        dictionary->set(key.child_value(), item);
    }
    return dictionary;
}

/// Null when the element, or anything in it, is not a property.
Ref* readElement(pugi::xml_node element, int depth) {
    if (depth > kMaxDepth) return nullptr;
    const std::string_view name = element.name();
    if (name == "dict") return readDictionary(element, depth);
    if (name == "array") return readArray(element, depth);
    if (name == "true") return String::create("1");
    if (name == "false") return String::create("0");
    for (const std::string_view leaf : {"string", "integer", "real", "date", "data"}) {
        if (name == leaf) return String::create(element.child_value());
    }
    return nullptr;
}

void writeElement(pugi::xml_node parent, const Ref* object, int depth) {
    if (depth > kMaxDepth) {
        parent.append_child("string");
    } else if (const auto* string = dynamic_cast<const String*>(object)) {
        parent.append_child("string").text() = string->c_str();
    } else if (const auto* integer = dynamic_cast<const Integer*>(object)) {
        parent.append_child("integer").text() = std::to_string(integer->longValue()).c_str();
    } else if (const auto* array = dynamic_cast<const Array*>(object)) {
        const pugi::xml_node element = parent.append_child("array");
        for (const Ref* item : *array) writeElement(element, item, depth + 1);
    } else if (const auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
        pugi::xml_node element = parent.append_child("dict");
        for (const auto& [key, item] : *dictionary) {
            if (!dynamic_cast<const Value*>(item.get())) continue;
            element.append_child("key").text() = key.text().c_str();
            writeElement(element, item, depth + 1);
        }
    }
}

}  // namespace

Ref* parse(std::string_view xml, std::string_view origin) {
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        log::error(kLogTag, "{} is damaged: {}", origin, parsed.description());
        return nullptr;
    }
    Ref* root = readElement(document.child("plist").first_child(), 0);
    if (!root) log::error(kLogTag, "{} is not a property list", origin);
    return root;
}

Ref* read(std::string_view file) {
    const std::string path = files::find(file);
    if (const std::shared_ptr<const std::string> held = heldBytes(path)) return parse(*held, file);
    const auto xml = path.empty() ? std::nullopt : readFile(path);
    if (!xml) {
        log::error(kLogTag, "cannot read {}", file);
        return nullptr;
    }
    return parse(*xml, file);
}

bool hold(std::string_view file) {
    const std::string path = files::find(file);
    if (path.empty()) return false;
    Holds& held = holds();
    {
        const std::scoped_lock lock(held.mutex);
        if (const auto found = held.files.find(path); found != held.files.end()) {
            ++found->second.holds;
            return true;
        }
    }
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) return false;
    const std::scoped_lock lock(held.mutex);
    Held& entry = held.files[path];
    if (!entry.bytes) entry.bytes = std::make_shared<const std::string>(std::move(*bytes));
    ++entry.holds;
    return true;
}

void release(std::string_view file) {
    Holds& held = holds();
    const std::scoped_lock lock(held.mutex);
    const auto found = held.files.find(files::find(file));
    if (found != held.files.end() && --found->second.holds <= 0) held.files.erase(found);
}

std::string serialize(const Ref* root) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("plist");
    element.append_attribute("version") = "1.0";
    writeElement(element, root, 0);

    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

bool write(const Ref* root, const std::string& path) {
    return files::write(path, serialize(root));
}

}  // namespace engine::plist
