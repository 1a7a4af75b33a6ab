/*
 * Registers the activity page item and the activity layer with the script engine, each under the
 * base class named beside it. The layer also gets a constructor, while the item is offered through
 * its create.
 */
#include "features/activities/ActivitiesItem.h"
#include "features/activities/ActivitiesLayer.h"
#include "model/notices/ActReward.h"
#include "scripting/GameClass.h"
#include "ui/layout/VLUIView.h"

SCRIPT_CLASS(ActivitiesItem, PageViewItem) {
    BIND(ActivitiesItem, getReward);
    BIND(ActivitiesItem, setSectionID);
    BIND(ActivitiesItem, getSectionLevel);
    BIND(ActivitiesItem, show);
    // The empty parameter list picks the onSelect that takes no arguments.
    BIND_OVERLOAD(ActivitiesItem, onSelect, ());
    BIND(ActivitiesItem, setSectionLevel);
    BIND(ActivitiesItem, getActID);
    BIND(ActivitiesItem, setUI);
    BIND(ActivitiesItem, setActID);
    BIND(ActivitiesItem, initWithActReward);
    BIND(ActivitiesItem, setSituation);
    BIND(ActivitiesItem, getSectionID);
    BIND(ActivitiesItem, create);
    BIND(ActivitiesItem, getAvatarFromString);
}

SCRIPT_CLASS(ActivitiesLayer, Layer) {
    bind.constructor<>();
    BIND(ActivitiesLayer, showActs);
    BIND(ActivitiesLayer, init);
    BIND(ActivitiesLayer, onEnter);
    BIND(ActivitiesLayer, onExit);
    BIND(ActivitiesLayer, create);
}
