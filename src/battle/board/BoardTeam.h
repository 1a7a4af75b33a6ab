#pragma once

#include <cstddef>
#include <vector>

/// The soldiers that a board deals its tiles from, and the fixed deals of the tutorial.
class BoardTeam {
public:
    struct Member {
        int type = 1;
        int level = 1;
        int star = 1;
    };

    /// The player's active team.
    BoardTeam();

    const std::vector<Member>& getMembers() const { return members_; }
    std::vector<int> getTypes() const;
    /// The first member of that type.
    Member ofType(int type) const;
    /// Slot numbers wrap round.
    Member inSlot(int slot) const;
    Member random() const;
    /// One of the types at random; any member when there are none.
    Member randomOf(const std::vector<int>& types) const;

    /// What a cell starts with: `drawn`, unless the tutorial has a fixed board for its phase.
    Member opening(int cell, const Member& drawn) const;
    /// Sets the slots that `nextInPattern` goes through, from the first one on.
    void startPattern(std::vector<int> slots);
    /// Sets other slots, which go on from the place that the earlier ones had reached.
    void switchPattern(std::vector<int> slots);
    /// What a tile of a narrow tutorial board comes back as.
    Member nextInPattern(int position);

private:
    std::vector<Member> members_;
    std::vector<int> pattern_{1, 2, 1, 1, 2, 1};
    size_t patternPosition_ = 0;
};
