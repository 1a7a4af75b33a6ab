#pragma once

#include <cstdint>

#include "ui/screens/InfoContainer.h"

class Reply;

/// The public profile of a friend: level, rankings and teams, with a way to write to the friend or to part.
class FriendDetailInfo : public InfoContainer {
public:
    static FriendDetailInfo* create(int64_t uid);
    bool init(int64_t uid);

    /// Asks for the profile each time the panel appears.
    void onEnter() override;

private:
    void onUserLoaded(const Reply& reply);
    void showTeam(int row, const std::string& team);
    void onBottomMenuClicked(MenuItem* item);
    void onDeleteFriend(const Reply& reply);

    RefPtr<VLUIView> view_;
    int64_t uid_ = 0;
};
