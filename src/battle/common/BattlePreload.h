#pragma once

#include <string>

#include "core/EngineTypes.h"

/// Helpers for a battle's reading ahead.
namespace battle_preload {

/// A picture by the name of a loaded frame, or else of a file.
void picture(Preloader& preloader, const std::string& name);
/// The pictures that a node and its children show, and the sheets and sounds of the hero's skills among them.
void shown(Preloader& preloader, Node* node);
/// A layout that a popup of the battle builds, and its pictures.
void layout(Preloader& preloader, const std::string& file);

}  // namespace battle_preload
