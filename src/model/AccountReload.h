#pragma once

/// The totals that a command's reply carries (gold, diamonds, energy, honour, level...) are the server's only when the
/// reply came. After an outcome that is unknown the whole account is asked for again, silently, with the request of a
/// sign-in: its "loaduser" part is written into the model here, and its lists are taken by their caches as always.
namespace account {

/// Asks for the account, unless the tutorial runs, whose answers partly come from the game itself.
void reload();
/// True from the request until its "loaduser" or its failure has come. A reload belongs to the session that asked: a
/// sign-in, which asks for the account by itself, starts with none.
bool isReloading();

}  // namespace account
