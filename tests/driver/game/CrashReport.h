#pragma once

namespace driver {

/// Makes a crash, or the abort with which a journey ends a stuck game, print the functions on the stack.
void reportCrashes();

}  // namespace driver
