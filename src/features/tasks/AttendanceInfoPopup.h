/*
 * Declares a popup whose type decides which of its lines, all built once in init, are visible.
 */
#pragma once

#include <string>

#include "ui/popup/TextPopup.h"

/// Asks to sign one day, showing what it pays and what the VIP double adds.
class AttendanceInfoPopup : public TextPopup {
public:
    // kDouble offers the day with its extra part, kDoubleLocked the day while the VIP level is too
    // low, and kDoubleLater only the extra part of a day already signed.
    enum Type { kPlain = 0, kDouble = 1, kDoubleLocked = 2, kDoubleLater = 3 };

    static AttendanceInfoPopup* create(int amount, int vipRequirement, const std::string& reward, bool hasConfirm,
                                       bool hasCancel, int type);
    bool init(int amount, int vipRequirement, const std::string& reward, bool hasConfirm, bool hasCancel, int type);

    void setType(int type);
    void updateUI();

private:
    Node* rewardLine(const std::string& caption, float captionDrop, bool withVipMark);

    int type_ = kPlain;
    int vipRequirement_ = 0;
    int shownCount_ = 1;
    int kind_ = 0;
    int mid_ = 0;
    int amount_ = 0;
    // The star of a hero or soldier, and -1 for other kinds.
    int fourth_ = -1;
    RefPtr<Node> basicLine_;
    RefPtr<Node> extraLine_;
    RefPtr<Node> vipLine_;
    RefPtr<Node> vipMark_;
    RefPtr<Layer> content_;
};
