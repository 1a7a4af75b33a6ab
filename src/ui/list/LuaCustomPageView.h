#pragma once

#include <string>

#include "ui/list/PageView.h"
#include "ui/list/ScriptData.h"

/// A list that a script sets up in PREFIXpageview_init and answers in PREFIXpageview_select_handler.
class LuaCustomPageView : public PageView {
public:
    static LuaCustomPageView* create(const std::string& luafile, const std::string& prefix);

    Dictionary* getData() const { return data_.values(); }
    float getMinX() const { return rangeX_.low; }
    float getMaxX() const { return rangeX_.high; }
    float getMinY() const { return rangeY_.low; }
    float getMaxY() const { return rangeY_.high; }

    void select(PageViewItem* item) override;

private:
    ScriptData data_{"prefix"};
};
