#include "ui/screens/HomeScene.h"

namespace {

HomeScene::Reach reachHome = nullptr;

}  // namespace

HomeScene* HomeScene::get() {
    return reachHome();
}

void HomeScene::install(Reach reach) {
    reachHome = reach;
}
