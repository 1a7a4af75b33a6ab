#pragma once

#include <vector>

#include "core/EngineTypes.h"

class Popup;

/// The questions that a screen or a popup has open. They last no longer than their asker's stay on the stage: an answer
/// that came after it had left would act on what has been emptied or replaced.
class Questions {
public:
    /// Shows the question and keeps it among these.
    void ask(Popup* question);
    /// Takes down every question still open, unanswered: neither its answers nor its close handler run.
    void withdrawAll();

private:
    std::vector<WeakPtr<Popup>> open_;
};
