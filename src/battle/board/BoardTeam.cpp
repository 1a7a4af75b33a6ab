#include "battle/board/BoardTeam.h"

#include <algorithm>
#include <array>

#include "battle/board/BoardGrid.h"
#include "engine/base/Random.h"
#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/units/SoldierModel.h"
#include "tutorial/Guide.h"

using guide::Phase;

namespace {

constexpr int kSlots = 4;

// The tutorial's boards, as team slots.
using Deal = std::array<int, board::kCells>;
// clang-format off
constexpr Deal kFirstBattleDeal{1, 1, 4, 2, 4, 2, 1,
                                2, 4, 2, 4, 2, 2, 3,
                                3, 1, 2, 2, 4, 1, 1,
                                2, 4, 1, 1, 2, 1, 2};
constexpr Deal kUltimateDeal{3, 3, 1, 4, 3, 2, 3,
                             1, 1, 2, 1, 1, 4, 4,
                             4, 3, 1, 2, 3, 2, 3,
                             2, 4, 1, 3, 4, 4, 2};
constexpr Deal kNewTeamDeal{1, 1, 3, 4, 1, 2, 1,
                            3, 3, 2, 3, 3, 4, 4,
                            4, 1, 3, 2, 1, 2, 1,
                            2, 4, 3, 1, 4, 4, 2};
// clang-format on

const Deal* tutorialDeal() {
    if (guide::guiding && guide::phase <= Phase::kFirstBattle) return &kFirstBattleDeal;
    if (guide::inPhase(Phase::kFirstStage)) return &kUltimateDeal;
    return guide::inPhase(Phase::kFourthStage) ? &kNewTeamDeal : nullptr;
}

}  // namespace

BoardTeam::BoardTeam() {
    if (guide::inPhase(Phase::kShowcaseTeam)) {
        members_ = {{1, 20, 5}, {3, 20, 5}, {4, 20, 5}, {5, 35, 5}};
    } else if (const Array* soldiers = Player::getInstance()->getActiveSoliders()) {
        for (const SoldierModel* soldier : soldiers->items<SoldierModel>()) {
            members_.push_back({soldier->getMid(), soldier->getLevel(), soldier->getStar()});
        }
    }
    // A team that the server sent short is filled up with recruits, or the board could never settle.
    for (int type = 1; std::ssize(members_) < kSlots; ++type) {
        if (std::ranges::find(members_, type, &Member::type) == members_.end()) members_.push_back({type});
    }
}

std::vector<int> BoardTeam::getTypes() const {
    std::vector<int> types;
    for (const Member& member : members_) types.push_back(member.type);
    return types;
}

BoardTeam::Member BoardTeam::ofType(int type) const {
    const auto found = std::ranges::find(members_, type, &Member::type);
    return found != members_.end() ? *found : Member{type};
}

BoardTeam::Member BoardTeam::inSlot(int slot) const {
    return members_[slot % kSlots];
}

BoardTeam::Member BoardTeam::random() const {
    return inSlot(Random::index(kSlots));
}

BoardTeam::Member BoardTeam::randomOf(const std::vector<int>& types) const {
    return types.empty() ? random() : ofType(types[Random::index(static_cast<int>(types.size()))]);
}

BoardTeam::Member BoardTeam::opening(int cell, const Member& drawn) const {
    const Deal* deal = tutorialDeal();
    return deal ? inSlot((*deal)[cell]) : drawn;
}

void BoardTeam::startPattern(std::vector<int> slots) {
    switchPattern(std::move(slots));
    patternPosition_ = 0;
}

void BoardTeam::switchPattern(std::vector<int> slots) {
    pattern_ = std::move(slots);
}

BoardTeam::Member BoardTeam::nextInPattern(int position) {
    // The place wraps only once it has reached the end, so a longer pattern goes on where a shorter one stopped.
    if (patternPosition_ >= pattern_.size()) patternPosition_ %= pattern_.size();
    const size_t next = patternPosition_++;
    // A chequered refill gives the first battle the same single move again and again.
    return inSlot(pattern_[guide::phase == Phase::kFirstBattle ? position % 2 : next]);
}
