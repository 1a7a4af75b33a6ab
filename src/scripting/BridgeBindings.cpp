#include "app/HomeContent.h"
#include "app/MainScene.h"
#include "core/LuaDelegate.h"
#include "engine/widgets/MenuItem.h"
#include "scripting/GameClass.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupManager.h"
#include "ui/text/ContentNode.h"

namespace {

// The services for scripts that reach into the home page and the popups. The first two do nothing while the home
// page is not built, and build nothing: a script may call them while the home scene is being destroyed.

HomeContent* builtHomeContent() {
    MainScene* scene = MainScene::findInstance();
    return scene ? scene->getHomeContent() : nullptr;
}

void pushIcon(const std::string& file, const std::string& function, const std::string& key) {
    if (HomeContent* home = builtHomeContent()) home->pushIcon(file, function, key);
}

void leadtoAct(int activityIndex) {
    if (HomeContent* home = builtHomeContent()) home->showActivities(activityIndex);
}

void showMessagePopup(ContentNode* content, const std::string& title) {
    MessagePopup* popup = MessagePopup::create(content, title, true, false);
    if (!popup) return;
    popup->setNoClose();
    PopupManager::getInstance()->push(popup);
}

}  // namespace

SCRIPT_CLASS(LuaDelegate) {
    BIND(LuaDelegate, dispatchInt);
    BIND(LuaDelegate, get_text);
    BIND(LuaDelegate, sendCmd);
    BIND(LuaDelegate, MessageBox);
    BIND(LuaDelegate, sendCmdSilently);
    BIND(LuaDelegate, removeEventListenersForTarget);
    BIND(LuaDelegate, addEventCustomListenerWithSceneGraph);
    BIND(LuaDelegate, removeFixedEventCustomListenersByID);
    BIND(LuaDelegate, removeAllCustomEventListeners);
    bind.member("leadtoAct", &leadtoAct);
    BIND(LuaDelegate, registerMenuCallback);
    bind.member("pushIcon", &pushIcon);
    bind.member("showMessagePopup", &showMessagePopup).refuseNil();
    BIND(LuaDelegate, dispatchCustomEvent, nullptr);
    BIND(LuaDelegate, addFixedEventCustomListener);
}
