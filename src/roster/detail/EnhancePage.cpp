/*
 * Shows a unit beside itself one star higher, lists what the step costs and has the server carry
 * it out. build fills in the comparison at once and the cost as soon as the materials are loaded.
 * enhance checks the cost and the teams' leadership, sends the command and remembers it in sent_;
 * onEnhance takes that back, updates the account and refreshes what is on show. If the same unit
 * is still there, an animation plays and ends in another build. cost_ belongs to the unit on show
 * and sent_ to the open request, so the two can concern different units.
 */
#include "roster/detail/EnhancePage.h"

#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "core/TextConfigs.h"
#include "core/Utils.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/services/Analytics.h"
#include "model/AccountChanges.h"
#include "model/Looks.h"
#include "model/Player.h"
#include "model/PowerPreview.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/bag/Item.h"
#include "model/replies/GrowthReplies.h"
#include "model/units/Hero.h"
#include "roster/UnitFacts.h"
#include "roster/detail/HeroDetail.h"
#include "roster/detail/SoldierDetail.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/sprites/SpriteWithTip.h"

namespace {

// The strings and the z order in which the hero and soldier pages differ, looked up through
// variantOf so that the methods need not branch for them.
struct Variant {
    const char* layout;
    const char* command;
    const char* analyticsEvent;
    const char* analyticsMid;
    int trayZ;
};

constexpr Variant kHeroPage{"template_hero_enhance.plist", commands::kHeroEnhance, "enhanceHero", "HeroMid", 103};
constexpr Variant kSoldierPage{"template_soldier_enhance.plist", commands::kSoldierEnhance, "enhanceSoldier",
                               "soldierMid", 0};

const Variant& variantOf(UnitKind kind) {
    return kind.pick(kHeroPage, kSoldierPage);
}

constexpr float kAvatarY = 296;
constexpr float kNextAvatarX = 105;
constexpr int kMaterialPlaces = 5;
constexpr int kMaterialStep = 60;
// The parts of the layout that hold the next star's values. They fade out in the hand-over and
// come back after the page is built again.
constexpr std::array kNextStarParts{"levelLayer2", "property2"};
constexpr int kRowZ = 1000;
constexpr int kRowTag = 1;
constexpr int kCellZ = 100;
constexpr int kCellTag = 1;

constexpr char kEffectSheet[] = "anim_enhance.plist";
constexpr float kEffectScale = 2;
constexpr int kAnimationTag = 1;
// Also enters the timing in playEnhanceAnim: a longer time here needs a longer second delay there.
constexpr float kHandOverSeconds = 0.5f;

bool isAtCap(const UnitModel* unit) {
    return unit->getStar() >= UnitKind::kMaxStar;
}

/// With no next star beside it, the avatar stands in the middle.
float currentAvatarX(const UnitModel* unit) {
    // With two avatars, the places 35 and 105 are one block width of 70 apart; 70 is halfway
    // between them.
    return isAtCap(unit) ? 70 : 35;
}

ParticleEmitter* createOrb() {
    ParticleEmitter* orb = ParticleEmitter::createMeteor(150, nullptr);
    orb->setFrame(ui::sprite("anim_manaorb_flying.png")->getFrame());
    auto& settings = orb->settings();
    settings.gravity = {0, 0};
    settings.life = {0.5f, 0.2f};
    settings.size.mean = 50;
    settings.startColor = {255, 255, 0, 255};
    return orb;
}

/// Whole again after a hand-over that was cut short.
void restoreOpacity(Node* node) {
    // A part missing from the layout is passed over. Running actions are stopped first, or a fade
    // would go on changing the opacity after the reset. The children are walked as well, since
    // each has an opacity of its own.
    if (!node) return;
    node->stopAllActions();
    node->setOpacity(255);
    for (Node* child : node->getChildren()) restoreOpacity(child);
}

}  // namespace

