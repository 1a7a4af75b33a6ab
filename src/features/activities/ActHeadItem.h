#pragma once

#include <string>

#include "ui/list/PageViewItem.h"

/// One tab of the activities screen, with a red badge while its activity has rewards waiting.
class ActHeadItem : public PageViewItem {
public:
    static ActHeadItem* create(int actId, Sprite* normal, Sprite* selected);
    static ActHeadItem* create(int actId, const std::string& normal, const std::string& selected);
    bool init(int actId, Sprite* normal, Sprite* selected);

    int getActId() const { return actId_; }
    /// Shows the one picture or the other.
    void setChosen(bool chosen);
    void showNewSign();
    void onActRefreshed(Event* event);

    bool onSelect(Touch* touch) override;
    void onEnter() override;
    void onExit() override;

private:
    int actId_ = 0;
    RefPtr<Sprite> normalSprite_;
    RefPtr<Sprite> selectedSprite_;
    RefPtr<Sprite> badge_;
    int completed_ = 0;
};
