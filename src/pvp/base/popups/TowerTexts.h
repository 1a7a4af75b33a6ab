#pragma once

#include <string>

class CastleModel;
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
/// Fills the second column of a castle's attribute view with what its team adds, hiding a bonus below 1.
void showTeamBonuses(VLUIView* attributes, const CastleModel& castle);

}  // namespace tower_texts
