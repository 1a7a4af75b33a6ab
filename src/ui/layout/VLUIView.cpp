/*
 * Builds a node tree from a layout file and gives access to its parts by name. loadNodeFromDict
 * and addChildren call each other down the tree, and file puts named parts other than sprite
 * batches into the table for labels, for menus or for the remaining nodes. The getters, setters
 * and handler methods then work through these tables, so they find nothing before initWithFile or
 * loadNodeFromDict has run. The IfPresent methods and find pass over a missing name in silence,
 * while the other lookups report it.
 */
#include "ui/layout/VLUIView.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteBatch.h"
#include "engine/values/Array.h"
#include "engine/values/Dictionary.h"
#include "ui/Build.h"
#include "ui/buttons/FixedButton.h"
#include "ui/layout/NodeKinds.h"

namespace {
constexpr char kLogTag[] = "layout";
}

VLUIView* VLUIView::createWithFile(const std::string& file) {
    auto* view = make<VLUIView>();
    return view->initWithFile(file) ? view : nullptr;
}

VLUIView* VLUIView::load(const std::string& file) {
    auto* view = make<VLUIView>();
    // The result can be ignored: after a failure file_ stays empty, which keeps reportMissing from
    // logging the later lookups.
    view->initWithFile(file);
    return view;
}

bool VLUIView::initWithFile(const std::string& file) {
    Dictionary* root = Dictionary::createFromFile(file);
    if (!root) {
        engine::log::error(kLogTag, "cannot read {}", file);
        return false;
    }
    // Reached once the file was read, so a failed call leaves the name and the tables as they
    // were.
    file_ = file;
    tables_ = {};
    // Top-level parts get z-order 0 unless they name one; nested parts get their index.
    addChildren(this, root, false);
    return true;
}

Node* VLUIView::loadNodeFromDict(Dictionary* description) {
    Node* part = description ? buildLayoutNode(*description) : nullptr;
    if (!part) return nullptr;
    // Filed before its children, so a child with the same name in the same table replaces it
    // there.
    file(part);
    if (description->text("type") != "menuItemWithCaption") addChildren(part, description, true);
    return part;
}

void VLUIView::addChildren(Node* parent, Dictionary* description, bool orderByIndex) {
    const Array* children = description->array("children");
    for (int index = 0; children && index < children->count(); ++index) {
        auto* child = children->at<Dictionary>(index);
        Node* part = loadNodeFromDict(child);
        // A child that gives no node still uses up its index: after a skipped child 1, child 2
        // keeps 2 as its default tag.
        if (!part) continue;
        const auto integerOr = [child](const char* key, int fallback) {
            return child->contains(key) ? child->integer(key) : fallback;
        };
        parent->addChild(part, integerOr("zorder", orderByIndex ? index : 0), integerOr("tag", index));
    }
}

void VLUIView::file(Node* part) {
    if (part->getName().empty() || dynamic_cast<SpriteBatch*>(part)) return;
    const TableIndex table = dynamic_cast<Label*>(part) ? kLabels : dynamic_cast<Menu*>(part) ? kMenus : kNodes;
    // The last part filed under a name wins; an earlier one stays in the tree but is no longer
    // reached through this table.
    tables_[table][part->getName()] = part;
}

Node* VLUIView::lookUp(const Table& table, std::string_view name) {
    const auto entry = table.find(name);
    return entry == table.end() ? nullptr : entry->second.get();
}

VLUIView::Table* VLUIView::tableHolding(std::string_view name) {
    for (Table& table : tables_) {
        if (table.contains(name)) return &table;
    }
    return nullptr;
}

Node* VLUIView::getNode(std::string_view name) const {
    return part(name);
}

void VLUIView::reportMissing(std::string_view what, std::string_view name) const {
    // A layout that could not be read has been logged already.
    if (!file_.empty()) engine::log::error(kLogTag, "{} has no {} \"{}\"", file_, what, name);
}

template <class T, class Factory>
T* VLUIView::partOr(std::string_view name, Factory standIn) const {
    // find passes over a part of another kind and goes on to the next table, so a label and a menu
    // may share a name.
    if (T* part = find<T>(name)) return part;
    reportMissing("part of the kind wanted", name);
    return standIn();
}

Label* VLUIView::textPart(std::string_view name) const {
    auto* part = dynamic_cast<Label*>(lookUp(tables_[kLabels], name));
    if (!part) reportMissing("text", name);
    return part;
}