EnhancePage::EnhancePage(UnitDetail& screen) : DetailPage(screen) {
    // One node under two names: the screen moves it on and off as sidePanel_, while this page
    // reaches the parts of the layout through view_.
    sidePanel_ = view_ = VLUIView::load(variantOf(kind()).layout);
    view_->setNode("bg", ui::panel(ui::Panel::kBox, {150, 240}));
    view_->setNode("decorateBg", ui::panel(ui::Panel::kDecorate, {130, 125}));

    lowerPanel_ = createTray();
    lowerPanelZ_ = variantOf(kind()).trayZ;
    // A node of its own within the tray, so that the cells can be cleared or faded without
    // touching the band and its divider.
    materialRow_ = ui::add(lowerPanel_, ui::named(Node::create(), "materials"), {10, 42}, kRowZ, kRowTag);

    // Lies among the buttons because the lower panel is hidden at the highest star, just when this
    // notice is needed.
    capNotice_ = ui::add(buttons_, Node::create());
    ui::add(capNotice_, ui::panel(ui::Panel::kAlpha, {320, 70}), {160, 45}, anchor::kBottom);
    addDivider(capNotice_);
    ui::add(capNotice_, ui::sprite("text_enhanced_to_cap.png"), {160, 77});
    enhanceButton_ = ui::named(addButton("ui_enhance", {160, 17}, {this, &EnhancePage::enhance}), "enhanceButton");
}

// A star-up whose answer will not be heard may still have been carried out.
EnhancePage::~EnhancePage() {
    // onEnhance empties sent_ whatever the answer is, so a value here means that the request is
    // still open.
    if (sent_) sent_->kind.reloadLater();
}

void EnhancePage::build() {
    // Runs for each showing and again after an enhancement, so everything left from before is
    // cleared first. The button stays disabled until createEnhanceRescList has judged the new
    // cost, which does not happen at the highest star or when the materials fail to load.
    showing_ = true;
    showComparison();
    cost_.reset();
    materialRow_->removeAllChildren();
    enhanceButton_->disable();

    const bool atCap = isAtCap(unit());
    capNotice_->setVisible(atCap);
    lowerPanel_->setVisible(!atCap);
    if (!atCap) withMaterials([this] { createEnhanceRescList(); });
}

void EnhancePage::leave() {
    DetailPage::leave();
    showing_ = false;
    // Otherwise the rest of the sequence could run for another unit. moveNextAvatarUp uses
    // nextAvatar_, which is null for a unit at the highest star.
    view_->stopActionByTag(kAnimationTag);
}

void EnhancePage::showComparison() {
    UnitModel* next =
        isAtCap(unit()) ? nullptr : kind().create(unit()->getMid(), unit()->getStar() + 1, unit()->getLevel());
    // The same unit a star higher: what it wears counts on both sides of the comparison.
    if (next) next->setId(unit()->getId());
    using namespace unit_facts;
    const unsigned shown =
        kind().pick(kHp | kAttack | kDefence | kMagicDefence | kLeadership, kAttack | kCombo | kLeadership);
    unit_facts::showStats(view_, unit(), shown, "1");
    unit_facts::showLevel(view_, unit(), "1");
    // At the highest star next is null here, so both helpers have to cope with a null unit.
    unit_facts::showStats(view_, next, shown, "2");
    unit_facts::showLevel(view_, next, "2");
    // After a complete hand-over these parts are faded out, and after an interrupted one they are
    // somewhere in between.
    for (const char* part : kNextStarParts) restoreOpacity(view_->getNode(part));

    view_->removeChild(currentAvatar_);
    view_->removeChild(nextAvatar_);
    currentAvatar_ = ui::add(view_, createEnhanceAvatar(unit()), {currentAvatarX(unit()), kAvatarY}, 1);
    nextAvatar_ = next ? ui::add(view_, createEnhanceAvatar(next), {kNextAvatarX, kAvatarY}, 1) : nullptr;
}

Node* EnhancePage::createEnhanceAvatar(const UnitModel* subject) const {
    constexpr Size kBlock{70, 90};
    Sprite* block = looks::canvas(kBlock);
    Label* name = ui::label(unit()->getName(), 13, looks::unitColor(unit()->getStar()));
    // Two blocks stand side by side: a clear gap keeps their names apart.
    ui::add(block, ui::fitWidth(name, kBlock.width - 10), {35, 83});
    ui::add(block, subject->getAvatar(false), {35, 45}, anchor::kCenter);
    ui::add(block, ui::starRow(subject->getStar(), 0.5f, 12), {35, 0}, anchor::kBottom);
    return block;
}

// What it takes

void EnhancePage::createEnhanceRescList() {
    // Reached only through withMaterials, as EnhanceCost::of needs the materials loaded.
    cost_ = EnhanceCost::of(kind(), unit());
    int x = 0;
    for (const EnhanceCost::Entry& entry : cost_->entries) {
        if (entry.isUnit) {
            ui::add(materialRow_, createUnitCell(entry), {x, 37.5f}, anchor::kLeft, kCellZ, kCellTag);
        } else {
            ui::add(materialRow_, createMaterialCell(entry), {x, 10}, anchor::kBottomLeft, kCellZ, kCellTag);
        }
        // The cost has at most five entries, so the last cell starts at 4 * 60 = 240 in the row.
        // The row itself begins at 10, which puts that cell at 250 and leaves 70 of the tray's
        // 320.
        x += kMaterialStep;
    }
    cost_->isMet() ? enhanceButton_->enable() : enhanceButton_->disable(Configs::getText("tip_resource_insufficient"));
}

