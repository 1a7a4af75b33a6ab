#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/EngineTypes.h"

class Account;
class Player;

/// Everything that the game holds of the account that is signed in: `Player`, the mirror, and the caches and readers
/// of the server's lists — the bag, the gear, the roster, friends, mail, ranks, stage records, badges, activities and
/// the account's reload. Only who signs in, the `Account`, passes from one session to the next, and what the game keeps
/// of an account for the rest of the run: that goes on to the next session while the same account signs in again.
///
/// A sign-in begins a session before it sends "loadall", and signing out ends it: what it held goes, and so do the
/// answers still on their way, so that nothing of one account reaches the next. Each part is reached through its
/// class's `getInstance`, which asks the running session; a session is made on first use, before any sign-in or in a
/// test, and lasts to the end of the process unless another replaces it.
class Session {
public:
    /// Replaces the running session by a fresh one, with the caches that hear the lists riding the sign-in's answer.
    static void begin();
    /// Forgets the commands in flight and replaces the running session by an empty one.
    static void end();
    static Session& current();

    explicit Session(const Account& account);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Player& player() { return *player_; }

    /// The session's one T, made on first use.
    template <class T>
    T* get() {
        return part<T>(parts_);
    }
    /// The account's one T for the rest of the run, made on first use: a later session of the same account finds it
    /// again, also after other accounts have signed in between; one of another account does not.
    template <class T>
    T* kept() {
        return part<T>(keptOfAccount());
    }

private:
    using Parts = std::map<std::type_index, RefPtr<Ref>>;

    template <class T>
    static T* part(Parts& parts) {
        RefPtr<Ref>& part = parts[std::type_index(typeid(T))];
        if (!part) part = engine::make<T>();
        return static_cast<T*>(part.get());
    }
    static void replace();
    /// Each part is let go with the frame: it may be in the middle of its own work, or held by a screen that goes
    /// with the home scene.
    static void release(Parts& parts);
    /// What the run keeps of the account that this session is of, by its user id.
    Parts& keptOfAccount();

    std::unique_ptr<Player> player_;
    Parts parts_;
};
