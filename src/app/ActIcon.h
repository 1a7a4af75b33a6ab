#pragma once

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

/// A timed event's button on the home page. A function of the event's script draws it and says whether it shows.
class ActIcon : public Sprite {
public:
    static ActIcon* create(const std::string& luaFile, const std::string& luaFunc, const std::string& iconKey) {
        return make<ActIcon>(luaFile, luaFunc, iconKey);
    }
    bool init(const std::string& luaFile, const std::string& luaFunc, const std::string& iconKey);

    bool show();
    const std::string& getKey() const { return iconKey_; }

private:
    std::string luaFile_;
    std::string luaFunc_;
    std::string iconKey_;
};
