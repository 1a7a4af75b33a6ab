#pragma once

#include <string>

#include "ui/list/PageViewItem.h"

/// A reward card: the icon of one reward, with its amount.
class BonusItem : public PageViewItem {
public:
    /// From a reward string, "kind,id,amount" with the star as a fourth field for units.
    static BonusItem* create(const std::string& reward);
    bool init(const std::string& reward);

    /// Centres the icon in the cell.
    void show() override;

    /// Null for a kind that has no card, such as honour.
    Node* getIcon() const { return icon_; }
    const std::string& getInfo() const { return info_; }
    /// 0 when none is shown.
    int getAmount() const { return amount_; }

protected:
    RefPtr<Node> icon_;
    std::string info_;
    int amount_ = 0;
};
