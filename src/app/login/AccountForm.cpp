/*
 * Builds the dimmed form from a layout file and passes the two typed texts in and out as
 * Credentials. init must come first, as it creates the inputs that getTyped and fill use.
 */
#include "app/login/AccountForm.h"

#include "app/HeroScene.h"
#include "core/Configs.h"
#include "core/TextureUtils.h"
#include "ui/Build.h"
#include "ui/layout/VLUIView.h"

bool AccountForm::init(const std::string& layoutFile) {
    LayerColor::init({0, 0, 0, 160});
    layout_ = VLUIView::load(layoutFile);
    // Half of the width beyond the design size goes to the left of the layout.
    layout_->setPosition((winSize().width - ui::kDesignSize.width) / 2, winSize().height / ui::kDesignSize.height);
    addChild(layout_);

    layout_->setNode("titlebg", TextureUtils::getHalfSizeSprite("ui_general_popup_bg_normal-h.png"));
    layout_->setNode("bg", ui::nineSlice("ui_scale9_bg.png", {0, 0, 143, 69}, {9, 9, 135, 51}, {250, 155}));

    constexpr Size kInputSize{210, 25};
    nameInput_ = HeroScene::createInputBoxWithSize(Configs::getText("tip_input_username"), engine::InputMode::kEmail,
                                                   kInputSize, false);
    passwordInput_ = HeroScene::createInputBoxWithSize(Configs::getText("tip_input_password"),
                                                       engine::InputMode::kSingleLine, kInputSize, true);
    // The inputs take the places that the layout file names, so both names must exist there.
    layout_->setNode("mailInput", nameInput_);
    layout_->setNode("passwordInput", passwordInput_);
    return true;
}

Credentials AccountForm::getTyped() const {
    // The texts are returned as typed, without trimming or checks, so an empty field gives an
    // empty string.
    return {nameInput_->getText(), passwordInput_->getText()};
}

void AccountForm::fill(const Credentials& credentials) {
    nameInput_->setText(credentials.userName);
    passwordInput_->setText(credentials.password);
}
