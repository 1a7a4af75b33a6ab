#pragma once

#include <vector>

#include "roster/detail/DetailPage.h"

class Reply;
class VLUIView;

/// The first page of a detail screen: the unit's statistics, its lock, and the buttons to the other pages.
class BasicPage : public DetailPage {
public:
    struct Link {
        const char* captionKey;
        float x;
        Handler handler;
    };

    /// A simple detail gets a button that leaves it in place of the links and the lock.
    BasicPage(UnitDetail& screen, const std::vector<Link>& links);

    void build() override;

protected:
    RefPtr<VLUIView> view_;

private:
    void addLinks(const std::vector<Link>& links);
    void toggleLock();
    void showLock();

    RefPtr<FixedButton> lockButton_;
};
