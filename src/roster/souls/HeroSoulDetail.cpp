/*
 * Gives the shared soul screen a hero's title and card; kLook needs static storage, because
 * SoulDetail keeps only a reference to it.
 */
#include "roster/souls/HeroSoulDetail.h"

#include "roster/detail/HeroInfo.h"

namespace {
constexpr SoulDetail::Look kLook{"ui_hero_soul", [](Soul* soul) -> Node* { return HeroInfo::create(soul); }};
}

HeroSoulDetail* HeroSoulDetail::create() {
    return make<HeroSoulDetail>();
}

HeroSoulDetail::HeroSoulDetail() : SoulDetail(kLook) {}
