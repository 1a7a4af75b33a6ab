// The mailbox: letters from the game with attachments, private messages, and the web pages that go with them.

#include "devserver/features/Social.h"

namespace devserver {
namespace {

// Inclusive and counted in bytes: a text of exactly 150 still passes in sendMessage.
constexpr size_t kLongestMessage = 150;

// A mail starts as kNone or kUncollected, and only claimAttachments moves it on to kCollected. The
// number itself goes to the game in Mail::record.
enum Attachments { kNone = 0, kUncollected = 1, kCollected = 2 };

/// A letter that the game sends to many players. Its body is a web page, which the mail names by the letter's key.
struct Letter {
    const char* key;
    /// A number stands for a title of the game's text table.
    const char* title;
    const char* text;
    std::vector<Reward> rewards;
};

// Order matters here: loadMails takes the first entry as the welcome letter, and seedMail picks
// letters by index. The list is built once and never changed, so pointers into it stay valid.
const std::vector<Letter>& letters() {
    static const std::vector<Letter> all{
        {"welcome",
         "1",
         "Welcome to the realm, commander! Take this gold and these apples, and may your banners never fall.",
         {Reward::gold(1000), {Kind::kConsumable, 1, 2}}},
        {"maintenance",
         "2",
         "The servers rested last night for maintenance. Thank you for waiting: see you in battle!",
         {}},
        {"arena",
         "5",
         "Your arena season has ended well. Here is your share of the spoils: spend it wisely.",
         {Reward::diamonds(50), Reward::gold(500)}},
    };
    return all;
}

// Compares the contents of the key, since one side is a std::string. Null for an unknown key.
const Letter* findLetter(const std::string& key) {
    const auto found = std::ranges::find_if(letters(), [&](const Letter& letter) { return letter.key == key; });
    return found == letters().end() ? nullptr : &*found;
}

struct Mail {
    int64_t id = 0;
    /// 0 for the game's own letters.
    int senderUid = 0;
    std::string title;
    bool read = false;
    int64_t time = 0;
    int attachments = kNone;
    /// For a player's message: the sender's leading hero, and -1 when there is none.
    int heroMid = -1;
    int heroStar = -1;
    int heroLevel = 1;
    /// Escaped as it travels. For a letter, its key.
    std::string text;
    // Copied when the letter is sent, so a claim pays what the mail held then, whatever letters()
    // lists later.
    std::vector<Reward> rewards;

