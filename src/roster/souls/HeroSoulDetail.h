#pragma once

#include "roster/souls/SoulDetail.h"

/// The screen of a hero's soul.
class HeroSoulDetail : public SoulDetail {
public:
    static HeroSoulDetail* create();
    HeroSoulDetail();
};
