// battle_frame_cpu_ms and battle_draw_calls: a boss battle kept busy by a swap whenever the board has settled. Every
// frame is stepped and batched, and none is rasterised.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/AppDelegate.h"
#include "battle/BattleScene.h"
#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "battle/enemy/Enemy.h"
#include "bench/Swarm.h"
#include "core/GameTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"
#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/units/Hero.h"
#include "tests/support/Paths.h"

namespace {

// The dragon's stage: two waves and a boss that throws balls.
constexpr int kChapter = 3;
constexpr int kStage = 3;
constexpr int kHeroMid = 1;
constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 1800;
constexpr int kLeastMovesPerBattle = 5;

/// Swaps a pair of tiles that makes a run, as a finger would, once nothing on the board moves. Gives whether it did.
bool playAMove(Matrix& board) {
    const board::Types types = board.getFreeTypes();
    if (std::find(types.begin(), types.begin() + board::kCells, board::kNoType) != types.begin() + board::kCells)
        return false;
    const std::optional<board::Move> move = board::findMove(types, 0);
    return move && board.swap(board.getSoldierAtIndex(move->cell), board.getSoldierAtIndex(move->destination()));
}

}  // namespace

int main() {
    // The game's own start-up: without it no script sees the game's classes.
    AppDelegate::installHooks();
    bench::countScriptErrors();
    engine::files::setSearchPaths({test::dataDir().string()});
    // The battle scene's own sheets as well, which the game loads before it starts a battle.
    for (const char* sheet : {"ui_full_hd.plist", "hero_portrait.plist", "battle_attack_effect0.plist",
                              "effect_battle.plist", "items.plist", "ui_locale.plist"}) {
        SpriteFrameCache::getInstance()->addSheet(sheet);
    }
    Hero* hero = Hero::create(kHeroMid, 3, 20);
    hero->setId(1);
    PlayerWriter writer;
    writer.setHeros(Array::create({hero}));
    writer.setActiveHeroId(1);

    Director* director = Director::getInstance();
    BattleScene* battle = BattleScene::getInstance();
    director->runWithScene(battle);
    if (!battle->initBattle(kDungeonNormal, kChapter, kStage)) return EXIT_FAILURE;
    battle->resumeFromCount(0);

    Renderer renderer;
    size_t drawCalls = 0;
    int moves = 0;
    int battles = 1;
    const auto frame = [&] {
        if (Matrix* board = battle->getMatrix()) moves += playAMove(*board);
        director->step();
        renderer.begin(director->getWinSize(), director->getPixelsPerPoint());
        director->draw(renderer);
        drawCalls = std::max(drawCalls, renderer.getBatches().size());
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    // A won battle starts again, between two measured frames.
    std::vector<double> samples;
    while (samples.size() < kFrames) {
        if (battle->getMatrix()->isStopped()) {
            battle->clean();
            if (!battle->initBattle(kDungeonNormal, kChapter, kStage)) return EXIT_FAILURE;
            battle->resumeFromCount(0);
            ++battles;
            continue;
        }
        samples.push_back(bench::cpuMilliseconds(frame));
    }
    if (bench::scriptErrors() > 0) {
        fmt::print(stderr, "the battle's scripts failed {} times\n", bench::scriptErrors());
        return EXIT_FAILURE;
    }
    std::sort(samples.begin(), samples.end());
    fmt::print("battle_frame_cpu_ms {:.3f} ms\n", samples[samples.size() * 99 / 100]);
    fmt::print("battle_draw_calls {} calls\n", drawCalls);

    // A battle that stood still would measure nothing.
    const bool busy = moves >= kLeastMovesPerBattle * battles;
    battle->clean();
    director->reset();
    return busy ? EXIT_SUCCESS : EXIT_FAILURE;
}
