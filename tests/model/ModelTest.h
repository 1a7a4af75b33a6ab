#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/EngineTypes.h"
#include "core/GameTypes.h"
#include "engine/values/Values.h"
#include "model/Player.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScriptTest.h"

/// An empty account, a few small tables, and a game server that the test answers by hand.
class ModelTest : public ScriptTest {
protected:
    ModelTest();
    ~ModelTest() override;

    static Player* player() { return Player::getInstance(); }
    /// Replaces a table.
    void setTable(const std::string& name, const std::string& content) const;

    /// Answers the next command and returns it, without the two ids; empty when none was sent.
    std::string answer(const std::string& reply);
    /// Takes as many commands as there are replies before it answers any, so that they are all on their way at once.
    void answerTogether(const std::vector<std::string>& replies);
    /// Takes that many commands without answering them, so that they wait at once.
    void takeTogether(size_t count);
    /// Answers the oldest of those that are still waiting, and hands its reply on.
    void answerOldest(const std::string& reply);
    bool sentNothing() const;
    /// Takes the next command and hangs up without a word, so that only its time-out answers it.
    void hangUp();
    /// Sends a command with this reply, as the login does for the lists that come with the account.
    void receive(const std::string& reply);

    /// Records the events from now on, as "name" or "name=value".
    void listenTo(const std::vector<std::string>& names);
    std::vector<std::string> takeEvents();
    /// The text of the toast on show, which it dismisses; empty for none.
    std::string takeToast() const;

    /// The text of a label or the image name of a sprite, whether or not the image exists.
    static std::string describe(const Node* node);
    static std::vector<std::string> describeChildren(const Node* node);

    /// One value for each T of an array.
    template <class T, class Getter>
    static auto each(const Array* array, Getter get) {
        std::vector<std::decay_t<std::invoke_result_t<Getter, T*>>> values;
        if (array) {
            for (T* item : array->items<T>()) values.push_back(std::invoke(get, item));
        }
        return values;
    }

private:
    LoopbackServer server_;
    std::string writablePath_;
    std::vector<Subscription> subscriptions_;
    std::vector<std::string> events_;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;
