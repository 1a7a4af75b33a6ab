// The services for scripts that reach into the home page.

#include "app/HomeContent.h"
#include "app/MainScene.h"
#include "core/LuaDelegate.h"

void LuaDelegate::pushIcon(const std::string& file, const std::string& function, const std::string& key) {
    if (HomeContent* home = MainScene::getInstance()->getHomeContent()) home->pushIcon(file, function, key);
}

void LuaDelegate::leadtoAct(int activityIndex) {
    if (HomeContent* home = MainScene::getInstance()->getHomeContent()) home->showActivities(activityIndex);
}
