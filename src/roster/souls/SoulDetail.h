#pragma once

#include "ui/screens/ContentView.h"

class FixedButton;
class Reply;
class Soul;

/// The screen of one soul: the card of the unit it turns into, how many souls there are against how many a merge
/// takes, and the merge. Heroes and soldiers differ only in the title and the card.
class SoulDetail : public ContentView {
public:
    struct Look {
        const char* title;
        Node* (*createCard)(Soul* soul);
    };

    bool init();
    /// The soul of the next visit.
    void setSoul(Soul* soul);

    void enter(Node* container) override;
    void exit(ContentView* next) override;

    void back();
    void mergePopup();
    void merge();
    void onMerge(const Reply& reply);

protected:
    explicit SoulDetail(const Look& look) : look_(look) {}

private:
    void show();
    void showAmount();

    const Look& look_;
    RefPtr<Soul> soul_;
    RefPtr<FixedButton> mergeButton_;
    RefPtr<Node> amount_;
    RefPtr<Node> card_;
};
