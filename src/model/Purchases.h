#pragma once

class Reply;

/// What the account buys with diamonds from the system's tables, where the game must know the price before it asks:
/// each price is one rule here, and each purchase's answer one reader, whichever screen offered it. The screens keep
/// their own checks and words; these tell them the price and apply what the server says.
namespace purchase {

/// Diamonds for the next refill of energy, by the refills bought today.
int energyPrice();
/// Reads an answer to "buyenergy": on success the energy is full, its price paid and today's count the server's, and
/// the change is announced; otherwise nothing changes. Gives the answer's code, for the screen to word.
int takeEnergy(const Reply& reply);

/// Diamonds for more room for friends, heroes or soldiers.
int friendRoomPrice();
int campRoomPrice(bool heroes);
/// An expansion that the server has granted: the answer carries no totals, so the account keeps these books itself.
/// Each announces, and gives the new capacity.
int takeFriendRoom();
int takeCampRoom(bool heroes);

}  // namespace purchase
