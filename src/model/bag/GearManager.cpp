#include "model/bag/GearManager.h"

#include "core/Events.h"
#include "engine/values/Dictionary.h"
#include "model/ListReplies.h"
#include "model/Player.h"
#include "model/RecordWriter.h"
#include "model/Session.h"
#include "model/UnknownOutcome.h"
#include "model/bag/Gear.h"
#include "model/replies/GearReplies.h"

namespace {

enum GearField { kId, kMid, kLevel, kHeroId, kGearFields };

Gear* readGear(const std::string& text) {
    const Record record(text);
    return Gear::create(record.integer(kMid), record.integer(kLevel), record.longInteger(kId),
                        record.longInteger(kHeroId));
}

}  // namespace

GearManager* GearManager::getInstance() {
    return Session::current().get<GearManager>();
}

GearManager::GearManager() {
    onReply(commands::kLoadGears, this, &GearManager::onGearsLoaded);
    onReply(commands::kPutOnGear, this, &GearManager::onPutOnGear);
}

void GearManager::loadGears() {
    if (!gears_ || dirty_) sendCommand(commands::kLoadGears);
}

Array* GearManager::getGears() {
    loadGears();
    return cachedGears();
}

Dictionary* GearManager::getGearsByHeroId(int64_t heroId) const {
    const auto found = wornByHero_.find(heroId);
    return found == wornByHero_.end() ? Dictionary::create() : found->second.get();
}

Dictionary* GearManager::getGearCordByHeroId(int cordId, int64_t heroId) const {
    Dictionary* pieces = Dictionary::create();
    for (Gear* gear : getGearsByHeroId(heroId)->items<Gear>()) {
        if (gear->getCordId() == cordId) pieces->set(gear->getPosition(), gear);
    }
    return pieces;
}

void GearManager::putOnGear(Gear* gear, int64_t heroId) {
    if (gear) sendCommand(commands::kPutOnGear, gear->getId(), heroId, powerAfterMove(gear, heroId));
}

void GearManager::setLevelOf(int64_t id, int level) {
    if (Gear* listed = findGear(id)) RecordWriter::setLevel(*listed, level);
}

void GearManager::addGear(Gear* gear) {
    if (gears_) gears_->add(gear);
}

// By id, as the level is set: the pieces that a screen offered may be of a list that has since been loaded again.
void GearManager::removeGears(const std::vector<Gear*>& gears) {
    for (const Gear* gear : gears) {
        Gear* listed = findGear(gear->getId());
        if (!listed) continue;
        const RefPtr<Gear> held = listed;
        moveGear(listed, 0);
        gears_->remove(listed);
    }
}

void GearManager::onGearsLoaded(const Reply& reply) {
    const ListReply list = ListReply::read(reply);
    // A list cut inside its records is no list, rather than the whole of a smaller one: what is worn stays as it was,
    // and the list is asked for again where it is next shown.
    if (!acceptWholeList(list, kGearFields)) return setDirty(true);
    setDirty(false);
    wornByHero_.clear();
    gears_ = readRecords(list.records, kGearFields, readGear);
    for (Gear* gear : gears_->items<Gear>()) moveGear(gear, gear->getHeroId());
    dispatch(events::kGearsLoaded);
}

void GearManager::onPutOnGear(const Reply& reply) {
    const PutOnGearReply move = PutOnGearReply::read(reply);
    if (outcome::settleUnknown(move.code, {}, Stake::kGear)) return;
    if (Gear* takenOff = findGear(move.takenOffId)) moveGear(takenOff, 0);
    Gear* moved = findGear(move.gearId);
    if (moved) moveGear(moved, move.heroId);
    dispatch(events::kPutOnGear, moved);
    dispatch(events::kUpdateGearStatus);
}

Gear* GearManager::findGear(int64_t id) const {
    if (!gears_ || id == 0) return nullptr;
    return gears_->find<Gear>([id](const Gear* gear) { return gear->getId() == id; });
}

void GearManager::moveGear(Gear* gear, int64_t heroId) {
    Dictionary* previous = getGearsByHeroId(gear->getHeroId());
    if (previous->at(gear->getPosition()) == gear) previous->remove(gear->getPosition());

    gear->setHeroId(heroId);
    if (heroId <= 0) return;
    RefPtr<Dictionary>& worn = wornByHero_[heroId];
    if (!worn) worn = Dictionary::create();
    worn->set(gear->getPosition(), gear);
}

// Heroes read their gear from this cache, so the move is tried out on a copy of it.
int GearManager::powerAfterMove(Gear* gear, int64_t heroId) {
    auto actual = wornByHero_;
    const int64_t wearer = gear->getHeroId();
    for (auto& [hero, worn] : wornByHero_) worn = worn->copy();

    moveGear(gear, heroId);
    const int power = Player::getInstance()->getPower();

    gear->setHeroId(wearer);
    wornByHero_ = std::move(actual);
    return power;
}
