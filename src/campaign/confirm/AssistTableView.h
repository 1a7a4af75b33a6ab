#pragma once

#include "ui/list/PageView.h"

/// The list of assistants, of whom at most one is chosen. The select handler is given that card, or null.
class AssistTableView : public PageView {
public:
    bool init();

    void select(PageViewItem* item) override;
    /// Chooses the first assistant, if there is one.
    void preSelect();
};
