#pragma once

#include "tutorial/GuidePhase.h"

/// A guide of a class, with the guide id whose rows it shows; null when it cannot be built.
template <class T>
GuidePhase* makeGuide(int guideId) {
    T* guide = make<T>();
    if (guide) guide->guideId = guideId;
    return guide;
}

GuidePhase* createFirstBattleGuide();
GuidePhase* createNamingGuide();
/// The phases that follow the naming, 4 to 16; null for another number.
GuidePhase* createEarlyPhase(int phase);
GuidePhase* createMiddlePhase(int phase);
GuidePhase* createLatePhase(int phase);
/// The feature guides, by index; null for another index.
GuidePhase* createCampaignGuide(int index);
GuidePhase* createHomeGuide(int index);
