#pragma once

#include <array>

#include "ui/screens/ContentView.h"

class PageView;

/// The kind of soul that the book shows, as `Soul::getSoulType` gives it.
enum ILLUSTRATION_STATE { kIllustrationHeroes = 0, kIllustrationSoldiers = 1 };

/// The book of souls: every soul of the table, owned or not, of one kind and one target star, as pages of cards with
/// the souls nearest to a merge first.
class IllustrationContent : public ContentView {
public:
    static IllustrationContent* create();
    bool init();

    void enter(Node* container) override;
    void exit(ContentView* next) override;

    void back();
    void onSoulLoaded(Event* event);
    void selectSoul(Node* card);
    void pageChange();
    void switchFour();
    void switchFour1();
    void switchFive();
    void switchFive1();
    /// Changes the kind of soul, when the table has souls of the other kind.
    void onTopRightBtnClicked();

private:
    enum SwitchItem { kHeroFour, kHeroFive, kSoldierFour, kSoldierFive };

    void showUI();
    void createInfoUI();
    void initStarFourSwitch();
    void initStarFiveSwitch();
    void addChildDelayed(Node* node);
    void show(ILLUSTRATION_STATE state);
    void switchFinished(float);
    void createSoulPage();
    void setData();
    void pageChangeTo(int page);
    void chooseSwitch(ILLUSTRATION_STATE kind, SwitchItem item, int star);

    ILLUSTRATION_STATE state_ = kIllustrationHeroes;
    int star_ = 4;
    RefPtr<PageView> pageView_;
    RefPtr<Node> starSwitch_;
    std::array<RefPtr<MenuItem>, 4> switchItems_;
    RefPtr<Node> pageNumArea_;
    RefPtr<Label> pageLabel_;
    bool switching_ = false;
    RefPtr<Sprite> leftArrow_;
    RefPtr<Sprite> rightArrow_;
};
