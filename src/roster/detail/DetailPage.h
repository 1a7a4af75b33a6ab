#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "roster/UnitKind.h"
#include "ui/Handler.h"

class FixedButton;
class PageView;
class SpriteWithTip;
class UnitDetail;

/// One page of a hero's or soldier's detail screen. The screen owns it, moves its panels and buttons on and off, and
/// has it filled for the chosen unit each time it comes on.
class DetailPage : public Ref {
public:
    /// A row of avatars as wide as the screen.
    static PageView* createStrip(Array* cells);

    explicit DetailPage(UnitDetail& screen);

    virtual void build() = 0;
    /// Drops whatever belongs to this showing only.
    virtual void leave();

    /// A page may lack either panel.
    Node* getSidePanel() const { return sidePanel_; }
    Node* getLowerPanel() const { return lowerPanel_; }
    int getLowerPanelZ() const { return lowerPanelZ_; }
    Node* getButtons() const { return buttons_; }

protected:
    UnitModel* unit() const;
    UnitKind kind() const;

    FixedButton* addButton(const char* captionKey, Point position, Handler handler);
    /// The dark band, with its divider, that a row of avatars or materials lies on.
    static Node* createTray();
    static void addDivider(Node* parent);

    /// Runs the function now, or else as soon as the bag's materials have loaded. A later call replaces it.
    void withMaterials(std::function<void()> function);
    /// A material's picture that says where it drops when tapped.
    static SpriteWithTip* withDropGuide(Node* picture, int mid);

    /// A sprite that plays an animation of the sheet once, between two optional actions, and then goes.
    static Sprite* createEffect(const std::string& sheet, const std::string& animation, float frameSeconds = 0.1f,
                                Action* before = nullptr, Action* after = nullptr);

    UnitDetail& screen_;
    RefPtr<Node> sidePanel_;
    RefPtr<Node> lowerPanel_;
    RefPtr<Node> buttons_;
    int lowerPanelZ_ = 0;

private:
    Subscription itemsLoaded_;
};
