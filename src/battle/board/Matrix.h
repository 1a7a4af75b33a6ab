#pragma once

#include <array>
#include <vector>

#include "battle/attack/Damage.h"
#include "battle/board/BoardHint.h"
#include "battle/board/BoardTeam.h"
#include "battle/board/MatchRules.h"
#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class Attack;
class Soldier;
struct UltFactor;

namespace board {
/// Tiles gathered by the cell that names them.
using Groups = std::array<std::vector<Soldier*>, kCells>;
}  // namespace board

/// The match-three board. Matched tiles fire their attacks and then go round through the backup rows to come back as
/// another soldier. The code is in one file to a topic: Matrix.cpp has the cells and matches, and the other
/// Matrix*.cpp files follow the sections below.
class Matrix : public Layer {
public:
    /// The board's place in the battle.
    static constexpr Point kOrigin{16, 70};

    enum Outlook : int { kNoMove = -1, kOrdinaryMove = 0, kBusy = 1, kUltimateMove = 2 };
    enum RemoveMode : int { kRemoveTile, kRemoveColumn, kRemoveRow, kRemoveType, kRemoveRandom };
    enum BlockKind : int { kBlockCover = 1, kBlockHold, kBlockFire, kBlockPetrify, kBlockVanish };

    /// A board of the active hero and team, at its place. Its tiles walk in at the first `check`.
    static Matrix* create();
    Matrix();
    ~Matrix() override;
    /// Deals the tiles, unless the board has them already.
    bool init();
    /// Empties the board and lets go of its artwork.
    void clean();
    /// The active team that the board deals.
    const BoardTeam& getTeam() const { return team_; }

    /// The step of one frame: hints, removals and refills. Gives the attacks made since the last one; null when
    /// stopped.
    Array* check();
    /// A stopped board takes no touches, and neither removes nor replaces matched tiles. Stopping takes the move
    /// hint away, since no move can be made.
    void stop(bool stopped);
    /// Takes away the hinted move and the glow of its tiles, until the board has been idle again.
    void hideHint();
    bool isStopped() const { return stopped_; }
    void pause();
    void resume();

    /// The corner of a position, in the board's coordinates.
    static Point getSoldierPosAt(int position, int unused = -1);
    /// A tile or a placeholder; null outside the 56 positions.
    Soldier* getSoldierAtIndex(int position) const;
    /// Null outside the board and on a disabled cell.
    Soldier* getSoldierAtPoint(float x, float y) const;
    /// A disabled cell cannot be selected, swapped into or refilled.
    bool isCellDisabled(int position) const;
    /// The types of the tiles that can match right now.
    board::Types getFreeTypes() const;

    // Input.

    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    /// Selects the tile, or swaps it with the selected one if they are neighbours.
    void selectSoldier(Soldier* tile);
    /// Tiles that would make no run bounce back. False when they do not move at all.
    bool swap(Soldier* first, Soldier* second);
    /// Whether a swap has been tried, a skill (the hero's or the boss's) has taken tiles away or an ultimate has been
    /// on offer: until then no run has formed, so no soldier has fired, and no ultimate is near.
    bool isAstir() const { return astir_; }
    /// Looks for a move and remembers it for the hint.
    Outlook detect();

    /// While the crosshairs show, a touch picks a tile for a hero skill.
    void enableCrosshairs();
    void disableCrosshairs();
    bool isCrosshairEnabled() const { return !crosshairs_.empty(); }

    // Hero skills.

    /// Makes tiles fire without a match, each with a one-shot buff. `mode` is a RemoveMode; only kRemoveRandom needs
    /// `count` and no tile. Gives the number of tiles.
    int specialRemove(Soldier* tile, int mode, int buffKind, int buffValue, int count = 0);
    /// A one-shot buff on every tile, or a board-wide bonus on damage (kind 0) or crit (kind 1) that lasts until
    /// `removeBuff`. Each tile takes its icon from the end of the array.
    void setBuff(Array* icons, int kind, int value, bool boardWide, bool withIcons);
    void removeBuff(int kind);
    void clearDebuff();

    // Boss effects. The script retains the arrays and sprites that it hands over, and the board takes over that
    // reference.

    /// A one-shot buff on `count` random tiles, or with -1 on all.
    void setDeBuff(Array* icons, int kind, int value, bool off, bool withIcons, int count = -1);
    /// Covers `count` random cells with the sprites; `kind` is a BlockKind. With kBlockFire it is cells that are
    /// emptied meanwhile that catch fire, up to `count` at a time. Ends any earlier block.
    void block(int count, float seconds, int kind, Array* sprites, float burnSeconds = 1.5f);
    void unBlock();
    void fire(int cell);
    void unfire(Sprite* flame, Integer* cell);
    /// Lengthens swaps by a percentage, with a picture behind the board and one in front.
    void slow(float seconds, float percent, Sprite* back, Sprite* front);
    void unslow();
    /// Has no effect; scripts may call it.
    void fake() {}
    /// For `total` seconds, demons eat `perBite` tiles every `interval` seconds.
    void Devour(float interval, int perBite, float total, float eatSeconds, int demonId, Sprite* backdrop);
    void DevourOne();
    void DevourEnd(Sprite* eater, Soldier* tile);
    void unDevour();

