#pragma once

#include "roster/UnitKind.h"

/// What a sacrifice would bring and cost.
struct SacrificePreview {
    int level = 0;
    /// At the level cap, only the part that is used.
    int64_t exp = 0;
    int64_t gold = 0;
};

SacrificePreview previewSacrifice(UnitKind kind, const UnitModel* receiver, const Units& offered);
/// The outcome of being given that much experience for nothing.
SacrificePreview previewExpGain(UnitKind kind, const UnitModel* receiver, int64_t exp);
