#pragma once

/// Counts a battle's gold and experience up in about fifty steps, raising the player's experience and level with it.
class GainCounter {
public:
    /// Takes the gains from the totals that the server has sent and those that the player still has.
    void start(int newLevel, int newExp, int newGold);
    void step();
    /// Counts all that is left.
    void finish();

    bool isDone() const { return gold_.left <= 0 && exp_.left <= 0; }
    int getGoldShown() const { return gold_.shown; }
    int getExpShown() const { return exp_.shown; }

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
};
