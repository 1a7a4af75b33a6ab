#pragma once

namespace driver {

/// The life of the game's process: runs the probes that the journey asks for until it hangs up. Gives the exit code.
int serveJourney();

}  // namespace driver
