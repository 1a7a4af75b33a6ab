#pragma once

#include <string>

#include "battle/enemy/FoeRules.h"
#include "core/EngineTypes.h"

class ProgressBar;

/// The progress of a unit's attack or skill, with the bar and the aura that show while it builds up.
class CastBar {
public:
    explicit CastBar(Node& owner) : owner_(owner) {}

    /// The look of a demon or tower. `aura` names both a picture, without its ".png", and an animation.
    void buildSmall(const std::string& aura, const std::string& fill);
    /// The look of a boss or castle.
    void buildLarge(const std::string& aura, Point auraPosition, Point auraAnchor, const std::string& fill,
                    Point barPosition);

    /// Shows the bar, empty.
    void begin();
    /// Takes one tick; true, without a change, once the progress has reached `target`.
    bool advance(float target = foe_rules::kCastTicks);
    void hide();
    /// Takes the bar and its auras away for good, their actions with them.
    void discard();

    int getProgress() const { return progress_; }
    bool isShown() const;

private:
    void buildAura(const std::string& name, Point still, Point animated, Point anchor);

    Node& owner_;
    RefPtr<Sprite> aura_;
    RefPtr<Sprite> animatedAura_;
    RefPtr<ProgressBar> bar_;
    int progress_ = 0;
};
