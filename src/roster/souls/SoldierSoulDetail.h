#pragma once

#include "roster/souls/SoulDetail.h"

/// The screen of a soldier's soul.
class SoldierSoulDetail : public SoulDetail {
public:
    static SoldierSoulDetail* create();
    SoldierSoulDetail();
};
