#include "core/LuaDelegate.h"
#include "engine/widgets/MenuItem.h"
#include "scripting/GameClass.h"
#include "ui/text/ContentNode.h"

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
    BIND(LuaDelegate, leadtoAct);
    BIND(LuaDelegate, registerMenuCallback);
    BIND(LuaDelegate, pushIcon);
    BIND(LuaDelegate, showMessagePopup).refuseNil();
    BIND(LuaDelegate, dispatchCustomEvent, nullptr);
    BIND(LuaDelegate, addFixedEventCustomListener);
}