    // Six fields for a letter of the game, nine for a player's message, which adds the hero's mid,
    // star and level. Text and rewards are left out here; openMail sends them.
    std::string record() const {
        const std::string head = devserver::record(id, senderUid, title, read, time, attachments);
        return senderUid == 0 ? head : head + "," + devserver::record(heroMid, heroStar, heroLevel);
    }
};
STORED(Mail, id, senderUid, title, read, time, attachments, heroMid, heroStar, heroLevel, text, rewards)

struct Mailbox {
    static constexpr auto kKey = "mail";
    /// Newest first.
    std::vector<Mail> mails;
    // Counts up and is never lowered, so the id of a deleted mail is not given out again. The
    // first mail of a box gets 1.
    int64_t lastId = 0;
    /// A new player finds the welcome letter when first looking.
    bool welcomed = false;
};
STORED(Mailbox, mails, lastId, welcomed)

/// What feedback the player sent through the web page, oldest first.
struct Feedback {
    static constexpr auto kKey = "feedback";
    std::vector<std::string> messages;
};
STORED(Feedback, messages)

Mailbox& mailboxOf(Account& account) {
    return account.state<Mailbox>();
}

// Overwrites whatever id the mail came with by the next one of this box. The returned reference
// points into the vector, so it holds only until the next mail is inserted or erased.
Mail& deliver(Account& account, Mail mail) {
    Mailbox& box = mailboxOf(account);
    mail.id = ++box.lastId;
    box.mails.insert(box.mails.begin(), std::move(mail));
    return box.mails.front();
}

void sendLetter(Account& account, const Letter& letter, int64_t time) {
    deliver(account, {.title = letter.title,
                      .time = time,
                      .attachments = letter.rewards.empty() ? kNone : kUncollected,
                      .text = letter.key,
                      .rewards = letter.rewards});
}

int64_t mailId(Request& request) {
    const std::optional<int> id = parseInteger(request.text(0));
    require(id.has_value(), code::kMalformed);
    return *id;
}

// Searches the asking player's box alone. Ids are counted per box, so the same number can stand
// for different mails of different players.
Mail& mailOf(Request& request) {
    auto& mails = mailboxOf(request.player()).mails;
    const auto found = std::ranges::find(mails, mailId(request), &Mail::id);
    require(found != mails.end(), code::kNoSuchMail);
    return *found;
}

Response loadMails(Request& request) {
    Mailbox& box = mailboxOf(request.player());
    // The flag decides, not an empty box, so a player who deletes the welcome letter does not get
    // it again.
    if (!box.welcomed) {
        box.welcomed = true;
        sendLetter(request.player(), letters().front(), request.world.now);
    }
    return Response().addList(box.mails, &Mail::record);
}

Response openMail(Request& request) {
    Mail& mail = mailOf(request);
    mail.read = true;
    return Response(mail.id, mail.senderUid, mail.text).addList(mail.rewards);
}

Response claimAttachments(Request& request) {
    Mail& mail = mailOf(request);
    // One check refuses both a mail that never had attachments and one whose attachments were
    // already collected.
    require(mail.attachments == kUncollected, code::kNothingToClaim);
    for (const Reward& reward : mail.rewards) request.world.give(request.player(), reward);
    mail.attachments = kCollected;
    return Response();
}

Response deleteMail(Request& request) {
    const int64_t id = mailId(request);
    // Called for its check alone: an unknown id fails with kNoSuchMail instead of being reported
    // as deleted.
    mailOf(request);
    std::erase_if(mailboxOf(request.player()).mails, [id](const Mail& mail) { return mail.id == id; });
    return Response(id);
}

std::string unescape(std::string text) {
    for (const char c : std::string_view(",:;\"'")) {
        // The char is promoted to int, so this is "x" and the decimal character code: a comma is
        // 44 and gives "x44". "Hix44 Bob" becomes "Hi, Bob".
        const std::string escaped = "x" + std::to_string(c);
        // The search goes on behind the character just put back. That character is neither an x
        // nor a digit, so a replacement cannot form a new escape.
        for (size_t at = 0; (at = text.find(escaped, at)) != std::string::npos; ++at)
            text.replace(at, escaped.size(), 1, c);
    }
    return text;
}

bool isClean(World& world, const std::string& text) {
    return std::ranges::none_of(world.tables["illegal_phrase"], [&](const Row& row) {
        // An empty phrase would be found in every text and block all messages, so blank rows are
        // skipped. The match is case-sensitive and also hits inside longer words.
        return !row.text("phrase").empty() && text.find(row.text("phrase")) != std::string::npos;
    });
}

/// The text arrives escaped, and the bound is on that form.
Response sendMessage(Request& request) {
    Account& player = request.player();
    Account* recipient = request.world.find(request.integer(0));
    // An account that has not chosen a nickname yet counts as no player.
    require(recipient != nullptr && !recipient->nickname.empty(), code::kNoPlayer);
    const std::string& text = request.text(1);
    require(!text.empty() && text.size() <= kLongestMessage, code::kBadLength);
    // Phrases are compared with the unescaped text, because punctuation would otherwise hide
    // behind its escapes. The mail below still stores the escaped form.
    require(isClean(request.world, unescape(text)), code::kIllegalPhrase);

    Mail mail{.senderUid = player.uid, .title = player.nickname, .time = request.world.now, .text = text};
    const int heroId = player.currentTeam().heroId;
    // If no hero has the team's hero id, the defaults of -1, -1 and 1 stay. Otherwise the values
    // are a snapshot, which later training does not change.
    if (const auto hero = std::ranges::find(player.heroes, heroId, &Unit::id); hero != player.heroes.end()) {
        mail.heroMid = hero->mid;
        mail.heroStar = hero->star;
        mail.heroLevel = hero->level;
    }
    deliver(*recipient, std::move(mail));
    return Response();
}

Response countNewMail(Request& request) {
    const auto& mails = mailboxOf(request.player()).mails;
    // Counts unread mails only. A letter that was opened but not claimed adds nothing here, yet
    // still keeps hasNews true.
    return Response(std::ranges::count(mails, false, &Mail::read));
}

bool hasNews(World&, Account& player) {
    return std::ranges::any_of(mailboxOf(player).mails,
                               [](const Mail& mail) { return !mail.read || mail.attachments == kUncollected; });
}

/// A letter's text, escaped, then its attachments in square brackets.
std::string letterPage(World&, const Query& query) {
    const auto id = query.find("id");
    const Letter* letter = id == query.end() ? nullptr : findLetter(id->second);
    // A missing id and an unknown key both end here.
    require(letter != nullptr);
    std::string rewards;
    for (const Reward& reward : letter->rewards) rewards += "[" + reward.record() + "]";
    // The semicolon comes even without attachments, so the maintenance page ends with it.
    return escape(letter->text) + ";" + rewards;
}

std::string feedbackPage(World& world, const Query& query) {
    const auto value = [&](const char* key) {
        const auto found = query.find(key);
        require(found != query.end());
        return found->second;
    };
    const std::optional<int> uid = parseInteger(value("id"));
    // An id that is no number is treated like an unknown player.
    Account* player = uid ? world.find(*uid) : nullptr;
    require(player != nullptr && !value("msg").empty());
    player->state<Feedback>().messages.push_back(value("msg"));
    return "ok";
}

// Three letters, one of them read, and a message from a friend.
void seedMail(World& world, Account& veteran, const std::vector<Account*>& rivals) {
    // Sent from oldest to newest, three days to 40 minutes ago, because deliver puts each mail in
    // front without looking at its time.
    sendLetter(veteran, letters()[1], world.now - 3 * 86400);
    mailboxOf(veteran).mails.front().read = true;
    sendLetter(veteran, letters()[2], world.now - 26 * 3600);
    if (!rivals.empty()) {
        const Account& pip = *rivals.front();
        // Needs a rival with at least one hero, since front() on an empty list is undefined.
        const Unit& hero = pip.heroes.front();
        deliver(veteran, {.senderUid = pip.uid,
                          .title = pip.nickname,
                          .time = world.now - 2 * 3600,
                          .heroMid = hero.mid,
                          .heroStar = hero.star,
                          .heroLevel = hero.level,
                          .text = escape("Thanks for the energy, friend! Shall we take on the trial tower together?")});
    }
    sendLetter(veteran, letters()[0], world.now - 40 * 60);
    // The welcome letter was just sent, so loadMails must not add a second one.
    mailboxOf(veteran).welcomed = true;
}

const Feature kFeature([](Features& f) {
    f.command("loadmail", social::touching<loadMails>);
    f.command("openmail", social::touching<openMail>);
    f.command("acceptmailitem", social::touching<claimAttachments>);
    f.command("deletemail", social::touching<deleteMail>);
    f.command("sendmail", social::touching<sendMessage>);
    f.command("getnewmailnum", countNewMail);
    f.page("/php/system_mail.php", letterPage);
    f.page("/php/mail.php", feedbackPage);
    f.badge(0, hasNews);
    f.seed(seedMail);
});

}  // namespace
}  // namespace devserver
