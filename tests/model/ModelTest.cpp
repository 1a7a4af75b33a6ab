/*
 * Gives model tests an account of known state and plays the game server's side of the connection
 * by hand. The constructor points the writable folder, the tables, the time and the network
 * address at test values; the destructor ends the session, drops the cached tables and puts the
 * folder path back. A queued command gets its chance to leave when the test steps, so the helpers
 * step first and then take the request from server_, and those that answer it step again to hand
 * the reply on. Events pile up in events_ until a test takes them, while toasts are read off the
 * scene itself.
 */
#include "tests/model/ModelTest.h"

#include <thread>

#include "core/Configs.h"
#include "core/MessageLayer.h"
#include "core/NetManager.h"
#include "core/TextureUtils.h"
#include "core/Utils.h"
#include "engine/render/Sprite.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/text/Label.h"
#include "model/Session.h"
#include "model/bag/ItemManager.h"
#include "tutorial/Guide.h"

namespace {

constexpr double kNetworkPass = 0.05;
// Limit handed to waitForReplies. When it returns false the test is marked as failed, but the
// helper still runs on to its end.
constexpr std::chrono::milliseconds kPatience{5000};

// Tests compute their expected numbers from these rows, so a changed cell can break tests far
// away. Some gaps and repeats matter: "user" and "userlevel" stop at level 2, which makes level 3
// unknown, and soldier 12 and gear cord 3 have several rows under one id.
const std::pair<const char*, const char*> kTables[] = {
    {"server_list_360", "name;ip;port;serverId\nlogin;127.0.0.1;1;0"},
    {"system",
     "key;value\nplace_per_expand_hero;5\nplace_per_expand_soldier;10\nplace_per_expand_friend;3\n"
     "base_life_add;5\nbase_pdef_add;0.5\nbase_mdef_add;1.5\nbase_attack_add;2"},
    {"user", "fullexp;fullenergy;leadership;friendlimit;herolimit;soldierlimit\n50;60;20;10;15;25\n90;62;22;11;16;26"},
    {"userlevel", "level;hero_soldier_level_limit\n1;11\n2;12"},
    {"attack_adjustment", "level;hero_def_factor\n1;4\n10;2.5\n20;0"},
    {"hero",
     "mid;star;race;atype;leadership;hp;hpdiff;mp;mpdiff;damage;damagediff;defence;defencediff;defencemage;"
     "defencemagediff;price;pricediff\n"
     "1;2;1;1;6;1000;50;90;1;100;10;30;2;22;1;200;20\n"
     "2;4;3;2;9;800;40;90;0;120;12;10;1;20;2;400;40\n"
     "3;1;1;1;1;0;0;0;0;100;0;0;0;0;0;0;0"},
    {"soldier",
     "mid;star;race;atype;leadership;damage;damagediff;price;pricediff\n"
     "1;1;1;1;2;1;0;10;1\n12;3;2;2;4;13;2;50;5\n12;5;2;2;8;40;4;90;9"},
    {"gear",
     "mid;star;position;cord;basichp;hpdiff;basicattack;attackdiff;basicphysicalattack;physicalattackdiff;"
     "basicmagicattack;magicattackdiff;basicdefence;defencediff;magicdefence;magicdefencediff\n"
     "1;1;1;3;0;0;10;1;20;2;30;3;0;0;0;0\n"
     "2;2;2;3;100;10;0;0;0;0;0;0;8;1;0;0\n"
     "3;3;3;3;0;0;0;0;0;0;0;0;0;0;0;0\n"
     "4;3;4;3;0;0;0;0;0;0;0;0;0;0;0;0\n"
     "5;3;5;5;0;0;0;0;0;0;0;0;0;0;0;0\n"
     "6;5;6;5;40;0;0;0;0;0;0;0;0;0;6;2\n"
     "7;4;1;0;0;0;50;0;0;0;0;0;0;0;0;0"},
    {"gear_cord",
     "id;hp;physicalattack;magicattack;physicaldefence;magicdefence\n"
     "3;1000;0;0;0;0\n3;2000;5;7;0;0\n3;4000;0;0;0;0\n3;8000;0;0;0;0\n5;0;0;0;3;4"},
    {"items", "star;drop\n2;\n4;"},
    {"consumable", "mid;star;name;usableInBag;sellPrice\n1;2;Apple;1;100"},
    {"soul", "mid;soultype;targetmid;star;synthamount;synthprice\n1;0;1;2;30;500\n112;1;12;3;15;200"},
    {"texts",
     "key;content\nerror_msg_-1;No network\nerror_msg_45;Too late\nhero_type_1;Knight\nhero_type_2;Witch\n"
     "hero_info_1;Brave\nsoldier_name_12;Archer\nsoldier_info_12;Sharp\nui_soul_name;%s Soul\nui_gold;Gold\n"
     "ui_stone;Stone\nresc_name_2;Pearl\nresc_desc_2;Shiny\ngear_name_2;Helm\ngear_desc_2;Hard\n"
     "ui_name_fragment;s\nconsumable_name_1;Apple\nconsumable_desc_1;Crisp\nui_text_property_hp;HP\n"
     "ui_text_property_physical_defence;Def\nui_text_property_magical_defence;MDef\nui_news_congs;Hooray\n"
     "ui_news_action1;got\nui_answer_lost;Answer lost"},
};

// Searches depth first. A label ends the search in its branch, even when its text is empty, and
// the caller's loop then moves on to the next sibling. The node must not be null.
std::string firstText(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node)) return label->getString();
    for (const Node* child : node->getChildren()) {
        if (std::string text = firstText(child); !text.empty()) return text;
    }
    return {};
}

}  // namespace

