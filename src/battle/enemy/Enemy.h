#pragma once

#include <deque>

#include "battle/enemy/Formation.h"

class Demon;

/// The enemy side of a campaign battle: three rows of cells that are filled, wave by wave, from the stage's layout.
class Enemy : public Formation {
public:
    static constexpr int kRows = 3;
    static constexpr int kCellCount = kRows * kColumns;
    /// Where the formation stands in the battle field.
    static constexpr Point kOrigin{15, 285};

    static Enemy* create(int dungeonType, int chapter, int stage);
    Enemy(int dungeonType, int chapter, int stage);

    /// The frame's step: replaces the dead, and sends the next wave when the field is empty. Returns the grid.
    Array* check();
    /// Fills a cell as the current wave says. Always false.
    bool getNextSpawn(int cell);
    /// Brings on the wave that "event_boss_iscoming" has announced.
    void sendBossWave();
    /// Drops extra demons into random free cells. Quick ones attack as soon as they land.
    void addSpawn(int configId, int count, bool quick = false);
    bool isCompleted() const;
    /// Also frees the stage's art.
    void clean() override;
    /// The art and sounds of every wave's demons and bosses.
    void preload(Preloader& preloader) const;

    /// One Demon for each cell; empty before the first wave.
    Array* getDemonGrid() const { return grid_; }
    static Point getDemonPosAt(int cell, int /*unused*/ = -1) { return cellPosition(cell); }
    int getWaveNum() const;
    /// Also the number of waves sent so far.
    int getNextWaveNum() const { return nextWaveNum_; }
    /// Demons and bosses of all waves.
    int getDemonNum() const { return demonNum_; }
    /// The scene keeps the count; scripts may still ask.
    int getDemonDefeated() const { return 0; }

private:
    static Demon* createVacancy(int cell);

    void sendNextWave();
    void fillCells();
    int codeOf(int cell) const;
    void spawnBoss(int cell);
    void dropIn(Demon* demon, int cell);

    RefPtr<Array> waves_;
    RefPtr<Array> waveMatrix_;
    std::deque<int> demonQueue_;
    std::deque<int> bossQueue_;
    int nextWaveNum_ = 0;
    int demonNum_ = 0;
    bool bossWavePending_ = false;
};
