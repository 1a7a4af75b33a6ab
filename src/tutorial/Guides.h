#pragma once

#include "core/EngineTypes.h"
#include "tutorial/Guide.h"

class GuidePhase;

/// The text that opens the tutorial.
Node* createIntro();
/// The node of a tutorial phase, from the first battle to the last stage; null for any other.
GuidePhase* createPhase(guide::Phase number);
/// The node of a feature guide; null for none.
GuidePhase* createFuncGuide(guide::FeatureGuide index);
/// The scene that hosts the first battle's phase.
Node* guidedBattleScene();
