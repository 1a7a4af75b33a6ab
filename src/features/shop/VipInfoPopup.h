#pragma once

#include "core/Configs.h"
#include "ui/popup/ContentPopup.h"

class VLScrollInfoView;

/// The player's VIP level with the way to the next one, above the privileges of every level, scrolled so that the
/// player's own level stands at the top.
class VipInfoPopup : public ContentPopup {
public:
    static VipInfoPopup* create();
    bool init();

    /// Builds the content; the list only on the first call.
    void prepare();
    /// Appends one level's entry and returns its offset from the top of the list.
    float showVip(int level, const ConfigRow* row);
    void updateVip();
    void updateView() { updateVip(); }

private:
    RefPtr<VLScrollInfoView> levels_;
    RefPtr<Node> header_;
};
