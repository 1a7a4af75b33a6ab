/*
 * Fills a popup with a progress header and a scrolling list that holds one framed entry for each
 * VIP level found in the config. The first call of prepare builds the boxes and the list and
 * scrolls to the player's own level. Each call ends in updateVip, which replaces the header, so
 * later calls leave the entries as they were built. showVip adds to levels_ and therefore needs
 * the list to exist.
 */
#include "features/shop/VipInfoPopup.h"

#include "core/TextConfigs.h"
#include "model/Player.h"
#include "ui/Ui.h"
#include "ui/scroll/VLScrollInfoView.h"

namespace {

constexpr Rect kBoxSource{0, 0, 143, 69};
constexpr Rect kBoxInsets{9, 9, 125, 51};
constexpr Rect kEntrySource{0, 0, 30, 25};
constexpr Rect kEntryInsets{6, 6, 18, 13};
constexpr float kEntryWidth = 232;
constexpr float kLineStep = 18;
constexpr float kFirstLine = 46;
constexpr float kEntrySpacing = 10;
constexpr int kLineFontSize = 10;
constexpr float kHeaderY = 350;

Node* box(Size size) {
    return ui::nineSlice("ui_scale9_bg.png", kBoxSource, kBoxInsets, size);
}

}  // namespace

VipInfoPopup* VipInfoPopup::create() {
    return make<VipInfoPopup>();
}

bool VipInfoPopup::init() {
    return ContentPopup::init(Configs::getText("ui_title_vip"), 1.0f);
}

void VipInfoPopup::prepare() {
    if (!levels_) {
        ui::add(this, box({250, 50}), {18, 325}, anchor::kBottomLeft, -1);
        ui::add(this, box({250, 300}), {18, 18}, anchor::kBottomLeft, -1);
        levels_ = ui::named(VLScrollInfoView::createWithViewSize({250, 280}), "vipLevels");
        ui::add(this, levels_.get(), {25, 30}, anchor::kBottomLeft);
        const int own = Player::getInstance()->getVIP();
        float ownOffset = 0;
        // The first level without a row ends the list, so the levels in the config must run from 0
        // without a gap. If the player's level has no entry, ownOffset stays 0 and the list opens
        // at its top.
        for (int level = 0;; ++level) {
            const ConfigRow* row = configs()->getVipConfig(level);
            if (!row) break;
            const float offset = showVip(level, row);
            if (level == own) ownOffset = offset;
        }
        levels_->moveToPosition(ownOffset, 0);
    }
    updateVip();
}

float VipInfoPopup::showVip(int level, const ConfigRow* row) {
    if (!row) return 0;
    Node* entry = Node::create();
    ui::add(entry, TextureUtils::getVipLabel(level), {101, -23});

    float y = kFirstLine;
    // y counts downwards from the top of the entry and is drawn negated. Each line moves it on, so
    // a privilege that is skipped leaves no gap.
    const auto line = [&](const std::string& text) {
        ui::add(entry, ui::label(text, kLineFontSize), {0, -y}, anchor::kTopLeft);
        y += kLineStep;
    };
    if (level > 0) {
        line(Configs::getText("text_vip_need_recharge", row->integer("need_recharged")));
        if (level > 1) line(Configs::getText("text_vip_privilege_prev", level - 1));
    }
    // The config numbers functions from 1, and only the value 1 in a column counts as unlocked.
    for (int i = 1; i <= configs()->getSystemConfig("vip_function_count"); ++i) {
        if (row->integer(formatText("unlockfunc%d", i)) == 1) {
            line(Configs::getText("text_vip_function_unlock", Configs::getText(formatText("text_vip_function_%d", i))));
        }
    }
    const std::pair<const char*, const char*> limits[] = {
        {"elite_reset_limit", "text_vip_elite_reset_limit"},
        {"buy_energy_limit", "text_vip_buyenergy_limit"},
        {"trial_reset_limit", "text_vip_trial_reset_limit"},
    };
    for (const auto& [column, key] : limits) {
        if (const int value = row->integer(column); value > 0) line(Configs::getText(key, value));
    }
    const int consumables = configs()->getSystemConfig("consumable_count");
    for (int mid = 1; mid <= consumables; ++mid) {
        if (const int value = row->integer(formatText("free_consumable%d", mid)); value > 0) {
            line(Configs::getText("text_vip_free_consumable", TextConfigs::getConsumableName(mid), value));
        }
    }
    for (int mid = 1; mid <= consumables; ++mid) {
        if (const int value = row->integer(formatText("consumable%d_buylimit", mid)); value > 0) {
            line(Configs::getText("text_vip_consumable_buy_limit", TextConfigs::getConsumableName(mid), value));
        }
    }

    // The frame can be made only now, since its height follows from the lines written. Three lines
    // leave y at 46 + 3 * 18 = 100, so the frame is 120 high, and the entry hangs from its top
    // edge at 120.
    const float height = y + 20;
    Node* frame = ui::nineSlice("ui_scale9_decorate.png", kEntrySource, kEntryInsets, {kEntryWidth, height});
    frame->setAnchorPoint({0, 0.5f});
    ui::add(frame, entry, {10, height});
    return levels_->addItem(frame, kEntrySpacing);
}

void VipInfoPopup::updateVip() {
    // The old header goes with all its children, otherwise new labels would be drawn over the old
    // ones.
    if (header_) header_->removeFromParent();
    header_ = ui::add(this, Node::create(), {}, 1);
    const Player* player = Player::getInstance();
    ui::scaled(ui::add(header_.get(), TextureUtils::getVipLabel(player->getVIP()), {20, kHeaderY}, anchor::kLeft),
               0.8f);
    ui::add(header_.get(), ui::sprite("ui_vip_experience_bg.png"), {180, kHeaderY});
    Sprite* bar = ui::add(header_.get(), ui::sprite("ui_vip_experience_bar.png"), {102.5f, kHeaderY}, anchor::kLeft);
    // At the highest level there is no next row: the bar keeps its full width and no amount is
    // shown.
    if (const ConfigRow* next = configs()->getVipConfig(player->getVIP() + 1)) {
        const int needed = next->integer("need_recharged");
        // With 300 recharged of 1200 the bar is scaled to 0.25, and its left anchor keeps the
        // start in place. A requirement of 0 shows a full bar instead of dividing by zero.
        bar->setScaleX(needed > 0 ? static_cast<float>(player->getRecharged()) / static_cast<float>(needed) : 1.0f);
        Label* amount = ui::label(formatText("%d/%d", player->getRecharged(), needed), kLineFontSize);
        ui::add(header_.get(), ui::named(amount, "vipProgress"), {180, kHeaderY});
    }
}
