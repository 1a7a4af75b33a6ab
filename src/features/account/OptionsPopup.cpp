/*
 * Runs the settings popup as two layers that take turns: the main page with its buttons, and a
 * feedback form that is built when first opened. Both layers are held by reference, so taking one
 * off the popup does not destroy it. Sending feedback starts an HTTP request whose answer either
 * returns to the main page or leaves the form open. Leaving for the login closes the popup first
 * and pops the scene afterwards.
 */
#include "features/account/OptionsPopup.h"

#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/platform/JniHelper.h"
#include "engine/scene/Director.h"
#include "engine/services/Http.h"
#include "features/account/AccountText.h"
#include "model/Player.h"
#include "ui/Ui.h"
#include "ui/text/VLTextField.h"

namespace {

constexpr Color kOnColor{0, 255, 0};
constexpr Color kOffColor{255, 0, 0};
constexpr float kStateFontSize = 14;
constexpr Color kIdColor{255, 232, 37};
// The values follow the order in which init passes the two captions to addState: on first, then
// off.
enum SwitchState { kOn = 0, kOff = 1 };

}  // namespace

OptionsPopup* OptionsPopup::create() {
    return make<OptionsPopup>();
}

bool OptionsPopup::init() {
    if (!ContentPopup::init(Configs::getText("options_system"), 1.0f)) return false;
    mainLayer_ = Layer::create();
    const float middle = size_.width / 2;
    // The key serves twice, as the key of the caption and as the name of the node.
    const auto button = [&](Node* parent, const char* key, Handler handler, float y) {
        FixedButton* made = FixedButton::createLarge(Configs::getText(key), std::move(handler));
        made->setTouchPriority(buttonTouchPriority_);
        return ui::add(parent, ui::named(made, key), {middle, y});
    };
    const auto addSwitch = [](FixedButton* made, bool on) {
        made->addState(Configs::getText("ui_music_on"), kOnColor, kStateFontSize, Configs::getText("ui_music_off"),
                       kOffColor, kStateFontSize);
        made->setState(on ? kOn : kOff);
        return made;
    };

    button(mainLayer_, "ui_bulletin", {this, &OptionsPopup::showBulletin}, 298);
    musicButton_ = addSwitch(button(mainLayer_, "ui_music", {this, &OptionsPopup::enableBGMusic}, 251),
                             AudioUtils::getBGMusicEnabled());
    soundButton_ = addSwitch(button(mainLayer_, "ui_sound", {this, &OptionsPopup::enableSoundEffect}, 204),
                             AudioUtils::getSoundEffectEnabled());
    button(mainLayer_, "ui_feedback", {this, &OptionsPopup::feedback}, 157);
    // onExit is overloaded in this class, and the lambda picks the version that takes the sender.
    button(
        mainLayer_, "ui_login_scene", [this](Node* sender) { onExit(sender); }, 110);
    // This button sits on the popup itself and not on mainLayer_, so it stays in place on both
    // pages; back decides what it does.
    button(this, "ui_return", {this, &OptionsPopup::back}, 63);

    const std::string ownId = Configs::getText("ui_my_id", Player::getInstance()->getUid());
    ui::add(mainLayer_, ui::label(ownId, 16, kIdColor), {middle, 355}, anchor::kTop);
    addChild(mainLayer_);
    return true;
}

void OptionsPopup::showBulletin() {
    showWebPage();
}

void OptionsPopup::enableBGMusic() {
    AudioUtils::enableBGMusic(!AudioUtils::getBGMusicEnabled(), 0);
    // The state is read again after the change, so the button shows what AudioUtils really holds
    // and not what was asked for.
    musicButton_->setState(AudioUtils::getBGMusicEnabled() ? kOn : kOff);
}

void OptionsPopup::enableSoundEffect() {
    AudioUtils::enableSoundEffect(!AudioUtils::getSoundEffectEnabled());
    soundButton_->setState(AudioUtils::getSoundEffectEnabled() ? kOn : kOff);
}

