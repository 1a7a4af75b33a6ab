#pragma once

#include "core/EngineTypes.h"
#include "ui/list/PageViewItem.h"
#include "ui/screens/InfoContainer.h"

class BattlefieldReport;
class PageView;
class VLUIView;

/// The card of one attack on the player's base, with a way to the list where it can be answered.
class BattlefieldReportItem : public PageViewItem {
public:
    static BattlefieldReportItem* create(BattlefieldReport* report);
    bool init(BattlefieldReport* report);

    BattlefieldReport* getReport() const { return report_; }
    /// Only away from the left edge.
    bool onSelect(Touch* touch) override;

private:
    void gotoBtnHandler();

    RefPtr<BattlefieldReport> report_;
    RefPtr<VLUIView> view_;
};

/// The reports of attacks on the player's base, newest first, as the hub last loaded them.
class BattlefieldReportContent : public InfoContainer {
public:
    /// The list may be null, before the first reports came.
    static BattlefieldReportContent* create(Array* reports);
    bool init(Array* reports);

    void onEnter() override;

private:
    static bool sortBattlefieldReports(Ref* card, Ref* other);
    void showBattlefieldReportPage();

    RefPtr<Array> reports_;
    RefPtr<Layer> listLayer_;
    RefPtr<PageView> listView_;
};
