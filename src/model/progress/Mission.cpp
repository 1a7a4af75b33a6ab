/*
 * Splits a mission's text into its identity and progress, then uses the type and subtype just read
 * to look up its goal, reward and order in the configuration.
 */
#include "model/progress/Mission.h"

#include "core/Configs.h"
#include "core/Record.h"

Mission::Mission(const std::string& text) {
    enum { kId, kType, kSubType, kProgress, kAccomplished };
    const Record fields(text);
    id_ = fields.longInteger(kId);
    type_ = fields.integer(kType);
    subType_ = fields.integer(kSubType);
    record_ = fields.integer(kProgress);
    // Any value but 1 counts as unfinished.
    accomplished_ = fields.integer(kAccomplished) == 1;

    if (const Dictionary* definition = configs()->getMissionConfig(type_, subType_)) {
        reward_ = definition->dictionary("reward");
        param_ = definition->integer("param");
        order_ = definition->integer("order");
        showProgress_ = order_ == 1;
    }
}
