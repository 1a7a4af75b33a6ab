#pragma once

#include "campaign/StageRules.h"
#include "ui/list/PageViewItem.h"

class VLUIView;

/// The card of one stage: its name, energy, stars and attempts, and whether it is new, passed or locked.
class StageItem : public PageViewItem {
public:
    static StageItem* create(StageId id, OpenRange range);
    bool init(StageId id, OpenRange range);

    int getStage() const { return id_.stage; }
    void updateLeftTimes();

    void show() override;
    /// A locked card says why instead.
    bool onSelect(Touch* touch) override;

private:
    enum class Lock { kNone, kProgress, kLevel };

    void initStage();
    void showLock();
    void setNew(bool isNew);

    StageId id_;
    Lock lock_ = Lock::kNone;
    bool passed_ = false;
    RefPtr<VLUIView> view_;
};
