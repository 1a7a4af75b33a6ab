#pragma once

/// The totals that a command's reply carries (gold, diamonds, energy, honour, level...) are the server's only when the
/// reply came. After an outcome that is unknown the whole account is asked for again, silently, with the request of a
/// sign-in: its "loaduser" part is written into the model here, and its lists are taken by their caches as always.
namespace account {

/// Asks for the account, unless the tutorial runs, whose answers partly come from the game itself.
void reload();
/// True from the request until its "loaduser" or its failure has come.
bool isReloading();
/// A sign-in asks for the account by itself: the answer is the sign-in's, not a reload's.
void forgetReload();

}  // namespace account