Node* EnhancePage::createUnitCell(const EnhanceCost::Entry& entry) const {
    // With no unit to spare, one of the wanted star is created just for its picture. create is
    // given no race, so that is copied from the unit on show.
    UnitModel* shown = entry.unit;
    if (!shown) {
        shown = kind().create(unit()->getMid(), entry.star, 1);
        shown->setRace(unit()->getRace());
    }
    // A hero to be spent shows its larger avatar; a soldier keeps the small one.
    Sprite* avatar = kind().isHero() ? static_cast<Hero*>(shown)->getLargeAvatar(false) : shown->getAvatar(false);
    if (!entry.unit)
        ui::add(avatar, ui::label(Configs::getText("ui_resource_insufficient"), 10, color::kWhite), {30, 30});
    return SpriteWithTip::create(avatar, Configs::getText("tip_name_with_star", entry.star, unit()->getName()),
                                 {100, 20});
}

Node* EnhancePage::createMaterialCell(const EnhanceCost::Entry& entry) {
    Sprite* avatar = Item::create(kItemMaterial, entry.mid)->getAvatar();
    ui::add(avatar, TextureUtils::getAmountPortion(entry.amount, entry.owned), {50, 0}, anchor::kBottomRight);
    // The shortage mark lies over the count.
    if (!entry.isMet()) ui::add(avatar, ui::sprite("ui_lack_resource.png"), {0, 0}, anchor::kBottomLeft);
    // A tap opens the drop guide instead of the sprite's own tip.
    return withDropGuide(avatar, entry.mid)->disableTip();
}

// Enhancing

void EnhancePage::enhance() {
    if (kind().isHero()) HeroDetail::reportToGuide(guide::FeatureGuide::kEnhance, guide::homeGuide::kEnhanced);
    // cost_ is empty while the materials load and again during the animation, so its presence is
    // tested before its content.
    if (!cost_ || !cost_->isMet()) return showTip("tip_resource_insufficient");
    if (const auto team = findOverloadedTeam(kind(), unit())) {
        return showTip("tip_soldier_enhance_exceed_leadership", TextConfigs::getTeamName(*team));
    }

    // A second tap while the answer is on its way must not send the command again.
    enhanceButton_->disable();
    const Units spent = cost_->units();
    const char* command = variantOf(kind()).command;
    onReply(command, this, &EnhancePage::onEnhance);
    // After the id and the power at the next star come 1 and the id of the first unit to be spent,
    // or 0 and 0 when the cost is materials alone.
    sendCommand(command, unit()->getId(), powerAtStar(unit(), unit()->getStar() + 1), spent.empty() ? 0 : 1,
                spent.empty() ? 0 : spent.front()->getId());
    // Copies the cost, because cost_ changes as soon as another unit is shown. The references
    // inside keep the unit and those to be spent alive until the answer comes.
    sent_ = Sent{kind(), unit(), *cost_};
}

void EnhancePage::onEnhance(const Reply& reply) {
    stopReplies(variantOf(kind()).command, this);
    const EnhanceReply enhancement = EnhanceReply::read(reply);
    const int code = enhancement.code;
    // Taken out before any of the returns below, so that the destructor does not ask for a reload
    // once the answer has arrived.
    const std::optional<Sent> sent = std::exchange(sent_, std::nullopt);
    // The materials spent are units of the same kind and items of the bag.
    if (outcome::settleUnknown(code, {results::kGoldShort}, kind().stake() | Stake::kBag)) return;
    // A refusal changed nothing on the server.
    if (code != Reply::kSuccess) return showTip("tip_enhance_fail");
    // Without the remembered request it is unknown what to change in the account, so the records
    // are left to be reloaded.
    if (!sent) return kind().reloadLater();

    UnitModel* enhanced = sent->unit;
    // Has to come before enhanceUnit, as the event reports the star from before the change.
    recordAnalytics(enhanced);
    account::enhanceUnit(enhanced, enhancement.star, enhancement.gold, sent->kind.isHero(), sent->cost.units(),
                         sent->cost.materials());

    // Comes after the account has changed, so that the strip is made from the new roster.
    screen_.createStrip();
    // If the page still shows this unit, the animation plays and rebuilds the page at its end.
    // With another unit on the page, it is rebuilt at once. If the page has been left but the unit
    // is still on the screen, only the portrait is out of date. In any other case nothing here
    // needs redrawing.
    if (showing_ && enhanced == unit()) {
        // This cost has been paid. Leaving cost_ empty makes enhance refuse until the next build.
        cost_.reset();
        playEnhanceAnim();
    } else if (showing_) {
        build();  // Another unit is on show, and its materials may have gone.
    } else if (enhanced == unit()) {
        screen_.showPortrait();
    }
    AudioUtils::playEffect("main_enchance.mp3");
    if (!kind().isHero()) SoldierDetail::reportToTutorial(guide::soldierSacrifice::kStarsRaised);
}

