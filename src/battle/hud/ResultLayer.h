#pragma once

#include <functional>

#include "ui/popup/MaskLayer.h"

/// Dims a campaign battle that has ended, shows the result's emblem and waits for the tap that reports it.
class ResultLayer : public MaskLayer {
public:
    static constexpr int kTag = 1000;
    enum Result { kVictory, kHeroFell, kOutOfTime };

    /// `onContinue` is called once.
    bool init(Result result, std::function<void()> onContinue);

    void onTouchEnded(Touch* touch) override;

private:
    bool tellTutorial() const;

    std::function<void()> onContinue_;
    bool won_ = false;
    bool armed_ = false;
};
