/*
 * Declares the friends screen together with the widgets and records that it keeps between tab
 * changes. The RefPtr members let the container be emptied without losing the lists and panels,
 * which are attached again when their tab returns.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/screens/ContentView.h"

class FriendItem;
class PageView;
class Reply;

/// The friends screen: the friend list with its energy gifts, the requests that wait for an answer, and a search with
/// recommended players. Each tab's content is rebuilt in one container when the tab is shown.
class FriendContent : public ContentView {
public:
    // The values are also the tags of the items in "tabMenu": tabChangeHandler passes a tag
    // straight to selectTab.
    enum Tab { kFriendsTab = 0, kRequestsTab = 1, kSearchTab = 2 };

    static FriendContent* create();
    bool init();

    void enter(Node* container) override;
    void selectTab(int tab);
    void updateAcceptEnergyTimesLeft();
    void addNewSign();

    /// The buttons of a request cell.
    void acceptFriendRequest(FriendItem* cell);
    void refuseFriendRequest(FriendItem* cell);

private:
    void backBtnHandler();
    void tabChangeHandler(Node* tab);
    void refreshBtnHandler();
    void instantSendHandler();
    void instantAcceptHandler();
    void showBottomButtons(bool refresh, bool gifts);

    void showFriendPage();
    void onFriendsLoaded();
    void showFriendRequests();
    void onFriendRequestsLoaded();
    void updateBadge();
    void answerRequest(FriendItem* cell, const char* command);
    void onAcceptFriendRequest(const Reply& reply);
    void onRefuseFriendRequest(const Reply& reply);
    void takeAnsweredRequest();

    void onInstantSendEnergy(const Reply& reply);
    void onInstantAcceptEnergy(const Reply& reply);
    void showFriends(const std::vector<std::string>& records, bool whole);
    void onSendEnergy();
    void onAcceptEnergy();
    void deleteFriend(Event* event);

    void showFriendSearch();
    void buildRecommendPanel();
    void buildSearchPanel();
    void showRecommendFriends();
    void onLoadRecommendFriend(const Reply& reply);
    void searchByUId();
    void onSearch(const Reply& reply);
    void showSearchResult();

    RefPtr<PageView> friendList_;
    RefPtr<PageView> requestList_;
    RefPtr<PageView> recommendList_;
    RefPtr<Layer> listContainer_;
    // The player that the last request answer or search was about; onSearch reads it to build the
    // result.
    int64_t actedUid_ = 0;
    // The cell whose answer is awaited, null when there is none. takeAnsweredRequest clears it.
    RefPtr<FriendItem> selectedRequest_;
    int currentTab_ = kFriendsTab;
    // Set while the friend page waits for its list. The pointer is weak, so it doesn't keep the
    // listener alive.
    WeakPtr<Listener> friendsLoadedListener_;
    RefPtr<Label> acceptsLeft_;
    RefPtr<Array> friends_;
    // Null until a load has succeeded; an empty array means that the answer held no players.
    RefPtr<Array> recommended_;
    RefPtr<Layer> tipLayer_;
    RefPtr<Layer> searchPanel_;
    RefPtr<Layer> recommendPanel_;
    RefPtr<engine::EditBox> userIdBox_;
    RefPtr<FriendItem> searchResult_;
    RefPtr<Sprite> requestBadge_;
};
