#pragma once

#include "roster/UnitKind.h"
#include "ui/Handler.h"

class Reply;

/// One purchase of more room for heroes or soldiers, from the question to the server's answer.
class CampExpansion : public Ref {
public:
    CampExpansion(UnitKind kind, Handler onExpanded) : kind_(kind), onExpanded_(std::move(onExpanded)) {}

    /// Asks the player to confirm the price, as a question of the asker's screen, or says why the camp cannot grow.
    void offer(Node* asker);

private:
    void sendComand();
    void onExpandReply(const Reply& reply);
    void expand();

    UnitKind kind_;
    Handler onExpanded_;
};
