#pragma once

#include "app/login/Credentials.h"
#include "core/EngineTypes.h"
#include "engine/render/LayerColor.h"
#include "engine/widgets/EditBox.h"

class VLUIView;

/// A form that asks for a user name and a password, to log in or to register.
class AccountForm : public LayerColor {
public:
    bool init(const std::string& layoutFile);

    VLUIView* layout() const { return layout_; }
    Credentials getTyped() const;
    void fill(const Credentials& credentials);

private:
    RefPtr<VLUIView> layout_;
    RefPtr<engine::EditBox> nameInput_;
    RefPtr<engine::EditBox> passwordInput_;
};
