#include "model/notices/ActivitiesManager.h"

#include <algorithm>

#include "core/Configs.h"
#include "core/Events.h"
#include "core/GameTypes.h"
#include "core/LuaDelegate.h"
#include "core/NetManager.h"
#include "core/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/Quit.h"
#include "engine/lua/State.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/AssetUpdater.h"
#include "engine/services/Files.h"
#include "engine/values/Values.h"
#include "model/Session.h"
#include "model/UnknownOutcome.h"
#include "model/replies/ActivityReply.h"
#include "model/replies/ListReply.h"

namespace {

constexpr char kScriptType[] = "ActivitiesManager";

// What a server that sends no activity section stands for. The window lies in the past: the scripts decide.
constexpr int kDefaultActivities[] = {2, 3, 4, 5, 6};
constexpr int64_t kDefaultBegin = 333333;
constexpr int64_t kDefaultEnd = 555555;

std::string beginKey(int id) {
    return formatText("begintime%d", id);
}

std::string endKey(int id) {
    return formatText("endtime%d", id);
}

/// Lets go of what was read from a package that has just been taken back: the texts and the sprite sheets with their
/// pictures are read again from what is installed now.
void forgetFallenBackPackage() {
    configs()->reloadTexts();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->reloadSheets();
}

std::string scriptFile(int id) {
    return formatText("activities%d.lua", id);
}

std::string scriptFunction(int id, const char* suffix) {
    return formatText("act%d%s", id, suffix);
}

}  // namespace

ActivitiesManager* ActivitiesManager::getInstance() {
    return Session::current().get<ActivitiesManager>();
}

ActivitiesManager::ActivitiesManager() : valid_(Dictionary::create()), windows_(Dictionary::create()) {
    onReply(commands::kLoadAct, this, &ActivitiesManager::onLoadActRewards);
    onReply(commands::kAct, this, &ActivitiesManager::onAct);
}

void ActivitiesManager::prepareActs(Array* fields, int countField) {
    takeActs(listAt(Reply(fields), countField));
}

void ActivitiesManager::takeActs(const std::optional<std::vector<std::string>>& records) {
    clear();
    if (!records) {
        for (const int id : kDefaultActivities) announce(id, kDefaultBegin, kDefaultEnd);
        return;
    }
    for (const std::string& text : *records) {
        const Record record(text);
        if (record.size() == 3) {
            announce(record.integer(0), record.longInteger(1), record.longInteger(2));
        } else {
            announce(record.integer(0), Utils::getSystemTime(), record.longInteger(1));
        }
    }
}

void ActivitiesManager::announce(int id, int64_t begin, int64_t end) {
    if (std::find(announced_.begin(), announced_.end(), id) == announced_.end()) announced_.push_back(id);
    windows_->setInteger(beginKey(id), begin);
    windows_->setInteger(endKey(id), end);
}

void ActivitiesManager::loadAllAct() {
    // A package that came with broken scripts would otherwise take the events away at every sign-in. A script that
    // was stopped because the game is ending says nothing about its package.
    if (!askScripts() && !engine::quitRequested() &&
        engine::AssetUpdater::fallBack(engine::files::writablePath() + kAssetsFolder)) {
        forgetFallenBackPackage();
        askScripts();
    }
    for (const Integer* id : valid_->items<Integer>()) loadAct(id->getValue());
}

bool ActivitiesManager::askScripts() {
    const unsigned failures = engine::lua::failureCount();
    valid_->clear();
    // A script may call back into the manager, so the loops run over copies.
    for (const int id : std::vector<int>(announced_)) {
        // An id that no script answers to, as from a garbled reply, is no activity that could be shown.
        if (!engine::files::exists(scriptFile(id))) {
            engine::log::warning("activities", "there is no script for the activity {}", id);
            continue;
        }
        const LuaDelegate::Args args{{this, kScriptType}, {windows_->at(endKey(id)), "Integer"}};
        if (LuaDelegate::lua_direct_call_ret_int_func(scriptFile(id), scriptFunction(id, "_isValid"), args) > 0) {
            valid_->setInteger(id, id);
        }
    }
    return engine::lua::failureCount() == failures;
}

void ActivitiesManager::loadAct(int id) {
    sendCommand(commands::kLoadAct, id);
}

void ActivitiesManager::clear() {
    announced_.clear();
    valid_->clear();
    windows_->clear();
    completed_.clear();
}

Array* ActivitiesManager::getActs(int id) const {
    if (!windows_->contains(endKey(id))) return nullptr;
    return Array::create({windows_->at(beginKey(id)), windows_->at(endKey(id))});
}

int ActivitiesManager::getCompletedActNum(int id) const {
    const auto found = completed_.find(id);
    return found == completed_.end() ? 0 : found->second;
}

void ActivitiesManager::updateNewCompletedActNum(int id, int count) {
    completed_[id] = count;
    dispatch(getUpdateEvents(id), count);
    updateTotalNewCompletedActNums();
}

void ActivitiesManager::updateTotalNewCompletedActNums() {
    int total = 0;
    for (const auto& [id, count] : completed_) total += count;
    dispatch(events::kLoadActNum, total);
}

std::string ActivitiesManager::getUpdateEvents(int id) const {
    return formatText("%s%d_update", events::kLoadAct, id);
}

std::string ActivitiesManager::getRefreshEvents(int id) const {
    return formatText("%s%d_refresh", events::kLoadAct, id);
}

void ActivitiesManager::onLoadActRewards(const Reply& reply) {
    forwardToScript(reply, "_onLoadAct");
}

// A claim is told no refusal apart: the script hears only of its success.
void ActivitiesManager::onAct(const Reply& reply) {
    if (outcome::settleUnknown(ActivityReply::read(reply).code, {}, Stake::kRewards)) return;
    forwardToScript(reply, "_onAct");
}

void ActivitiesManager::forwardToScript(const Reply& reply, const char* function) {
    const ActivityReply activity = ActivityReply::read(reply);
    if (activity.code != Reply::kSuccess) {
        NetManager::handleErrorMessage(activity.code);
        return;
    }
    // An id that no script answers to, as from a garbled reply, is dropped.
    const int id = activity.activity;
    if (!engine::files::exists(scriptFile(id))) return;
    LuaDelegate::lua_direct_call_noret_func(scriptFile(id), scriptFunction(id, function),
                                            {{this, kScriptType}, {reply.fields(), "Array"}});
}
