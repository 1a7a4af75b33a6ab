/*
 * Builds strips of labels from two lists: finds from the game server and texts downloaded over
 * HTTP. refresh() drives it: it counts the strips, now and then requests more finds, and returns a
 * strip made from what is already held. The answer goes through onLoadNewss() into dynamicNews_
 * and so shows on a later strip. Building a strip also ages the finds, so getCurrentNews() is not
 * a mere query.
 */
#include "model/notices/NewsManager.h"

#include <algorithm>
#include <cstdio>

#include "core/Configs.h"
#include "core/Singleton.h"
#include "core/Utils.h"
#include "engine/services/Http.h"
#include "engine/text/Label.h"
#include "model/ListReplies.h"
#include "model/Looks.h"
#include "model/bag/Reward.h"

namespace {

constexpr int kStripsPerLoad = 8;
/// A find counts down from the first of these and is last shown just below the second.
constexpr int kFreshNews = 20;
constexpr int kOldNews = 15;

constexpr float kLeadIn = 220;
constexpr float kWordGap = 2;
constexpr float kItemGap = 300;
constexpr float kFontSize = 10;
constexpr int kNameFontSize = 11;
constexpr Color kNicknameColor{255, 246, 0};

enum NewsField { kTime, kNickname, kAction, kKind, kMid, kStar, kNewsFields };

/// The strip's width is where the next label goes.
void append(Node* strip, Label* label, float gap) {
    // The width doubles as a cursor. On a fresh strip the first label starts at 220; if it is 30
    // wide and the gap is 2, the next one starts at 252.
    looks::addFromCorner(strip, label, {strip->getWidth(), 0});
    strip->setContentSize({strip->getWidth() + label->getWidth() + gap, strip->getHeight()});
}

/// False when what was found has no name to show.
bool appendFind(Node* strip, const Record& find) {
    // The name is made before anything is appended, so a find without one leaves no half sentence
    // on the strip.
    Label* name = Reward{find.integer(kKind), find.integer(kMid), 1, find.integer(kStar)}.nameLabel(kNameFontSize);
    if (!name) return false;
    const std::string action = Configs::getText(formatText("ui_news_action%d", find.integer(kAction)));
    append(strip, looks::label(Configs::getText("ui_news_congs"), kFontSize), kWordGap);
    append(strip, looks::label(find.freeText(kNickname), kNameFontSize, kNicknameColor), kWordGap);
    append(strip, looks::label(action, kFontSize), kWordGap);
    append(strip, name, kItemGap);
    return true;
}

}  // namespace

NewsManager* NewsManager::getInstance() {
    return singleton<NewsManager>();
}

// The time sent with the first request is that of construction; later it moves on with the finds
// received.
NewsManager::NewsManager() : newestTime_(Utils::getSystemTime()) {
    onReply(commands::kLoadNews, this, &NewsManager::onLoadNewss);
}

Node* NewsManager::refresh() {
    // Runs 1 to 7 and then 0, so the first request goes out with the eighth strip.
    refreshCount_ = (refreshCount_ + 1) % kStripsPerLoad;
    if (refreshCount_ == 0) loadDynamicNews();
    return getCurrentNews();
}

Node* NewsManager::getCurrentNews() {
    Node* strip = Node::create();
    strip->setContentSize({kLeadIn, 1});
    stripCount_ = 0;

    for (const News& news : dynamicNews_) {
        if (appendFind(strip, Record(news.text))) ++stripCount_;
    }
    // Removal comes before the countdown, so a find is shown with 20, 19 and so on to 14, seven
    // strips in all, and then dropped. Counting down first would cost it one strip. A find that
    // has no name ages in the same way.
    std::erase_if(dynamicNews_, [](const News& news) { return news.remaining < kOldNews; });
    for (News& news : dynamicNews_) --news.remaining;

    for (const std::string& text : staticNews_) {
        append(strip, looks::label(text, kFontSize), kItemGap);
        ++stripCount_;
    }
    return strip;
}

void NewsManager::loadDynamicNews() {
    sendSilently(commands::kLoadNews, newestTime_);
}

void NewsManager::onLoadNewss(const Reply& reply) {
    const ListReply news = ListReply::read(reply);
    // The strip is loaded silently: a list cut inside its records is left as a lost answer would be, and the news of
    // its time is asked for again with the next load.
    if (!acceptCode(news.code) || !holdsWholeRecords(news, kNewsFields)) return;
    for (const std::string& text : news.records) {
        const Record find(text);
        if (!find.has(kStar)) continue;
        // Taking the maximum means that the records may come in any order and that the time never
        // moves back.
        newestTime_ = std::max(newestTime_, find.longInteger(kTime));
        dynamicNews_.push_back({text, kFreshNews});
    }
    // Fresh finds move ahead of aged ones, and the stable sort keeps finds of equal age in the
    // order of their arrival.
    std::stable_sort(dynamicNews_.begin(), dynamicNews_.end(),
                     [](const News& left, const News& right) { return left.remaining > right.remaining; });
}

void NewsManager::loadStaticNews() {
    engine::http::get(configs()->getStaticNewsURL(), this,
                      [this](const engine::http::Response& response) { onStaticNewsLoaded(response); });
}

void NewsManager::onStaticNewsLoaded(const engine::http::Response& response) {
    if (!response.succeeded) return;
    std::puts("Http Test, dump data: ");
    std::vector<std::string> texts = Utils::splitStr(response.body, ";");
    // A doubled or trailing semicolon would otherwise become an item without text. If nothing
    // remains, the texts of the last good download stay in use.
    std::erase(texts, "");
    if (!texts.empty()) staticNews_ = std::move(texts);
}
