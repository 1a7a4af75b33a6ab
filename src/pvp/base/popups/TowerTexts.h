#pragma once

#include <string>

class TowerModel;
class VLUIView;

/// The names and looks that the dialogs about buildings share.
namespace tower_texts {

/// "Arrow Tower LV3".
std::string nameWithLevel(const TowerModel& tower);
std::string description(const TowerModel& tower);
std::string gemName(int gem);
std::string gemDescription(int gem);
/// Places the dialog's view so that its "bg" lies in the middle of the window, lowered by `drop`.
void centre(VLUIView* view, float drop = 0);

}  // namespace tower_texts
