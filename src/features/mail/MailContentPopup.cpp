#include "features/mail/MailContentPopup.h"

#include "core/Configs.h"

MailContentPopup* MailContentPopup::create() {
    return make<MailContentPopup>();
}

bool MailContentPopup::init() {
    return ContentPopup::init(Configs::getText("ui_mail"));
}
