/*
 * Defines five fuzz targets, which feed bytes to the readers of server replies, config tables,
 * layouts, skeletons and packages, each with well-formed seeds. targets() puts a scratch folder
 * and the sample data in the search path; the readers that load by file name write their input
 * into scratch and open it from there. Target::run calls the reader and then drains the
 * autorelease pool, so that the objects of one input do not pile up over many. The readers also
 * clear the caches and records they fill, because an input has to give the same result whatever
 * ran before it.
 */
#include "tests/fuzz/Targets.h"

#include "core/Configs.h"
#include "core/Reply.h"
#include "core/net/Wire.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/Files.h"
#include "engine/services/Package.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/values/PropertyList.h"
#include "model/bag/Consumable.h"
#include "model/bag/Item.h"
#include "model/bag/Reward.h"
#include "model/progress/StageRecordManager.h"
#include "model/pvp/BattlefieldReport.h"
#include "model/pvp/TowerModel.h"
#include "model/replies/Defender.h"
#include "model/social/PvPUnit.h"
#include "model/social/RankUnit.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "tests/support/Paths.h"
#include "tests/support/Zip.h"
#include "ui/layout/VLUIView.h"

namespace fuzz {
namespace {

namespace files = engine::files;
using Seeds = std::vector<std::string>;

/// Comes first in the search path, so a file written here takes the place of the sample world's.
const test::TempDir& scratch() {
    // Made on first use and kept until the program ends, so the folder the readers write to is the
    // one that targets() put in the search path.
    static const test::TempDir folder;
    return folder;
}

std::string sample(const std::string& file) {
    return files::read((test::dataDir() / file).string()).value();
}

// A null node, as from a layout that could not be built, still gets an empty frame. The renderer
// is static, so it is made once and not for each input.
void draw(Node* node) {
    static engine::Renderer renderer;
    renderer.begin({320, 480}, 2);
    if (node) node->visit(renderer, {});
    renderer.end();
}

// The bytes do not say what kind of record they hold, so each text of the list goes through all
// the parsers. A parser therefore often meets a record of another kind, and where a null result
// would be used it is checked first.
void readReply(std::string_view bytes) {
    for (const NetResponse& response : wire::parseReply(bytes)) {
        const Reply reply(response.getRet());
        for (const std::string& text : reply.list(1)) {
            if (const Hero* hero = Hero::createWithString(text)) hero->getPower();
            if (const SoldierModel* soldier = SoldierModel::createWithString(text)) soldier->getPower();
            SoldierModel::createWithSimpleString(text);
            TowerModel::createWithString(text);
            Item::createItemWithString(text);
            Consumable::createItemWithString(text);
            BattlefieldReport::createItemWithString(text);
            PvPUnit::createPvPUnitWithString(text);
            RankUnit::createRankUnitWithString(1, text);
            Reward::parseList(text);
            StageRecordManager::getInstance()->setStageRecord(text);
        }
        reply.freeText(2);
        Defender::read(reply);
    }
    // The stage records sit in a singleton that outlives this input, so without this they would
    // carry over into the next one.
    StageRecordManager::getInstance()->clear();
}

Seeds replySeeds() {
    // This seed holds two replies joined by a colon, so the splitting of a batch is exercised as
    // well.
    return {"loadhero;0;2;1,1700000000,1,20,5,3,1,1,1,0;2,0,9,0,1,2,1,1,1,1:loadsoldier;0;1;3,0,2,0,4,1,0",
            "list;0;3;1001,Adax44,30,2,9,4,1200,7;(4,0,50)(0,9,1,2);12,2,3,4,1",
            "pvpbattlestart;0;0;1008;Wren;5;2;12;2;1,2,12;6,2,12;1;3,4;3;1,1,3,-1,0;2,2,1,3,0;3,6,2,9,2"};
}

/// A table and what the game asks of it.
struct TableUse {
    const char* name;
    void (*use)(Configs&);
};

// The order of the rows matters: the first byte of an input picks its row, so a row put in between
// changes what saved inputs reach, and tableSeeds() counts on the texts being row 0.
constexpr TableUse kTables[] = {
    {"texts",
     [](Configs& c) {
         c.getText("key", 1, "two", 3.5);
         c.getDirectText("key");
         c.getTextWithParam("key", 1);
         c.getSkillDescWithConfig("key", 2, 1, 0);
         c.getHeroSkillUpText("key", 1, 0, 2);
     }},
    {"system", [](Configs& c) { c.getBuyEnergyCost(c.getSystemConfig("hero_mp_cap")); }},
    {"hero", [](Configs&) { Hero::createWithString("1,0,1,0,20,1,1,1,1,0")->getPower(); }},
    {"hero_exp", [](Configs& c) { c.getHeroExpOffered(2, 1), c.getHeroExp(5, 3); }},
    {"enhance_hero", [](Configs& c) { c.getEnhanceResc(0, 2, 1); }},
    {"skill_upgrade", [](Configs& c) { c.getSkillUpgradeResc(1, 1); }},
    {"gear_upgrade", [](Configs& c) { c.getGearUpgradeCost(1, 1, 0); }},
    {"building", [](Configs&) { TowerModel::createWithString("1,1,1,0,0"); }},
    {"mission", [](Configs& c) { c.getMissionConfig(1, 1); }},
    {"nicknames", [](Configs& c) { c.getRandomNickname(); }},
    {"illegal_phrase", [](Configs&) { Record("a *** b x44").freeText(0); }},
    {"dungeon_normal", [](Configs& c) { c.getStage(1, 1, 2); }},
    {"dungeon_normal_1_1", [](Configs& c) { c.getDungeonConfig(1, 1, 1); }},
    {"dungeon_special", [](Configs& c) { c.getTimeLeftForSpecialStage(1), c.getTimeRemainingForSpecialStage(1); }},
};

// The first byte chooses the table.
void readTable(std::string_view bytes) {
    if (bytes.empty()) return;
    // The modulo keeps any byte in range: 200 % 14 = 4 chooses enhance_hero. The cast stops a byte
    // above 127 from turning negative first, which would choose another row.
    const TableUse& table = kTables[static_cast<unsigned char>(bytes[0]) % std::size(kTables)];
    const auto file = scratch().write(std::string(table.name) + ".debug", bytes.substr(1));
    // Cleared before the use, so that the table is read from the new file, and again after the
    // file is removed, so that the next input finds the sample table and not this one.
    configs()->clearCaches();
    table.use(*configs());
    std::filesystem::remove(file);
    configs()->clearCaches();
}

Seeds tableSeeds() {
    constexpr int kLines = 4;
    // Table 0 is the text table.
    std::string texts = "key;text;params\nkey;Hits %s for %d%% x44 \\n;damage|2,3\n";
    // The byte that chooses row 0 is put in afterwards, because a literal that starts with a NUL
    // would make an empty string.
    texts.insert(texts.begin(), '\0');
    Seeds seeds{texts};
    for (size_t index = 1; index < std::size(kTables); ++index) {
        std::string seed(1, static_cast<char>(index));
        for (int line = 0; line < kLines; ++line) seed += Configs::readFile(kTables[index].name, line) + '\n';
        seeds.push_back(seed);
    }
    return seeds;
}

// The same bytes go three ways: through the property list parser and back to text, as a layout
// that is drawn, and as a sprite sheet. The sheets are removed because each input uses the same
// file name and would otherwise meet the frames of the last one.
void readLayout(std::string_view bytes) {
    engine::plist::serialize(engine::plist::parse(bytes));
    scratch().write("fuzzed.plist", bytes);
    draw(VLUIView::createWithFile("fuzzed.plist"));
    SpriteFrameCache::getInstance()->addSheet("fuzzed.plist");
    SpriteFrameCache::getInstance()->removeAllSheets();
}

Seeds layoutSeeds() {
    return {sample("template_login_input.plist"), sample("template_info_container.plist"),
            sample("anim_logo_lightning.plist")};
}

// The skeleton, a NUL, and its atlas.
void readSkeleton(std::string_view bytes) {
    // Without a NUL, find() gives npos, so end becomes the size and the atlas is empty. The second
    // min() serves that case, since substr() throws when it starts past the end. For "ab", NUL,
    // "cd", end is 2 and the two files hold "ab" and "cd".
    const size_t end = std::min(bytes.find('\0'), bytes.size());
    scratch().write("fuzzed.json", bytes.substr(0, end));
    scratch().write("fuzzed.atlas", bytes.substr(std::min(end + 1, bytes.size())));
    if (engine::Skeleton* skeleton = engine::Skeleton::create("fuzzed.json", "fuzzed.atlas", 0.5f)) {
        skeleton->setMix("walk", "cast", 0.2f);
        skeleton->setAnimation(0, "walk", true);
        skeleton->addAnimation(0, "cast", false);
        // The steps add up to 0, 0.1, 0.8 and 5.8 seconds. In the seed, the third passes the hit
        // event at 0.2 and the last key of walk at 0.5.
        for (const float seconds : {0.0f, 0.1f, 0.7f, 5.0f}) {
            skeleton->update(seconds);
            draw(skeleton);
        }
    }
    // Has to come before the removal: a skeleton still in the pool uses its data, and data in use
    // would stay for the next input, which has the same file names. The drain in Target::run would
    // be too late.
    engine::drainAutoreleasePool();
    engine::Skeleton::removeUnusedData();
}

Seeds skeletonSeeds() {
    const std::string json = R"({"bones":[{"name":"root"},{"name":"arm","parent":"root","x":4,"rotation":10}],
"slots":[{"name":"s","bone":"arm","attachment":"a","color":"ffffffff"}],
"skins":{"default":{"s":{"a":{"x":1,"width":8,"height":8}}}},"events":{"hit":{"int":1}},
"animations":{"walk":{"bones":{"arm":{"rotate":[{"time":0,"angle":0,"curve":[0.2,0,0.8,1]},{"time":0.5,"angle":90}]}},
"events":[{"time":0.2,"name":"hit"}]},"cast":{"slots":{"s":{"attachment":[{"time":0.3,"name":null}],
"color":[{"time":0,"color":"ff0000ff","curve":"stepped"}]}}}}})";
    // The NUL is added as a char, since inside a literal it would end the text there.
    return {json + '\0' +
            "\nsoldier1_b.png\nformat: RGBA8888\na\n  rotate: true\n  xy: 2, 2\n  size: 8, 8\n  orig: 9, 9\n"};
}

