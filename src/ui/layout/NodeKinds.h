#pragma once

#include "core/EngineTypes.h"

/// Builds the node that one dictionary of a layout template describes, without its children; null for an unknown kind.
Node* buildLayoutNode(const Dictionary& description);
