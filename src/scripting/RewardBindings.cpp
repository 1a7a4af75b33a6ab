/*
 * Registers the item store, the activity rewards and the activities manager as Lua classes, all
 * with Ref as their script base. The two managers offer both a constructor and getInstance, while
 * ActReward is made from its arguments through new or create.
 */
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/notices/ActReward.h"
#include "model/notices/ActivitiesManager.h"
#include "scripting/GameClass.h"

SCRIPT_CLASS(ItemManager, Ref) {
    // A constructor call makes a separate object, so a script that wants the instance the class
    // hands out has to use getInstance.
    bind.constructor<>();
    BIND(ItemManager, getInstance);

    BIND_PROPERTY(ItemManager, Dirty);

    BIND(ItemManager, getConsumableCount);
    BIND(ItemManager, getInfo);
    BIND(ItemManager, getItem);
    BIND(ItemManager, getItems);
    BIND(ItemManager, getNameLabel, 12);
    BIND(ItemManager, getSprite, 0);

    BIND(ItemManager, clear);
    BIND(ItemManager, loadItems);
    BIND(ItemManager, loadNext);
    BIND(ItemManager, process_Add_Item_To_User, 0);
    BIND(ItemManager, updateConsumable);
    BIND(ItemManager, updateItem);
}

SCRIPT_CLASS(ActReward, Ref) {
    // These types choose the C++ constructor and fix the argument order for scripts: one string,
    // then three ints. Swapping two of the ints would still compile.
    bind.constructor<const std::string&, int, int, int>();
    BIND(ActReward, create);
    BIND_PROPERTY(ActReward, Level);
    BIND_PROPERTY(ActReward, Rewards);
    BIND_PROPERTY(ActReward, SectionID);
    BIND_PROPERTY(ActReward, SectionLevel);
    BIND_PROPERTY(ActReward, Situation);
    BIND_PROPERTY(ActReward, Type);
}

SCRIPT_CLASS(ActivitiesManager, Ref) {
    bind.constructor<>();
    BIND(ActivitiesManager, getInstance);
    BIND(ActivitiesManager, getActs);
    BIND(ActivitiesManager, getAllAct);
    BIND(ActivitiesManager, getCompletedActNum);
    BIND(ActivitiesManager, getData);
    BIND(ActivitiesManager, getRefreshEvents);
    BIND(ActivitiesManager, getUpdateEvents);
    BIND(ActivitiesManager, clear);
    BIND(ActivitiesManager, loadAct);
    BIND(ActivitiesManager, loadAllAct);
    BIND(ActivitiesManager, prepareActs);
    BIND(ActivitiesManager, updateNewCompletedActNum);
}
