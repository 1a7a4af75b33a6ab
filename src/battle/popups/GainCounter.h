#pragma once

/// Counts a battle's gold and experience up in about fifty steps, and the level and the experience bar with them. It
/// only shows: the account holds the server's totals from the start, so that nothing written into it meanwhile (the
/// answer to a reload of the account) is raised a second time.
class GainCounter {
public:
    struct Totals {
        int level = 1;
        int exp = 0;
        int gold = 0;
    };

    /// Takes the gains from the totals that the player had and those that the server has sent.
    void start(const Totals& before, const Totals& after);
    void step();
    /// Counts all that is left.
    void finish();

    bool isDone() const { return gold_.left <= 0 && exp_.left <= 0; }
    int getGoldShown() const { return gold_.shown; }
    int getExpShown() const { return exp_.shown; }
    /// The level reached so far, and the experience into it that the bar shows.
    int getLevelShown() const { return level_; }
    int getBarExp() const { return barExp_; }
    /// What the level reached so far takes; 0 for a level beyond the table.
    int getBarFullExp() const;

private:
    struct Count {
        int left = 0;
        int shown = 0;
        int step = 1;

        static Count of(int gain);
        /// Returns how much was counted.
        int advance();
    };

    void addExp(int amount);

    Count gold_;
    Count exp_;
    int level_ = 1;
    int barExp_ = 0;
};
