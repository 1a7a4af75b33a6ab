#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/EngineTypes.h"

class Reply;

namespace engine::http {
struct Response;
}

/// Supplies the home scene's news ticker with announcements from the web server and other players' lucky finds.
class NewsManager : public Ref {
public:
    static NewsManager* getInstance();
    NewsManager();

    /// The next strip for the news bar; now and then it also asks the server for more finds.
    Node* refresh();
    /// Builds the next strip, which ages the finds on it.
    Node* getCurrentNews();
    /// How many items the last strip had.
    int getNewsNum() const { return stripCount_; }

    void loadDynamicNews();
    void loadStaticNews();
    void onStaticNewsLoaded(const engine::http::Response& response);

private:
    struct News {
        /// "time,nickname,action,kind,mid,star"
        std::string text;
        int remaining;
    };

    void onLoadNewss(const Reply& reply);

    std::vector<std::string> staticNews_;
    std::vector<News> dynamicNews_;
    int64_t newestTime_;
    int stripCount_ = 0;
    int refreshCount_ = 0;
};