    // The tutorial's narrow boards: two columns of three, then five columns, then all seven.

    void set2x3();
    void switchToFive();
    void switchToSeven();

protected:
    // What a board of another battle replaces.

    /// May give null.
    virtual Attack* createAttack(Soldier* caster);
    /// How many attacks one cast of this soldier type makes.
    virtual int rollAttackCount(int type) const;
    virtual void sendMana(Point position, int mana);
    virtual void announceUltimate(int type);
    /// Whether matched tiles count as a run of one and no ultimate plays, as the tutorial's first battle has it.
    virtual bool holdsFirstLesson() const { return isFirstLesson(); }
    /// Draws the runs afresh from the tiles' kinds where they stand, as after a reshuffle.
    void redrawRuns();

private:
    using Tiles = std::vector<RefPtr<Soldier>>;

    /// A board-wide bonus and the icons that show it.
    struct Bonus {
        int percent = 0;
        std::vector<RefPtr<Sprite>> icons;
    };
    struct Fire {
        int limit = 0;
        int burnSeconds = 0;
        RefPtr<Array> flames;
    };
    struct Feast {
        int perBite = 0;
        float eatSeconds = 0;
        int demonId = 0;
    };

    /// The opening of the tutorial, which has no ultimates.
    static bool isFirstLesson();

    // Cells and matches.
    board::Types getAllTypes() const;
    /// On the board, free and not matched.
    bool isInPlay(const Soldier* tile) const;
    Tiles getTilesInPlay() const;
    static Tiles pickAtRandom(Tiles tiles, int count);
    void setCellDisabled(int position, bool disabled);
    /// Takes a board tile out of its column and row runs; the tiles after it in each run go on as a run of their own.
    void leaveRuns(Soldier* tile);
    /// A tile newly on a board cell starts a column and a row run of its own there.
    void joinRunsAt(Soldier* tile, int cell);
    void kickOut(Soldier* tile);
    void addSoldierAt(Soldier* tile, int cell, float seconds);
    /// The tile walks to its cell and then joins the runs there.
    void walkTo(Soldier* tile, int cell, float seconds);
    Soldier* getBackUpAt(int cell) const;
    void refill();
    void refillCell(int cell, Soldier* tile);
    void rebuildLinkAt(Soldier* tile);
    void linkRun(Soldier* tile, int before, int after, bool column);
    void markMatch(Soldier* tile);
    void rebuildMatrix();
    void randomType(Soldier* tile);
    static void retype(Soldier* tile, const BoardTeam::Member& member);

    // Input.
    void pickTarget(Soldier* tile);
    void bounceBack(Soldier* tile, float afterSeconds);
    void clearSelection();
    void updateHint(Outlook outlook);

    // Firing.
    void removeSoldier(Soldier* tile);
    void SoldierCast(Soldier* tile);
    void generateAttack(Soldier* tile);
    void repeatAttack(Soldier* tile);
    void queueAttack(Attack* attack, Soldier* tile, const UltFactor& ultimate, int critRate);
    void recycleNextFrame(Soldier* tile);
    void recycle(Soldier* tile);
    /// Recycles a tile without letting it fire.
    void discard(Soldier* tile);

    // Effects.
    /// Takes the last sprite out of the array; null when there is none.
    static Sprite* takeLast(Array* sprites);
    Bonus* getBonus(int kind);
    void addOverlay(Sprite* sprite, int cell);
    void hold(Soldier* tile);
    /// Enables every cell and removes every overlay; gives the tiles that were held, whose pending release is called
    /// off. Flames put out for good are not returned to the pool; the others still go back when their time is up.
    Tiles liftOverlays(bool putOutFlames);
    void reopen(Soldier* tile);
    void widen(int width, std::vector<int> pattern);

    /// Every position holds a tile or a placeholder, except after `clean`.
    Tiles cells_;
    /// The 28 real tiles.
    Tiles soldiers_;
    /// The runs of equal tiles in each column and each row, and the matches they make. A group is named after its
    /// first cell (the topmost of a column run, the leftmost of a row run), and a tile's Vlink, Hlink and Rlink name
    /// its groups.
    board::Groups columnRuns_;
    board::Groups rowRuns_;
    board::Groups matches_;
    Tiles removals_;
    /// Tiles that finished firing while the board was stopped.
    Tiles spent_;
    std::vector<RefPtr<Attack>> attacks_;
    std::array<bool, board::kCells> disabled_{};
    BoardTeam team_;
    damage::Fighter hero_;
    int width_ = board::kColumns;
    bool stopped_ = false;
    bool astir_ = false;

    Point touchStart_;
    int touchId_ = 0;
    RefPtr<Soldier> selected_;
    RefPtr<Sprite> selection_;
    std::vector<RefPtr<Sprite>> crosshairs_;
    board::Move hintedMove_;
    BoardHint hint_{*this};

    Bonus damageBonus_;
    Bonus critBonus_;
    float slowPercent_ = 0;
    Fire fire_;
    Feast feast_;
    std::vector<RefPtr<Sprite>> overlays_;
    Tiles held_;
};
