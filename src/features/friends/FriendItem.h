#pragma once

#include "model/social/Friend.h"
#include "ui/Handler.h"
#include "ui/list/PageViewItem.h"

class Reply;
class VLUIView;

/// The cell of one player on the friends screen: a friend with the two energy buttons, a request that waits for an
/// answer, or a player found by the search or recommended, who can be asked to become a friend.
class FriendItem : public PageViewItem {
public:
    enum Type { kFriend = 0, kRequest = 1, kStranger = 2 };

    /// Null for a null friend. The caller sets the type before the cell is shown.
    static FriendItem* create(Friend* entry);
    bool init(Friend* entry);

    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    int64_t getUID() const { return friend_->getUID(); }
    Friend* getFriend() const { return friend_; }

    /// Rebuilds the cell from the friend's flags and times.
    void show() override;
    /// A friend's cell opens the friend's profile.
    bool onSelect(Touch* touch) override;

    /// The buttons of a request cell; each handler is given the cell.
    void addAcceptMenu(Handler handler);
    void addRefuseMenu(Handler handler);

private:
    void addAnswerMenu(int tag, const char* captionKey, Color captionColor, float y, void (FriendItem::*member)());
    void acceptFriendRequest();
    void refuseFriendRequest();

    void handleFunctions(MenuItem* item);
    void sendEnergy();
    void acceptEnergy();
    void onSendEnergy(const Reply& reply);
    void onAcceptEnergy(const Reply& reply);
    void disableAccept(bool acceptedToday);
    void disableSend();
    void fitTexts();

    void sendRequest();
    void onSendRequest(const Reply& reply);

    int type_ = kFriend;
    Handler acceptHandler_;
    Handler refuseHandler_;
    RefPtr<Friend> friend_;
    RefPtr<VLUIView> view_;
};
