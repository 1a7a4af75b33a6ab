#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/EngineTypes.h"

class Reply;

/// Keeps the timed events that the server announced, and passes their replies on to each one's script.
class ActivitiesManager : public Ref {
public:
    static ActivitiesManager* getInstance();
    ActivitiesManager();

    /// The activities that the account's answer announces, each "id,end" or "id,begin,end"; without a list, the
    /// default ones.
    void takeActs(const std::optional<std::vector<std::string>>& records);
    /// The same from a reply's fields and the field that counts the activities, for scripts.
    void prepareActs(Array* fields, int countField);
    /// Asks each script whether its activity is on, and loads those that are. When a script fails, the downloaded
    /// assets go back to those before the last package, whose scripts are asked again.
    void loadAllAct();
    void loadAct(int id);
    void clear();

    /// The activities that are on, from id to an Integer of the id.
    READONLY_PROPERTY(RefPtr<Dictionary>, AllAct, valid_);
    /// Integers under "begintime" and "endtime" followed by the id, on the server's clock.
    READONLY_PROPERTY(RefPtr<Dictionary>, Data, windows_);
    /// The begin and end time of an activity; null for one that was not announced.
    Array* getActs(int id) const;

    /// Rewards that are ready to be claimed.
    int getCompletedActNum(int id) const;
    /// Announces the activity's count and then the total.
    void updateNewCompletedActNum(int id, int count);
    void updateTotalNewCompletedActNums();
    std::string getUpdateEvents(int id) const;
    std::string getRefreshEvents(int id) const;

private:
    /// False when a script failed.
    bool askScripts();
    void announce(int id, int64_t begin, int64_t end);
    void onLoadActRewards(const Reply& reply);
    void onAct(const Reply& reply);
    void forwardToScript(const Reply& reply, const char* function);

    std::vector<int> announced_;
    std::map<int, int> completed_;
};
