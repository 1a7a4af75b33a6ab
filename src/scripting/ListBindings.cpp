/*
 * Registers the paged list widgets as Lua classes: the native PageView and PageViewItem, and a
 * LuaCustom class on top of each. The native pair is bound with its properties, paging calls and
 * touch handlers. The LuaCustom blocks name the native classes as script bases and add only what
 * they bind themselves, so the native pair has to be registered first, as GAME_CLASSES does.
 */
#include "engine/widgets/MenuItem.h"
#include "scripting/GameClass.h"
#include "ui/list/LuaCustomPageView.h"
#include "ui/list/LuaCustomPageViewItem.h"

SCRIPT_CLASS(PageView, Layer) {
    bind.constructor<>();
    BIND(PageView, create, nullptr);
    // The empty parameter list selects the init that takes no arguments; any other overload stays
    // out of reach of scripts through this entry.
    BIND_OVERLOAD(PageView, init, ());

    BIND_PROPERTY(PageView, Columns);
    BIND_PROPERTY(PageView, Direction);
    BIND_PROPERTY(PageView, IsSinglePage);
    BIND_PROPERTY(PageView, IsVertical);
    BIND_PROPERTY(PageView, Items);
    BIND_PROPERTY(PageView, ItemSpacing);
    BIND_PROPERTY(PageView, Rows);
    BIND_PROPERTY(PageView, SynAnimation);
    BIND_PROPERTY(PageView, ViewSize);
    BIND_PROPERTY(PageView, WithAnimation);

    BIND(PageView, getCurPage);
    BIND(PageView, getPages);

    BIND(PageView, disableScroll);
    BIND(PageView, hidePageNum);
    BIND(PageView, hideScrollBar);
    BIND(PageView, moveToIndex);
    BIND(PageView, moveToPosition);
    BIND(PageView, removeAllItems);
    BIND(PageView, removeItem);
    BIND(PageView, removeItems);
    BIND(PageView, resumeScroll);
    BIND(PageView, select);
    BIND(PageView, setPriority);
    BIND(PageView, show, false);

    BIND(PageView, onEnter);
    BIND(PageView, onExit);
    BIND_TOUCH(PageView, onTouchBegan);
    BIND_TOUCH(PageView, onTouchCancelled);
    BIND_TOUCH(PageView, onTouchEnded);
    BIND_TOUCH(PageView, onTouchMoved);
}

SCRIPT_CLASS(PageViewItem, Sprite) {
    bind.constructor<>();

    BIND_PROPERTY(PageViewItem, Index);

    BIND(PageViewItem, isDisabled);
    BIND(PageViewItem, isPrepared);
    BIND(PageViewItem, isSelected);

    BIND(PageViewItem, disable);
    BIND(PageViewItem, enable);
    BIND(PageViewItem, onSelect);
    BIND(PageViewItem, prepare);
    BIND(PageViewItem, setTip);
    BIND(PageViewItem, setTipWithTitle);
    BIND(PageViewItem, show);
    BIND(PageViewItem, unprepare);
    BIND(PageViewItem, unSelected);

    BIND(PageViewItem, onEnter);
    BIND(PageViewItem, onExit);
    // In this class the singular touch names go through plain BIND and the plural ones through
    // BIND_TOUCH, whereas PageView uses BIND_TOUCH for the singular names. Pick the macro by the
    // handler's own signature, not by its name.
    BIND(PageViewItem, onTouchBegan);
    BIND(PageViewItem, onTouchEnded);
    BIND_TOUCH(PageViewItem, onTouchesBegan);
    BIND_TOUCH(PageViewItem, onTouchesEnded);
    BIND_TOUCH(PageViewItem, onTouchesMoved);
}

SCRIPT_CLASS(LuaCustomPageView, PageView) {
    bind.constructor<>();
    BIND(LuaCustomPageView, create);
    BIND(LuaCustomPageView, getData);
    BIND(LuaCustomPageView, getMaxX);
    BIND(LuaCustomPageView, getMaxY);
    BIND(LuaCustomPageView, getMinX);
    BIND(LuaCustomPageView, getMinY);
    BIND(LuaCustomPageView, select);
    // The false is given again because the value on PageView's show entry applies to that entry
    // alone.
    BIND(LuaCustomPageView, show, false);
    BIND(LuaCustomPageView, onEnter);
    BIND_TOUCH(LuaCustomPageView, onTouchBegan);
    BIND_TOUCH(LuaCustomPageView, onTouchEnded);
    BIND_TOUCH(LuaCustomPageView, onTouchMoved);
}

SCRIPT_CLASS(LuaCustomPageViewItem, PageViewItem) {
    BIND(LuaCustomPageViewItem, create);
    BIND(LuaCustomPageViewItem, getData);
    BIND(LuaCustomPageViewItem, initWithLua);
    // Only the onSelect without arguments is bound here. The name needs its parameter list because
    // a bare overloaded name does not say which method is meant.
    BIND_OVERLOAD(LuaCustomPageViewItem, onSelect, ());
    BIND(LuaCustomPageViewItem, registerEventListener);
    BIND(LuaCustomPageViewItem, registerMenuCallback);
    BIND(LuaCustomPageViewItem, show);
}
