#pragma once

#include "core/EngineTypes.h"

/// How an emblem moves. It grows from nothing, and its parts move after `settle` seconds: the light and the sword's
/// shine appear, the grey sword falls, and the wings unfold `wingDelay` seconds after that.
struct EmblemMotion {
    float grow = 0.15f;
    bool bounces = false;
    float settle = 0;
    float wingDelay = 0.3f;
    float wingTurn = 0.15f;

    /// From the start until a victory's or a defeat's motions are over.
    float victorySeconds() const { return settle + 0.5f; }
    float defeatSeconds() const { return settle + 0.4f; }
};

/// The emblems that announce a battle's result. They come placed in the window, with their motions started.
Node* createVictoryEmblem(const EmblemMotion& motion = {});
Node* createDefeatEmblem(const EmblemMotion& motion = {});
/// The blinking "tap to continue" below them.
Node* createContinuePrompt();
/// The red line that says why a battle was lost.
Node* createDefeatReason(bool outOfTime);
