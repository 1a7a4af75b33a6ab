/*
 * Gives the shared soul screen a soldier's title and card; kLook needs static storage, because
 * SoulDetail keeps only a reference to it.
 */
#include "roster/souls/SoldierSoulDetail.h"

#include "roster/detail/SoldierInfo.h"

namespace {
constexpr SoulDetail::Look kLook{"ui_warrior_soul", [](Soul* soul) -> Node* { return SoldierInfo::create(soul); }};
}

SoldierSoulDetail* SoldierSoulDetail::create() {
    return make<SoldierSoulDetail>();
}

SoldierSoulDetail::SoldierSoulDetail() : SoulDetail(kLook) {}
