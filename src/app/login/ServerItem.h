/*
 * Declares a list cell that takes only its name at creation and has its sprites built later, by
 * `show`.
 */
#pragma once

#include "ui/list/PageViewItem.h"

/// One cell of the server list.
class ServerItem : public PageViewItem {
public:
    static ServerItem* create(const std::string& serverName) { return make<ServerItem>(serverName); }
    bool init(const std::string& serverName);

    void show() override;
    void onTouchBegan() override;
    void onTouchEnded() override;

private:
    std::string serverName_;
    // Null until `show` has run.
    RefPtr<Sprite> pressedBackground_;
};
