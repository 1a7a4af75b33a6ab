#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/EngineTypes.h"

/// One mail, from the system or from a player. Its body and attachments are fetched when it is opened.
class Mail : public Ref {
    /// The attachments' state changes only through the model's writer.
    friend class RecordWriter;

public:
    enum AttachmentState { kNoAttachments = 0, kUncollected = 1, kCollected = 2 };

    /// From "id,senderUid,title,read,time,attachmentState"; a record of nine fields goes on with the sender's hero.
    explicit Mail(const std::string& text);
    static Mail* create(const std::string& text) { return engine::construct<Mail>(text); }

    READONLY_PROPERTY(int64_t, Id, id_, 0);
    READONLY_PROPERTY(std::string, SenderUid, senderUid_);
    bool isFromPlayer() const;
    /// A number of 1 or more stands for the title of a system mail.
    READONLY_PROPERTY(std::string, Title, title_);
    PROPERTY(bool, IsRead, read_, false);
    READONLY_PROPERTY(int64_t, Time, time_, 0);
    READONLY_PROPERTY(int, AttachmentState, attachmentState_, kNoAttachments);
    /// -1 when the record names no hero.
    READONLY_PROPERTY(int, HeroMid, heroMid_, -1);
    READONLY_PROPERTY(int, HeroStar, heroStar_, -1);

    /// The body; `hasText` is false until it has been fetched.
    READONLY_PROPERTY(std::string, Text, text_);
    bool hasText() const { return hasText_; }
    /// A system mail's letter, fetched from the web.
    READONLY_PROPERTY(std::string, SysMessage, sysMessage_);
    /// The attachments, as reward strings.
    READONLY_PROPERTY(std::vector<std::string>, RewardVector, rewards_);
    /// An icon for each attachment; null when there is none.
    Array* getRewards() const;

private:
    void setText(const std::string& text);

    bool hasText_ = false;
};