// The old writable path is saved in the initialiser, before the body replaces it. The server is a
// member, so it already has its port when the body passes that on. The uid and the device id set
// here are the ones that answer() strips from commands.
ModelTest::ModelTest() : writablePath_(engine::files::writablePath()) {
    engine::files::setWritablePath(folder().path().string());
    engine::settings::reload();
    for (const auto& [name, content] : kTables) setTable(name, content);
    Utils::setSystemTime(kStartTime);

    NetManager::sharedNetManager()->setServerIP("127.0.0.1");
    NetManager::sharedNetManager()->setServerPort(server_.port());

    Session::begin();
    player()->setUid("7");
    player()->setDeviceId("dev");
    ItemManager::getInstance()->setDirty();
}

ModelTest::~ModelTest() {
    Session::end();
    guide::guiding = false;
    // Without this the next reader could still be served from this test's tables.
    configs()->clearCaches();
    if (!writablePath_.empty()) engine::files::setWritablePath(writablePath_);
}

void ModelTest::setTable(const std::string& name, const std::string& content) const {
    folder().write(name + ".debug", content + "\n");
    // A table may already have been read, so the new content counts only once the caches are
    // empty.
    configs()->clearCaches();
}

// Steps first, because a command that is merely queued would otherwise be missed. A command that
// was taken earlier and still waits for its reply also makes this false.
bool ModelTest::sentNothing() const {
    step(kNetworkPass);
    return !NetManager::sharedNetManager()->hasRepliesOnTheirWay();
}

std::string ModelTest::answer(const std::string& reply) {
    if (sentNothing()) return {};
    std::string request = server_.takeRequest();
    // The commands are compared as plain text, so the zero bytes in the request have to go.
    std::erase(request, '\0');
    server_.answer(reply);
    EXPECT_TRUE(NetManager::sharedNetManager()->waitForReplies(kPatience));
    step(kNetworkPass);

    const std::string ids = ";7;dev";
    // A command sent as "loadnewtip;7;dev" is returned as "loadnewtip". The ids must be in the
    // request: if find() fails, erase() throws std::out_of_range.
    return request.erase(request.find(ids), ids.size());
}

void ModelTest::hangUp() {
    step(kNetworkPass);
    server_.takeRequest();
    server_.hangUp();
}

void ModelTest::answerTogether(const std::vector<std::string>& replies) {
    for (size_t taken = 0; taken < replies.size(); ++taken) {
        // Each round steps before it takes, to give the next command its chance to leave while the
        // earlier ones are still unanswered.
        step(kNetworkPass);
        server_.takeRequest();
    }
    for (const std::string& reply : replies) server_.answer(reply);
    EXPECT_TRUE(NetManager::sharedNetManager()->waitForReplies(kPatience));
    step(kNetworkPass);
}

void ModelTest::takeTogether(size_t count) {
    for (size_t taken = 0; taken < count; ++taken) {
        step(kNetworkPass);
        server_.takeRequest();
    }
}

// The game's side of the connection hangs up a moment before it hands the reply on, and other connections stay open,
// so a few passes in real time give it the moment.
void ModelTest::answerOldest(const std::string& reply) {
    server_.answerOldest(reply);
    for (int pass = 0; pass < 10; ++pass) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        step(kNetworkPass);
    }
}

void ModelTest::receive(const std::string& reply) {
    // The command takes its name from the reply, so "act;0;75;2;0" first sends "act". The request
    // that answer() returns is of no interest here.
    sendSilently(reply.substr(0, reply.find(';')));
    answer(reply);
}

void ModelTest::listenTo(const std::vector<std::string>& names) {
    using Kind = engine::Payload::Kind;
    for (const std::string& name : names) {
        // The callback holds this and appends to events_, so the entries keep the order in which
        // the events came. An event that carries neither an integer, a flag nor a container is
        // noted by its bare name.
        subscriptions_.push_back(subscribe(name, [this](Event* event) {
            std::string line = event->getName();
            if (event->getKind() == Kind::kInteger) line += "=" + std::to_string(event->getInteger());
            if (event->getKind() == Kind::kFlag) line += event->getFlag() ? "=true" : "=false";
            if (event->getObject<Dictionary>() || event->getObject<Array>()) line += "=container";
            events_.push_back(line);
        }));
    }
}

std::vector<std::string> ModelTest::takeEvents() {
    return std::exchange(events_, {});
}

std::string ModelTest::takeToast() const {
    // Removes the first message layer only; if several are on show, each call takes one. A layer
    // without any text also gives an empty string.
    for (Node* child : scene()->copyChildren()) {
        if (!dynamic_cast<MessageLayer*>(child)) continue;
        child->removeFromParent();
        return firstText(child);
    }
    return {};
}

std::string ModelTest::describe(const Node* node) {
    if (!node) return "(null)";
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    // A sprite named kMissingImageName stands in for an image that was not found, so its
    // description comes from the text inside it instead of from its image name.
    return sprite && node->getName() != TextureUtils::kMissingImageName ? sprite->getImageName() : firstText(node);
}

std::vector<std::string> ModelTest::describeChildren(const Node* node) {
    std::vector<std::string> parts;
    for (const Node* child : node->getChildren()) parts.push_back(describe(child));
    return parts;
}