Node* VLUIView::part(std::string_view name) const {
    Node* found = find<Node>(name);
    if (!found) reportMissing("part", name);
    return found;
}

Node* VLUIView::menuPart(std::string_view name) const {
    Node* found = lookUp(tables_[kMenus], name);
    if (!found) reportMissing("menu", name);
    return found;
}

Node* VLUIView::node(std::string_view name) const {
    return partOr<Node>(name, [] { return Node::create(); });
}

Label* VLUIView::label(std::string_view name) const {
    return partOr<Label>(name, [] { return ui::label("", Label::kDefaultFontSize); });
}

Sprite* VLUIView::sprite(std::string_view name) const {
    return partOr<Sprite>(name, [] { return Sprite::create(); });
}

Menu* VLUIView::menu(std::string_view name) const {
    return partOr<Menu>(name, [] { return Menu::create(); });
}

MenuItem* VLUIView::menuItem(std::string_view menuName, int tag) const {
    if (auto* item = menu(menuName)->getChildByTag<MenuItem>(tag)) return item;
    if (find<Menu>(menuName)) engine::log::error(kLogTag, "\"{}\" of {} has no item {}", menuName, file_, tag);
    return MenuItem::create();
}

FixedButton* VLUIView::button(std::string_view name) const {
    return partOr<FixedButton>(name, [] { return FixedButton::createSmall(""); });
}

void VLUIView::setText(std::string_view name, const std::string& text) {
    if (Label* found = textPart(name)) found->setString(text);
}

void VLUIView::setNumber(std::string_view name, int64_t number) {
    setText(name, std::to_string(number));
}

void VLUIView::setPartVisible(std::string_view name, bool visible) {
    if (Node* found = part(name)) found->setVisible(visible);
}

void VLUIView::setTextIfPresent(std::string_view name, const std::string& text) {
    if (auto* found = dynamic_cast<Label*>(lookUp(tables_[kLabels], name))) found->setString(text);
}

void VLUIView::setPartVisibleIfPresent(std::string_view name, bool visible) {
    if (Node* found = find<Node>(name)) found->setVisible(visible);
}

void VLUIView::setNode(std::string_view name, Node* replacement) {
    Table* table = tableHolding(name);
    if (!table) reportMissing("part", name);
    if (!table || !replacement) return;
    // Keeps the old node alive after its table entry is overwritten, as its place is read below.
    // The new node stays in the old one's table whatever its kind, so textPart finds a replaced
    // label only if the new node is a Label too.
    const RefPtr<Node> old = std::exchange(table->find(name)->second, replacement);
    if (old == replacement) return;
    replacement->setName(std::string(name));
    ui::at(replacement, old->getPosition(), old->getAnchorPoint())->setScale(old->getScaleX(), old->getScaleY());
    if (Node* parent = old->getParent()) parent->replaceChild(old, replacement);
}

void VLUIView::removeNode(std::string_view name) {
    if (Table* table = tableHolding(name)) {
        // The extracted entry holds the node until the statement ends, so it is alive while it
        // leaves its parent. Parts below it keep their own entries.
        table->extract(table->find(name)).mapped()->removeFromParent();
    } else {
        reportMissing("part", name);
    }
}

void VLUIView::highlightTab(std::string_view menuName, int tag) {
    if (Node* items = menuPart(menuName)) ui::highlightTab(items, tag);
}

void VLUIView::addMenuHandler(std::string_view menuName, int tag, const Handler& handler) {
    const Node* items = menuPart(menuName);
    if (!items) return;
    if (auto* item = items->getChildByTag<MenuItem>(tag)) {
        item->setCallback(ui::menuCallback(handler));
    } else {
        engine::log::error(kLogTag, "\"{}\" of {} has no item {}", menuName, file_, tag);
    }
}

void VLUIView::addMenuHandlers(std::string_view menuName, const Handler& handler) {
    const Node* items = menuPart(menuName);
    if (!items) return;
    for (Node* child : items->getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) item->setCallback(ui::menuCallback(handler));
    }
}

void VLUIView::addButtonHandler(std::string_view name, Handler handler, Ref* data, int priority) {
    Node* found = part(name);
    auto* button = dynamic_cast<BaseButton*>(found);
    // part has reported a missing name already; this is for a part that is no button.
    if (found && !button) reportMissing("button", name);
    if (!button) return;
    button->setHandler(std::move(handler), data);
    if (priority < 0) button->setTouchPriority(priority);
}
