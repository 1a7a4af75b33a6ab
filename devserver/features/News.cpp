// The news ticker: a fixed page, and the latest finds of the players.

#include "devserver/features/News.h"

#include "devserver/Feature.h"

namespace devserver {
namespace {

constexpr size_t kNewsKept = 5;

struct News {
    static constexpr auto kKey = "news";
    /// Times and records, oldest first.
    std::vector<std::pair<int64_t, std::string>> latest;
};
STORED(News, latest)

Response loadNews(Request& request) {
    const int since = request.integer(0);
    std::vector<std::string> records;
    for (const auto& [time, text] : request.world.shared<News>().latest) {
        // Strictly later, so a player who passes the time of the last news seen does not get it
        // again. Finds of that same second are left out too.
        if (time > since) records.push_back(text);
    }
    return Response().addList(records);
}

std::string newsPage(World&, const Query&) {
    return "Welcome to Hero! The realm needs you.;"
           "Match five soldiers in a row to unleash their ultimate attack.;"
           "Visit the shop every day for a free summon.";
}

const Feature kFeature([](Features& f) {
    f.command("loadnews", loadNews);
    f.page("/php/system_news.php", newsPage);
});

}  // namespace

// The list is shared by all players. The record keeps the nickname as it is now, so a later change
// of name does not alter old news.
void announce(World& world, const Account& finder, int action, const Reward& find) {
    auto& latest = world.shared<News>().latest;
    latest.emplace_back(world.now, record(world.now, finder.nickname, action, find.kind, find.id, find.star));
    // One find is added per call, so dropping one is enough: the sixth pushes out the oldest.
    if (latest.size() > kNewsKept) latest.erase(latest.begin());
}

}  // namespace devserver
