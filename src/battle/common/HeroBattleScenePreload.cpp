/*
 * Gathers what a battle will draw and play into two queues, one for what can appear from the start
 * and one for what only moves bring on. Both are emptied and filled before either is started. The
 * fixed tables are joined by whatever the scene's node tree shows at that moment, the art of the
 * board's team and the opponent's share, so the board and the bottom bar have to be in place
 * first.
 */
#include "battle/attack/AttackFactory.h"
#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "battle/common/BattlePreload.h"
#include "battle/common/HeroBattleScene.h"
#include "battle/skills/HeroSkill.h"
#include "core/Configs.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Preloader.h"
#include "ui/layout/VLUIView.h"

namespace {

/// What either battle may show once it has begun: effects, skills that light up, the numbers of damage and healing,
/// the count, the hero's wounds and coins.
constexpr const char* kSheets[] = {"effect_battle.plist", "anim_heroskill_available.plist"};
constexpr const char* kPictures[] = {
    "damage_font.png", "healing_font.png",         "crit_font.png",           "ub_ready.png",
    "ub_go.png",       "ub_heroskill_text_bg.png", "eb_injured_red_edge.png", "eb_shadow.png",
    "eb_coin.png",     "eb_coin_large.png",        "ui_summon_light.png",     "ui_general_popup_bg_large-h.png"};
constexpr const char* kSounds[] = {"soldier_remove_2.mp3", "dropgain.mp3", "battle_win.mp3", "battle_lose.mp3",
                                   "battle_end_cheer.mp3"};

/// What only moves bring on: the cut-ins and portraits of ultimates, named first so that they are first to be handed
/// on, the soldiers' attacks, drops and the result.
constexpr const char* kSheetsAfterMoves[] = {"anim_soldier_ult.plist", "items.plist"};
constexpr const char* kPicturesAfterMoves[] = {
    "anim_soldier_ult.png", "soldier_portrait.png",       "battle_attack_effect0.png",  "gears.png",
    "ub_endanim_wing.png",  "ub_text_battle_success.png", "ub_text_battle_failed.png",  "ub_endanim_shield.png",
    "ub_endanim_sword.png", "ub_endanim_sword_shine.png", "ub_endanim_shield_grey.png", "ub_endanim_sword_grey.png"};

}  // namespace

namespace battle_preload {

// A name found in the frame cache stands for a part of a sheet, so the whole sheet's texture is
// queued; any other name is taken for an image file. A frame is therefore found only if its sheet
// has been loaded before.
void picture(Preloader& preloader, const std::string& name) {
    if (const SpriteFrame* frame = SpriteFrameCache::getInstance()->getFrame(name)) {
        preloader.addTexture(frame->getTexture());
    } else {
        preloader.addImage(name);
    }
}

// Walks the tree depth first. The tests are not exclusive: a node adds something for each type
// that it matches, and its children are visited in any case. The node must not be null.
void shown(Preloader& preloader, Node* node) {
    if (const auto* sprite = dynamic_cast<Sprite*>(node)) preloader.addTexture(sprite->getTexture());
    if (const auto* slice = dynamic_cast<NineSlice*>(node)) picture(preloader, slice->getImageName());
    if (const auto* skill = dynamic_cast<HeroSkill*>(node)) skill->preload(preloader);
    for (Node* child : node->getChildren()) shown(preloader, child);
}

void layout(Preloader& preloader, const std::string& file) {
    preloader.addPropertyList(file);
    // The view is built only to learn which pictures it uses and is not put on the scene. If it
    // cannot be built, the property list is still queued.
    if (VLUIView* view = VLUIView::createWithFile(file)) shown(preloader, view);
}

}  // namespace battle_preload

void HeroBattleScene::preloadBattle() {
    Preloader& preloader = *preloader_;
    Preloader& afterMoves = *afterMoves_;
    // Requests left from an earlier battle are dropped, so that the queues hold this battle's
    // alone.
    preloader.clear();
    afterMoves.clear();
    for (const char* sheet : kSheetsAfterMoves) afterMoves.addSheet(sheet);
    for (const char* picture : kPicturesAfterMoves) battle_preload::picture(afterMoves, picture);
    for (const char* sheet : kSheets) preloader.addSheet(sheet);
    for (const char* picture : kPictures) battle_preload::picture(preloader, picture);
    battle_preload::picture(preloader, style_.orbTexture);
    for (const char* sound : kSounds) preloader.addSound(sound);
    // The background, the bottom bar and the skills are reached through the scene itself, so what
    // is added to it later is not covered.
    battle_preload::shown(preloader, this);
    if (matrix_) {
        for (const BoardTeam::Member& member : matrix_->getTeam().getMembers()) {
            Soldier::preloadArt(preloader, member.type, member.star);
            // The type is copied into the step, because the step may run after the loop, when the
            // reference to the member is no longer valid.
            preloader.addStep([type = member.type] { AttackFactory::preloadScripts(type); });
        }
    }
    // An ultimate's shots and hits come from the table.
    preloader.addStep([] { configs()->getUltFactor(0); });
    preloadOpponent(preloader, afterMoves);
    preloader.start();
    afterMoves.start();
}
