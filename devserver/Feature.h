#pragma once

#include "devserver/Request.h"
#include "devserver/net/WebListener.h"
#include "devserver/world/Text.h"

namespace devserver {

/// Below the server's own folder.
inline constexpr auto kAssetFolder = "assets";

/// What the files in features/ have registered.
struct Features {
    using Handler = Response (*)(Request&);
    /// Returns the page's body; a Refusal makes it a 404.
    using Page = std::string (*)(World&, const Query&);
    using Seeder = void (*)(World&, Account& veteran, const std::vector<Account*>& rivals);
    using BadgeRule = bool (*)(World&, Account&);

    struct Command {
        Handler handler;
        Sender sender;
    };

    std::map<std::string, Command> commands;
    std::map<std::string, Page> pages;
    std::vector<Seeder> seeders;
    std::multimap<int, BadgeRule> badges;
    /// Appends the running activities to the account load; without it there are none.
    void (*activityWindows)(World&, Account&, Response&) = nullptr;

    void command(const std::string& name, Handler handler, Sender sender = Sender::kPlayer);
    void page(const std::string& path, Page body) { pages[path] = body; }
    /// Runs once, on a new world. The rivals come weakest first.
    void seed(Seeder seeder) { seeders.push_back(seeder); }
    /// Says when the red badge of that bit is shown.
    void badge(int bit, BadgeRule rule) { badges.emplace(bit, rule); }
};

Features& features();

/// A feature's file ends with one of these: `const Feature kFeature([](Features& f) { f.command("x", x); });`
struct Feature {
    explicit Feature(void (*registerWith)(Features&)) { registerWith(features()); }
};

}  // namespace devserver
