#pragma once

#include "battle/BattleTypes.h"
#include "ui/list/PageViewItem.h"

/// From a record of the assistant list. The skill that is lent is rolled anew each time.
struct_assist assistFromString(std::string_view text);

/// The card of a hero that can be borrowed for one battle.
class AssistItem : public PageViewItem {
public:
    bool init(struct_assist assistant);
    const struct_assist& getAssistant() const { return assistant_; }

    void show() override;
    bool onSelect(Touch* touch) override;
    void unSelected() override;

private:
    struct_assist assistant_;
    RefPtr<Node> selectSign_;
    RefPtr<Node> view_;
};
