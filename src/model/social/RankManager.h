#pragma once

#include <deque>
#include <string_view>

#include "core/EngineTypes.h"

class Reply;

/// The cache of the rankings and the lists of opponents. Every type here is a RANK_TYPE. Each list has its own event,
/// which carries a dictionary from type to list.
class RankManager : public Ref {
public:
    static RankManager* getInstance();
    RankManager();

    void loadRanks(int type);
    void loadNext();
    /// RankUnits for the trial and PvPUnits for the others, best first; null until loaded.
    Array* getRank(int type) const;
    void clear();

private:
    void onRankLoaded(const Reply& reply);
    void onPvPRankLoaded(const Reply& reply);
    void onPvPTargetsLoaded(const Reply& reply);
    void onLootTargetsLoaded(const Reply& reply);
    void publish(int type, Array* list, std::string_view event);

    RefPtr<Dictionary> lists_;
    std::deque<int> queue_;
};
