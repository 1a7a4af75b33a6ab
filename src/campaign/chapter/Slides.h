#pragma once

#include "core/EngineTypes.h"

/// The movements of the campaign's panels, timed by "dungeoncontent_dict.plist".
namespace slides {

/// One of that file's durations, such as "stage_in_sec".
float seconds(const char* key);

/// Two thirds of the time for the first offset, and the rest for the second, which overshoots a little.
Action* arrive(float duration, Point first, Point second);
/// How the parts of a second step arrive: after "stage_in_sec", in "stage_in_speed".
Action* stepIn(Point first, Point second);
/// How they leave: with a short run-up, in "stage_out_speed".
Action* stepOut(Point offset);
/// Stops what the node was doing, puts it at `start` and runs the action.
void from(Node* node, Point start, Action* action);

/// The endless bobbing of an arrow that points at something to tap.
Action* bob();

}  // namespace slides
