#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "battle/common/HeroBattleScene.h"
#include "battle/skills/HeroSkill.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Preloader.h"

namespace {

/// What any battle may show after it has begun: effects, ultimates' cut-ins and portraits, the numbers of damage and
/// healing, skills that light up, and the result popup.
constexpr const char* kSheets[] = {"effect_battle.plist", "items.plist", "anim_soldier_ult.plist",
                                   "anim_heroskill_available.plist", "anim_battle_result_star.plist"};
constexpr const char* kPictures[] = {"soldier_portrait.png",
                                     "battle_attack_effect0.png",
                                     "damage_font.png",
                                     "healing_font.png",
                                     "crit_font.png",
                                     "gears.png",
                                     "ui_battle_result_bg.png",
                                     "ui_scale9_inset.png",
                                     "ui_locale.png"};
constexpr const char* kSounds[] = {"soldier_remove_2.mp3",  "dropgain.mp3",         "battle_win.mp3",
                                   "battle_lose.mp3",       "battle_end_cheer.mp3", "battle_end_levelup.mp3",
                                   "battle_boss_appear.mp3"};

/// The pictures that the scene shows already, and the hero's skills.
void preloadShown(Preloader& preloader, Node* node) {
    if (const auto* sprite = dynamic_cast<Sprite*>(node)) preloader.addTexture(sprite->getTexture());
    if (const auto* skill = dynamic_cast<HeroSkill*>(node)) skill->preload(preloader);
    for (Node* child : node->getChildren()) preloadShown(preloader, child);
}

}  // namespace

void HeroBattleScene::preloadBattle() {
    Preloader& preloader = *preloader_;
    preloader.clear();
    for (const char* sheet : kSheets) preloader.addSheet(sheet);
    for (const char* picture : kPictures) preloader.addImage(picture);
    preloader.addImage(style_.orbTexture);
    for (const char* sound : kSounds) preloader.addSound(sound);
    preloadShown(preloader, this);
    if (matrix_) {
        for (const BoardTeam::Member& member : matrix_->getTeam().getMembers()) {
            Soldier::preloadArt(preloader, member.type, member.star);
        }
    }
    preloadOpponent(preloader);
    preloader.start();
}
