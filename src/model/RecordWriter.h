#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/bag/Gear.h"
#include "model/pvp/TowerModel.h"
#include "model/social/Friend.h"
#include "model/social/Mail.h"
#include "model/units/Hero.h"

/// The one way to change the account's own records once they are read: a unit's level, experience, star, lock and
/// skills, a piece of gear's level, a building's level, a friend's gifts and a mail's body and attachments. Only the
/// model, the script module and tests include this: a screen asks the model to apply an answer, and draws the records
/// it then holds.
class RecordWriter {
public:
    static void setLevel(UnitModel& unit, int level) { unit.setLevel(level); }
    static void setExp(UnitModel& unit, int exp) { unit.setExp(exp); }
    static void setStar(UnitModel& unit, int star) { unit.setStar(star); }
    static void setLocked(UnitModel& unit, bool locked) { unit.setLocked(locked); }
    static void setSkillLevel(Hero& hero, int index, int level) { hero.setSkillLevel(index, level); }

    static void setLevel(Gear& gear, int level) { gear.level_ = level; }
    /// Also reads the table again.
    static void setLevel(TowerModel& building, int level) { building.setLevel(level); }

    /// The friend's gift taken at `time`: none waits any more.
    static void acceptEnergyOf(Friend& giver, int64_t time) {
        giver.acceptEnergyTime_ = time;
        giver.hasEnergy_ = false;
    }
    static void sendEnergyTo(Friend& receiver, int64_t time) { receiver.sendEnergyTime_ = time; }

    static void setAttachmentState(Mail& mail, int state) { mail.attachmentState_ = state; }
    static void setText(Mail& mail, const std::string& text) { mail.setText(text); }
    static void setLetter(Mail& mail, const std::string& text) { mail.sysMessage_ = text; }
    static void setAttachments(Mail& mail, const std::vector<std::string>& rewards) { mail.rewards_ = rewards; }
};
