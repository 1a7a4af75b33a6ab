#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "ui/Handler.h"
#include "ui/Style.h"

/// Dims the window except for see-through holes with rounded corners. Touches pass through the listed holes; the rest
/// of the mask's rectangle swallows them. A hole's position is that of its bottom left corner in the design area.
class PopupMask : public Sprite {
public:
    static PopupMask* create();
    PopupMask();

    /// Draws the dim with its first listed hole; only the first call does anything.
    void onSetSpriteAndPosition(float width, float height, Point position);
    /// One more listed hole, which need not be drawn.
    void onAddSpriteAndPosition(float width, float height, Point position, bool draw);
    /// These two draw a hole that does not let touches through.
    void showRect(Rect rect);
    void showSpriteRect(Sprite* shape, Point position);
    /// Forgets the listed holes and restores the full dim.
    void clear();
    /// Sets what runs when a swallowed touch ends.
    void onTouch(Handler handler) { touchHandler_ = std::move(handler); }

    /// The rectangle that swallows touches.
    PROPERTY(Size, MaskSize, maskSize_, 500, 800);
    /// The alpha of the dim, from 0 to 1.
    PROPERTY(float, Dim, dim_, 0.6f);
    /// The area, centred in the window, in which holes are placed.
    PROPERTY(Size, DesignSize, designSize_, ui::kDesignSize);
    /// Kept for callers to read; touches follow the scene graph.
    PROPERTY(int, TouchPriority, touchPriority_, -1101);

protected:
    /// The first listed hole, already in window coordinates, and the full dim around it; only the first call counts.
    void startWith(Rect windowHole);

private:
    Rect toWindow(Rect hole) const;
    void listHole(Rect windowHole, bool draw);
    void resetDim();
    void drawHole(Rect hole, Sprite* shape = nullptr);
    void addShade(Node* hole, Sprite* shade, Point place) const;
    bool onTouchBegan(Touch* touch) const;

    std::vector<Rect> holes_;
    RefPtr<RenderTarget> canvas_;
    Handler touchHandler_;
    bool started_ = false;
};
