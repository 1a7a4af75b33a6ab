#pragma once

#include <optional>

#include "roster/detail/DetailPage.h"
#include "roster/detail/SacrificePreview.h"

class Reply;
class UnitCell;
class UnitSelection;
class VLUIView;

/// The page that levels a unit up by sacrificing others: a strip to tick them in, and a preview of the outcome.
class SacrificePage : public DetailPage {
public:
    /// What differs between heroes and soldiers, apart from the hooks below.
    struct Variant {
        const char* layout;
        const char* command;
        const char* nothingTicked;
        /// The gold that must be left over for the button to be enabled.
        int goldToSpare;
        /// Quick selection reaches up to this star.
        int highestStar;
        Point levelUpPosition;
        Point levelUpAnchor;
        /// The portrait that each new level brings.
        bool framedPortrait;
        int portraitZ;
    };

    ~SacrificePage() override;

    void build() override;
    void leave() override;

protected:
    SacrificePage(UnitDetail& screen, const Variant& variant);

    /// The units of the strip, in its order.
    virtual Units listCandidates() const;
    virtual SacrificePreview preview() const;
    /// The figures that the kind's side panel shows.
    unsigned shownStats() const;
    /// The text key of the reason why the ticked units cannot be sacrificed, or null.
    virtual const char* findRefusal() const = 0;
    virtual void sacrifice();
    virtual void onTicked() = 0;
    virtual void onSacrificed() {}

    const Units& ticked() const;
    bool isAtLevelCap() const;
    bool isGoldShort() const;
    void showPreview();
    /// Remembers what was offered to which unit, stops the preview's blinking and disables the button.
    void awaitReply();
    /// True for a success. Failures are shown to the player, and forget what was sent.
    bool accept(int code);
    /// Gives the unit that was sent its new level and takes the units that it was offered from the roster, whatever
    /// is on show by now. On this page and for that unit, it also plays the unit's way up to the new level.
    /// The receiver's level and experience now, with the gold left unless the answer has none.
    void applyGain(int level, int exp, std::optional<int> gold = std::nullopt);

private:
    /// A sacrifice that the server has been asked for.
    struct Sent {
        UnitKind kind;
        RefPtr<UnitModel> receiver;
        Units offered;
    };

    void createCandidates();
    void showQuickSelect();
    void onToggled(const UnitCell* cell);
    void onSacrifice(const Reply& reply);

    void showCurrentValues();
    void playGain(int oldLevel);
    void blinkLevels();
    void stopBlinking();
    void updateSacExpBar();
    void updateSacLevel();

    const Variant& variant_;
    RefPtr<VLUIView> view_;
    RefPtr<ProgressTimer> expBar_;
    RefPtr<PageView> strip_;
    RefPtr<UnitSelection> selection_;
    RefPtr<FixedButton> sacrificeButton_;
    /// The level that the bar's animation has reached.
    int shownLevel_ = 0;
    /// The unit whose way up the bar plays.
    RefPtr<UnitModel> rising_;
    bool showing_ = false;
    std::optional<Sent> sent_;
};
