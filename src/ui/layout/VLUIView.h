#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "ui/Handler.h"

class FixedButton;

/// The node tree of a layout template ("template_NAME.plist"), whose parts are reached by name.
class VLUIView : public Node {
public:
    /// Null, with a log line, when the file is missing or malformed.
    static VLUIView* createWithFile(const std::string& file);
    /// Never null: a layout that cannot be read is logged and gives an empty view. Screens use this one.
    static VLUIView* load(const std::string& file);
    bool initWithFile(const std::string& file);
    /// Builds one node with its subtree and files their names; null for an unknown kind.
    Node* loadNodeFromDict(Dictionary* description);

    /// Looks among the plain nodes, then the labels, then the menus; null, logged, when there is no such part.
    Node* getNode(std::string_view name) const;
    /// For a part that may be absent: null when it is, or when it is not a T.
    template <class T>
    T* find(std::string_view name) const {
        for (const Table& table : tables_) {
            if (auto* part = dynamic_cast<T*>(lookUp(table, name))) return part;
        }
        return nullptr;
    }

    // Parts that should be there. These never give null: a missing part is logged and a throwaway stands in for it.
    Node* node(std::string_view name) const;
    Label* label(std::string_view name) const;
    Sprite* sprite(std::string_view name) const;
    Menu* menu(std::string_view name) const;
    MenuItem* menuItem(std::string_view menuName, int tag = 0) const;
    FixedButton* button(std::string_view name) const;

    // Changes by name. A name that is not there does nothing but log an error, naming the layout and the name.
    void setText(std::string_view name, const std::string& text);
    void setNumber(std::string_view name, int64_t number);
    void setPartVisible(std::string_view name, bool visible);
    // The same for a part that the screen's layouts may leave out, without a word when they do.
    void setTextIfPresent(std::string_view name, const std::string& text);
    void setPartVisibleIfPresent(std::string_view name, bool visible);
    /// The new node takes over the old one's name, anchor, position, scale, z-order, tag and parent.
    void setNode(std::string_view name, Node* replacement);
    /// `setNode` that hands the new node back.
    template <class T>
    T* replace(std::string_view name, T* replacement) {
        setNode(name, replacement);
        return replacement;
    }
    void removeNode(std::string_view name);
    /// Shows the highlight (child tag 1) of the menu's item with this tag and hides those of the others.
    void highlightTab(std::string_view menuName, int tag);

    /// The handler is given the tapped item.
    void addMenuHandler(std::string_view menuName, int tag, const Handler& handler);
    void addMenuHandlers(std::string_view menuName, const Handler& handler);
    /// A negative priority also becomes the button's touch priority.
    void addButtonHandler(std::string_view name, Handler handler, Ref* data = nullptr, int priority = 0);

private:
    using Table = std::map<std::string, RefPtr<Node>, std::less<>>;
    enum TableIndex { kNodes, kLabels, kMenus, kTableCount };

    static Node* lookUp(const Table& table, std::string_view name);
    void reportMissing(std::string_view what, std::string_view name) const;
    // These log a part that is not there and give null.
    Label* textPart(std::string_view name) const;
    Node* part(std::string_view name) const;
    Node* menuPart(std::string_view name) const;
    Table* tableHolding(std::string_view name);
    void file(Node* part);
    void addChildren(Node* parent, Dictionary* description, bool orderByIndex);
    template <class T, class Factory>
    T* partOr(std::string_view name, Factory standIn) const;

    std::array<Table, kTableCount> tables_;
    std::string file_;
};
