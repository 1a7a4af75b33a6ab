#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"

/// XML property lists as trees of Dictionary, Array and String. Every leaf reads as text: `<true/>` is "1" and
/// `<false/>` is "0". What cannot be read gives null and one log line.
namespace engine::plist {

/// The autoreleased root of a document. `origin` names it in the log.
Ref* parse(std::string_view xml, std::string_view origin = "text");
/// The autoreleased root of a file found through the search paths, read from the bytes held for it if it is held.
Ref* read(std::string_view file);
/// Reads the file into memory, unless it is held already, so that reading it parses those bytes until as many
/// `release`: for a screen that builds a layout from it later without waiting for the disk. False when it cannot be
/// read.
bool hold(std::string_view file);
void release(std::string_view file);

/// Objects that are not values are left out.
std::string serialize(const Ref* root);
/// Writes atomically to a full path.
bool write(const Ref* root, const std::string& path);

}  // namespace engine::plist
