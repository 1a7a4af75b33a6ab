#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"
#include "ui/Handler.h"

/// What covers the world map while one of its units is open: the place's picture, a back button and the step in use.
class ChapterLayer : public Layer {
public:
    /// A back button at the top left.
    static Menu* createBackBtn(Handler handler);
    bool init(Handler onBack);

    /// Fades in the picture of a map unit.
    void showPicture(const std::string& unitType, int index);
    /// Null until a unit has been opened; each opening makes a new one.
    Sprite* getPicture() const { return chapterBg_; }
    /// Fades the picture out, and then leaves the screen.
    void fadeAway();

    void slideBackIn();
    /// Also disables the button. Calls `then`, if there is one, when it has left.
    void slideBackOut(Handler then = {});
    void enableBack();

private:
    RefPtr<Sprite> chapterBg_;
    RefPtr<Menu> chapterBackMenu_;
};
