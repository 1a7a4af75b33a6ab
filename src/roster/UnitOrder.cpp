/*
 * Orders unit lists by a single number worked out for each unit. The lists come in and go out by
 * value, so the caller's own stays in its order. Sale and sacrifice also drop protected units,
 * each at a different point.
 */
#include "roster/UnitOrder.h"

#include <algorithm>

#include "core/util/ExchangeSort.h"

namespace unit_order {
namespace {

constexpr int kRankPerStar = 1000;
constexpr int64_t kRankPerSpecialExp = -10000;

bool isProtected(const UnitModel* unit) {
    return unit->getLocked() || unit->getIsActive();
}

// A single point of special experience outweighs ten stars: a rank of 3020 drops to -6980 and
// comes before every unit that has none.
int64_t sacrificeRank(const UnitModel* unit) {
    return rank(unit) + kRankPerSpecialExp * unit->getSpecialExp();
}

}  // namespace

// Star 3 at level 20 gives 3020 and beats star 2 at level 99 with 2099. This holds while levels
// stay below 1000.
int rank(const UnitModel* unit) {
    return unit->getStar() * kRankPerStar + unit->getLevel();
}

Units strongestFirst(Units units) {
    exchangeSort(units, [](const UnitModel* one, const UnitModel* other) { return rank(one) > rank(other); });
    // The partition has to be stable, or the rank order within the two groups would be lost.
    std::stable_partition(units.begin(), units.end(), [](const UnitModel* unit) { return unit->getIsActive(); });
    return units;
}

// The protected units leave only after the sort, because they take part in deciding the order of ties.
Units forSale(Units units) {
    exchangeSort(units, [](const UnitModel* one, const UnitModel* other) { return rank(one) < rank(other); });
    std::erase_if(units, isProtected);
    return units;
}

Units forSacrifice(Units units, const UnitModel* receiver) {
    std::erase_if(units, [&](const UnitModel* unit) { return isProtected(unit) || unit == receiver; });
    exchangeSort(
        units, [](const UnitModel* one, const UnitModel* other) { return sacrificeRank(one) < sacrificeRank(other); });
    return units;
}

}  // namespace unit_order
