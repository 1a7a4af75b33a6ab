#pragma once

#include "campaign/chapter/ChapterStep.h"

/// The trial tower, as the campaign's second step.
class TrialStep : public ChapterStep {
public:
    static TrialStep* create(DungeonContent& screen);
};