void OptionsPopup::feedback() {
    // The form is built once and then reused, so a text that was typed but not sent is still there
    // when the player opens the page again.
    if (!feedbackLayer_) {
        feedbackLayer_ = Layer::create();
        const Point centre{size_.width / 2, 235};
        ui::add(feedbackLayer_, ui::nineSlice("ui_scale9_bg.png", {0, 0, 143, 69}, {9, 9, 125, 51}, {210, 240}), centre,
                anchor::kCenter);
        Node* frame =
            ui::add(feedbackLayer_, ui::nineSlice("ui_scale9_decorate.png", {0, 0, 30, 25}, {6, 6, 18, 13}, {150, 180}),
                    centre, anchor::kCenter);
        // Light text, as on every dark input of the game.
        VLTextField* field = VLTextField::createWithPlaceHolder(Configs::getText("ui_feedback_placeholder"), {140, 165},
                                                                HAlign::kLeft, ui::kFont, 14);
        field->setTextColor(ui::kCream);
        field->setPlaceholderColor({190, 180, 160});
        ui::add(frame, ui::named(field, "feedbackField"), {8, 2}, anchor::kBottomLeft);
        // The field travels with the handler, which is how sendFeedback gets it as its argument.
        FixedButton* send =
            FixedButton::createLarge(Configs::getText("ui_send"), {this, &OptionsPopup::sendFeedback}, field);
        send->setTouchPriority(buttonTouchPriority_);
        ui::add(feedbackLayer_, ui::named(send, "sendFeedback"), {size_.width / 2, 95});
    }
    if (!feedbackLayer_->getParent()) addChild(feedbackLayer_);
    // mainLayer_ still holds a reference, so showMainPage can add the same layer again with its
    // buttons and switch states.
    mainLayer_->removeFromParent(false);
}

// Checks the text before anything is sent, so an empty form costs no request and shows no loading
// sign.
void OptionsPopup::sendFeedback(VLTextField* field) {
    if (!field) return;
    const std::string text = field->getString();
    if (text.empty()) return showTip("ui_input_feedback");
    const Player* player = Player::getInstance();
    const std::string address = account_text::feedbackAddress(configs()->getSystemConfigStr("static_server"),
                                                              player->getUid(), player->getNickname(), text);
    engine::http::get(address, this, [this](const engine::http::Response& response) { onSendFeedback(response); });
    // The sign is taken down by onSendFeedback, or by back when the player leaves the form before
    // the answer comes.
    NetManager::sharedNetManager()->showLoading();
}

// A failure keeps the form, so that the text can be sent again.
void OptionsPopup::onSendFeedback(const engine::http::Response& response) {
    // Comes before the test of the outcome, so that a failure removes the loading sign too.
    NetManager::sharedNetManager()->hideLoading();
    if (!response.succeeded) return showTip("tip_feedback_failed");
    showTip("tip_feedback_sent");
    showMainPage();
}

void OptionsPopup::showMainPage() {
    if (feedbackLayer_) feedbackLayer_->removeFromParent(false);
    // The main page may already be showing, when back was pressed before the answer arrived; the
    // test keeps the layer from being added twice.
    if (!mainLayer_->getParent()) addChild(mainLayer_);
}

// The parent of mainLayer_ tells which page is showing. On the main page the popup closes; on the
// form the player returns to the main page, and the request, which is not cancelled here, may
// still be answered.
void OptionsPopup::back() {
    if (mainLayer_->getParent()) return close();
    NetManager::sharedNetManager()->hideLoading();
    showMainPage();
}

void OptionsPopup::onExit(Node* /*sender*/) {
    // The handler is registered before close is called, so that it is in place when the closing
    // ends; exitHandler then pops the scene.
    onClose({this, &OptionsPopup::exitHandler});
    close();
}

void OptionsPopup::exitHandler() {
    Director::getInstance()->popScene();
}

void OptionsPopup::close() {
    if (feedbackLayer_) feedbackLayer_->removeFromParent(false);
    ContentPopup::close();
}
