#pragma once

#include <map>
#include <optional>

#include "engine/scene/Layer.h"
#include "roster/UnitKind.h"

class DetailPage;
class PageView;
class UnitPageItem;
class VLUIView;

/// The pages of a detail screen. The card lies over the basic page, and only heroes have skills.
enum DETAIL_STATE { kDetailNone, kDetailBasic, kDetailCard, kDetailEnhance, kDetailSacrifice, kDetailSkills };

/// The frame that the hero and soldier screens share: a strip of the player's units, the portrait of the chosen one,
/// and one page at a time. A simple detail shows a single unit, for viewing only.
class UnitDetail : public Layer {
public:
    /// Where the two screens lay the same things out differently.
    struct Look {
        const char* title;
        float basicPortraitY;
        /// Where a page's lower panel slides in from.
        float hiddenPanelY;
        Action* (*easeAway)(Action*);
        int sidePanelZ;
        int buttonsZ;
        int portraitZ;
        int cardZ;
        int effectsZ;
        int footerZ;
    };

    UnitKind getKind() const { return kind_; }
    UnitModel* getUnit() const { return unit_; }
    bool isSimple() const { return simple_; }
    /// Where the pages play their animations.
    Node* getEffectLayer() const { return effects_; }

    /// Turns to a page. False when that is refused, as it is for 0.7 s after each turn.
    virtual bool show(DETAIL_STATE state);
    /// The page that entering counts as leaving.
    void presetState(DETAIL_STATE state) { state_ = state; }
    virtual void back();

    /// Builds the strip again, after units have changed or left the roster.
    void createStrip();
    /// Fades the portrait over to that of the unit as it is now.
    void showPortrait();
    /// Puts another portrait in its place at once. With a height given, it stands there centred on the basic page
    /// and at the side on every other page.
    void replacePortrait(Node* portrait, int z, std::optional<float> basicY = std::nullopt);

    void onEnter() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

protected:
    UnitDetail(UnitKind kind, const Look& look) : kind_(kind), look_(look) {}
    bool init(UnitModel* unit, bool simple);

    DETAIL_STATE getState() const { return state_; }
    bool isSwitching() const { return switching_; }

    /// Called once for each page, when it is first shown.
    virtual DetailPage* createPage(DETAIL_STATE state) = 0;
    virtual Node* createCard() const = 0;
    /// The units of the strip, in its order.
    virtual Units listUnits() const;
    /// Adds a page's buttons, which follow its panels after a moment.
    virtual void addChildDelayed(Node* buttons);

private:
    void selectUnit(UnitPageItem* cell);
    void followSelection();
    void switchFinished();
    void onTopRightBtnClicked();

    void showUI();
    void clearUI();
    void showTopBar();
    void slideIn(Node* panel, Point from, Point to, int z);
    void slideAway(Node* panel, Point to) const;
    void openCard();
    void closeCard();

    const UnitKind kind_;
    const Look& look_;
    RefPtr<UnitModel> unit_;
    bool simple_ = false;

    DETAIL_STATE state_ = kDetailNone;
    bool switching_ = false;
    std::map<DETAIL_STATE, RefPtr<DetailPage>> pages_;
    /// Null between the leaving of one page and the arrival of the next.
    RefPtr<DetailPage> page_;

    RefPtr<PageView> strip_;
    RefPtr<UnitPageItem> selectedCell_;
    RefPtr<Node> portrait_;
    RefPtr<Node> card_;
    RefPtr<Node> effects_;
    RefPtr<VLUIView> topBar_;
};