void EnhancePage::recordAnalytics(const UnitModel* enhanced) const {
    const Player* player = Player::getInstance();
    const Variant& variant = variantOf(kind());
    engine::analytics::event(variant.analyticsEvent, {{"userLevel", std::to_string(player->getLevel())},
                                                      {"enhanceTimes", "1"},
                                                      {variant.analyticsMid, std::to_string(enhanced->getMid())},
                                                      {"starBeforeEnhance", std::to_string(enhanced->getStar())},
                                                      {"userID", player->getUid()}});
}

// The animation: the materials burst and fly into the portrait, and the next avatar takes the current one's place.

void EnhancePage::playEnhanceAnim() {
    // Bursts, flash and orbs lie in the screen's layer and remove themselves. The hand-over runs
    // on view_ under a tag instead, so that leave can stop it.
    Node* effects = screen_.getEffectLayer();
    for (int place = 0; place < kMaterialPlaces; ++place) {
        Sprite* burst = createEffect(kEffectSheet, "anim_enhance_resc", 0.05f, nullptr,
                                     act::call(this, &EnhancePage::playEnhanceRescAnim));
        ui::add(effects, ui::scaled(burst, kEffectScale), {38 + kMaterialStep * place, 70});
    }
    // Waits 0.6 s, so the flash is already 0.2 s old when the hand-over begins at 0.8 s.
    Sprite* flash = createEffect(kEffectSheet, "anim_enhance", 0.1f, act::delay(0.6f));
    ui::add(effects, ui::scaled(flash, kEffectScale), {0, 0}, anchor::kBottomLeft);

    // The second delay matches the avatar's movement in moveNextAvatarUp: 0.2 + 0.2 + 0.5 = 0.9 s.
    // A shorter one would rebuild the page while the avatar is still sliding.
    Action* handOver = act::sequence(act::delay(0.8f), act::call(this, &EnhancePage::moveNextAvatarUp),
                                     act::delay(0.9f), act::call(this, &EnhancePage::finishEnhanceAnim));
    view_->runAction(handOver->setTag(kAnimationTag));
}

void EnhancePage::playEnhanceRescAnim() {
    for (int place = 0; place < kMaterialPlaces; ++place) {
        // The orbs start at 35, 95 and so on up to 275, and all end at the same point, {90, 250}.
        const int x = 35 + kMaterialStep * place;
        ui::add(screen_.getEffectLayer(), createOrb(), {x, 67})
            ->runAction(act::sequence(act::bezierTo(0.3f, {x, 150}, {x, 200}, {90, 250}), act::removeSelf()));
    }
}

void EnhancePage::moveNextAvatarUp() {
    // The account has held the new star since onEnhance; the portrait waits until now to change
    // together with the avatars.
    screen_.showPortrait();
    Utils::spriteFadeOut(currentAvatar_, kHandOverSeconds);
    Utils::spriteFadeOut(materialRow_, kHandOverSeconds);
    for (const char* part : kNextStarParts) Utils::spriteFadeOut(view_->getNode(part), kHandOverSeconds);
    // The target depends on the star just gained. Below the highest star the move is 35 - 105 =
    // -70, onto the current avatar's place; at the highest star it is 70 - 105 = -35, to the
    // middle, where build will then put the single avatar.
    nextAvatar_->runAction(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1),
                                         act::moveBy(kHandOverSeconds, {currentAvatarX(unit()) - kNextAvatarX, 0})));
}

void EnhancePage::finishEnhanceAnim() {
    // Must precede the fade-in: showComparison stops all actions on these parts, so a fade begun
    // earlier would be cancelled. It also gives them the values of the following star.
    build();
    for (const char* part : kNextStarParts) Utils::spriteFadeIn(view_->getNode(part), 0.2f);
}
