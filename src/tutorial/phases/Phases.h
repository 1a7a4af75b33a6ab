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
GuidePhase* createEarlyPhase(guide::Phase phase);
GuidePhase* createMiddlePhase(guide::Phase phase);
GuidePhase* createLatePhase(guide::Phase phase);
/// The feature guides; null for another.
GuidePhase* createCampaignGuide(guide::FeatureGuide index);
GuidePhase* createHomeGuide(guide::FeatureGuide index);
