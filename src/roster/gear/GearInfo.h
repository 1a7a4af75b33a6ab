#pragma once

#include "ui/screens/InfoContainer.h"

class FixedButton;
class Gear;

/// The information panel of one piece of gear: its statistics, gains per level, description and set, with buttons to
/// upgrade it and, for a piece that a hero wears, to change it or take it off.
class GearInfo : public InfoContainer {
public:
    /// A piece that a hero wears gets the buttons to change it and to take it off.
    static GearInfo* create(Gear* gear, bool withButtons);
    virtual bool init(Gear* gear, bool withButtons);

    void updateUI();
    void updateCordInfo();
    void hideUpgradeBtn();

    /// The set bonus texts of one row: the first two statistics above 0, or empty texts.
    static std::pair<std::string, std::string> propertyTexts(const engine::Dictionary* row);

private:
    void setPropertyTexts(Label* first, Label* second, const engine::Dictionary* row);
    void onChangeBtnClicked();
    void onTakeOffBtnClicked();
    void showUpgrade();
    void onTakenOff();
    /// Puts a panel in this one's place, above it.
    void replaceWith(Node* panel);

    RefPtr<Gear> gear_;
    RefPtr<VLUIView> view_;
    RefPtr<FixedButton> upgradeButton_;
    Subscription takeOffListener_;
};
