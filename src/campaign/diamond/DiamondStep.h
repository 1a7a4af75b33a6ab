#pragma once

#include "campaign/chapter/ChapterStep.h"

/// The diamond stages, as the campaign's second step.
class DiamondStep : public ChapterStep {
public:
    static DiamondStep* create(DungeonContent& screen);
};
