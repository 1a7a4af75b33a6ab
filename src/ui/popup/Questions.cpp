/*
 * Keeps weak references to the popups asked, so the list itself keeps none of them alive.
 */
#include "ui/popup/Questions.h"

#include <utility>

#include "ui/popup/Popup.h"

void Questions::ask(Popup* question) {
    if (!question) return;
    std::erase_if(open_, [](const WeakPtr<Popup>& asked) { return !asked || asked->isClosed(); });
    open_.emplace_back(question);
    question->present();
}

void Questions::withdrawAll() {
    // The list is emptied first, so that a question added while these are withdrawn does not
    // disturb the loop.
    for (const WeakPtr<Popup>& asked : std::exchange(open_, {})) {
        if (const RefPtr<Popup> question = asked.lock(); question && !question->isClosed()) question->withdraw();
    }
}
