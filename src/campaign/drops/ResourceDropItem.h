#pragma once

#include <string_view>
#include <vector>

#include "campaign/StageRules.h"
#include "ui/list/PageViewItem.h"

class Popup;

/// A row of the drop guide: a stage, with a button that leads there once it is open.
class ResourceDropItem : public PageViewItem {
public:
    /// Reads "([type - 1,chapter,stage,rate],...)". A place with fewer fields is left out.
    static std::vector<StageId> parsePlaces(std::string_view drops);

    static ResourceDropItem* create(StageId place);
    bool init(StageId place);
    void show() override;

private:
    std::string stageName() const;
    /// The button, or the word that the stage is locked.
    Node* createWayThere();
    void gotoStage();
    /// The guide that lists this row.
    Popup* ownGuide() const;

    StageId place_;
};
