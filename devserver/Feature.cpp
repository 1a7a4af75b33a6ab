/*
 * Holds the one registry that the feature files fill and the server reads; a command name can be
 * taken only once.
 */
#include "devserver/Feature.h"

namespace devserver {

void Features::command(const std::string& name, Handler handler, Sender sender) {
    if (!commands.emplace(name, Command{handler, sender}).second) throw std::logic_error(name + " has two handlers");
}

Features& features() {
    // Built on first use, so the static Feature objects can register in whatever order their files
    // are initialised.
    static Features registered;
    return registered;
}

}  // namespace devserver
