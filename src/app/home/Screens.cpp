/*
 * Maps view numbers to what they open, with full screens in one function and popups in the other.
 * The two sets do not overlap: options, mail and missions give null from createScreen and are
 * queued by openAsPopup instead. A number that neither switch knows yields null and false, so a
 * caller can try both and tell that nothing was opened.
 */
#include "app/home/Screens.h"

#include "app/HomeContent.h"
#include "campaign/DungeonContent.h"
#include "features/account/OptionsPopup.h"
#include "features/bag/ConsumableContent.h"
#include "features/friends/FriendContent.h"
#include "features/honor/HonorExchangeContent.h"
#include "features/mail/MailContentPopup.h"
#include "features/shop/ShopContent.h"
#include "features/tasks/MissionContentPopup.h"
#include "pvp/hub/ConquerContent.h"
#include "roster/altar/AltarContent.h"
#include "roster/gear/GearContent.h"
#include "roster/gear/MaterialContent.h"
#include "roster/souls/HeroSoulDetail.h"
#include "roster/souls/IllustrationContent.h"
#include "roster/souls/SoldierSoulDetail.h"
#include "roster/team/TeamContent.h"
#include "ui/popup/PopupManager.h"

// Each call builds a new content, so a caller that wants to return to a screen as it was must keep
// the old one.
ContentView* createScreen(int view) {
    switch (view) {
        case kViewDungeon: return DungeonContent::create();
        case kViewConquer: return ConquerContent::create();
        case kViewAltar: return AltarContent::create();
        case kViewShop: return ShopContent::create();
        case kViewHome: return HomeContent::create();
        case kViewMaterial: return MaterialContent::create();
        case kViewConsumables: return ConsumableContent::create();
        case kViewGear: return GearContent::create();
        case kViewFriends: return FriendContent::create();
        case kViewIllustration: return IllustrationContent::create();
        case kViewTeam: return TeamContent::create();
        case kViewHeroSoulDetail: return HeroSoulDetail::create();
        case kViewSoldierSoulDetail: return SoldierSoulDetail::create();
        case kViewHonorExchange: return HonorExchangeContent::create();
        default: return nullptr;
    }
}

bool openAsPopup(int view) {
    PopupManager* queue = ContentPopupManager::getInstance();
    switch (view) {
        // The popup is created only inside its matching case, so asking about another view builds
        // nothing.
        case kViewOptions: queue->push(OptionsPopup::create()); return true;
        case kViewMail: queue->push(MailContentPopup::create()); return true;
        case kViewMissions: queue->push(MissionContentPopup::create()); return true;
        default: return false;
    }
}