void readPackage(std::string_view bytes) {
    // The package goes into a subfolder, so that an entry such as ../escape would land in this
    // parent folder, where the loop below finds it. The abort turns that into a crash, which the
    // fuzzer reports.
    const std::filesystem::path around = scratch().path() / "package";
    std::filesystem::create_directories(around / "assets");
    engine::installPackage(bytes, around / "assets");
    for (const auto& entry : std::filesystem::directory_iterator(around)) {
        // An entry has left its folder: only the folder and what it held before the package lie there.
        if (entry.path().filename() != "assets" && entry.path().filename() != "assets.previous") std::abort();
    }
    std::filesystem::remove_all(around);
}

Seeds packageSeeds() {
    Seeds seeds;
    // The second name climbs out of the folder, so that the corpus holds such a path from the
    // start.
    for (const char* name : {"scripts/a.lua", "../escape"}) {
        const std::filesystem::path zip = scratch().path() / "seed.zip";
        test::writeZip(zip, {{"texts.debug", std::string(100, 'x')}, {name, "return 1"}});
        seeds.push_back(files::read(zip.string()).value());
    }
    return seeds;
}

}  // namespace

void Target::run(std::string_view bytes) const {
    read(bytes);
    engine::drainAutoreleasePool();
}

// The set-up is part of the static's initializer, so it runs once, and before anyone can hold a
// target. The empty sink keeps messages about malformed bytes out of the output.
const std::vector<Target>& targets() {
    static const std::vector<Target> all = [] {
        files::setSearchPaths({scratch().path(), test::dataDir()});
        engine::log::setSink([](auto...) {});
        return std::vector<Target>{{"replies", readReply, replySeeds},
                                   {"tables", readTable, tableSeeds},
                                   {"layouts", readLayout, layoutSeeds},
                                   {"skeletons", readSkeleton, skeletonSeeds},
                                   {"packages", readPackage, packageSeeds}};
    }();
    return all;
}

}  // namespace fuzz
