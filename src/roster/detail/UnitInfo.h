#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "roster/UnitFacts.h"
#include "roster/UnitKind.h"
#include "ui/scroll/ScrollRange.h"

class Soul;
class VLUIView;

/// Base of the read-only cards that describe a unit: a window of 320 × 375 points onto a page that is dragged up and
/// down. A card is never refreshed and never closes itself.
class UnitInfo : public Layer {
public:
    /// Where the screens put a card.
    static constexpr Point kPosition{0, 51};

    void onEnter() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

protected:
    /// Loads the page and fills in what both kinds show. The card of a soul has no experience bar.
    void build(const std::string& layout, float height, UnitKind kind, UnitModel* unit, Soul* soul);

    RefPtr<VLUIView> view_;

private:
    ScrollRange range_;
    /// Where the finger and the page were at the last touch. A drag goes on from there, also if the page has sprung
    /// back meanwhile.
    float lastTouchY_ = 0;
    float lastPageY_ = 0;
};
