// The naming guide: the player chooses a name, and is shown the way to the campaign.

#include "app/HeroScene.h"
#include "app/MainScene.h"
#include "core/NetManager.h"
#include "core/Reply.h"
#include "core/ResultCodes.h"
#include "core/Utils.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MessageBox.h"
#include "model/Player.h"
#include "tutorial/GuideManager.h"
#include "tutorial/phases/Phases.h"
#include "ui/Ui.h"
#include "ui/popup/MaskLayer.h"

namespace {

// Leads the player from a first talk to a form for the name, and from there to the campaign. Rows
// of dialogue advance by taps, but the form of step 2 is left only through a successful server
// reply: onSetNick() checks and encodes the text, changeNick() sends it, and onChangeNick() plays
// step 3. Any other reply keeps both form and step, so the player can try again. The encoded name
// waits in chosenName between sending and reply.
constexpr int kNickLayerZ = 205;
constexpr size_t kLongestName = 15;  // in bytes
constexpr int kButtonPriority = -1001;

void tell(const char* key) {
    engine::MessageBox::show(Configs::getText(key));
}

}  // namespace

/// Tutorial phase 3, over the home scene.
class GuidePhase1 : public GuidePhase {
public:
    GuidePhase1() : GuidePhase(Gate::kBelow) {}

    void preEnter() override {
        MainScene* home = MainScene::getInstance();
        home->pushContent(kViewHome);
        dim(1.0f);
        openMask(home, 80, 47, {211, 180});
    }

    // Timers are dropped before the base class handles the touch; the other way round, a timer set
    // during that handling would be lost too.
    void touchEnded(float elapsed) override {
        if (canClose && !closing) unscheduleAll();
        GuidePhase::touchEnded(elapsed);
    }

    void randomName() {
        if (nickInput) nickInput->setText(configs()->getRandomNickname());
    }

    void onSetNick() {
        // Our field always holds a text, so an empty one is a field without text, and "tip_nickname_empty" never
        // shows.
        const std::string typed = nickInput ? nickInput->getText() : "";
        if (typed.empty()) return tell("tip_input_nickname");
        // The limit counts bytes, before encoding: 15 ASCII letters pass, 16 are refused, and so
        // are six characters of three bytes each, which make 18.
        if (typed.size() > kLongestName) return tell("tip_nickname_too_long");
        std::string name = typed;
        // Encoding rewrites the copy in place; a false result ends the attempt with nothing sent
        // and chosenName unchanged.
        if (!Utils::simpleCharEncode(name)) return;
        chosenName = name;
        changeNick(name);
    }

    void changeNick(const std::string& name) {
        // The handler is registered before the command goes out, so that it is in place for the
        // reply. It is removed again on each reply, hence the registration per attempt.
        onReply(commands::kChangeNick, this, &GuidePhase1::onChangeNick);
        sendCommand(commands::kChangeNick, name);
    }

    void onChangeNick(const Reply& reply) {
        stopReplies(commands::kChangeNick, this);
        if (reply.succeeded()) {
            // The reply is not asked for the name: the stored one is decoded in a copy, since the
            // home scene shows the readable form.
            std::string shown = chosenName;
            Utils::simpleCharDecode(shown);
            MainScene::getInstance()->updateNickname(shown);
            if (nickLayer) nickLayer->removeFromParent();
            nickLayer = nullptr;
            playStep(kStep3);
        } else if (reply.timedOut()) {
            tell("tip_connect_time_out");
        } else if (reply.code() == results::kNicknameTaken) {
            tell("tip_nickname_used");
        } else {
            NetManager::handleErrorMessage(reply.code());
        }
    }

    // The home scene holds the form, and these pointers do not keep it alive, so each use tests
    // them first.
    WeakPtr<Node> nickLayer;
    WeakPtr<engine::EditBox> nickInput;
    std::string chosenName;

protected:
    void enterStep(int reported) override {
        switch (reported) {
            case kStep1:
                begin(kStep1);
                if (!rowsOf(kStep1)) playStep(kStep2);
                break;
            case kStep2:
                enter(kStep2);
                // The hole spans the whole 320 by 480 screen, so that touches reach the form.
                hole(0, 0, 320, 480);
                showNickLayer();
                break;
            case kStep3:
                enter(kStep3);
                // Taken before the rows, so the checkpoint does not wait for the player's taps.
                checkpoint(guide::Phase::kNaming);
                rowsOrTap(kStep3);
                break;
            case kStep4:
                enter(kStep4);
                windowEverywhere();
                rowsOrTap(kStep4);
                break;
            default: break;
        }
    }

    void onTap() override {
        switch (step) {
            case kStep1:
                if (!nextRow()) playStep(kStep2);
                break;
            case kStep3:
                // Only the tap on the first row leads on; later ones must not call
                // leadToCampaign() again.
                if (rowIndex != 0) return;
                nextRow();
                leadToCampaign();
                break;
            case kStep4:
                // The window opens on the first tap, so the index is tested before nextRow() moves
                // on. With three rows, the third tap finds none left and starts the next phase.
                if (rowIndex == 0) window(13, 88, 134, 105);
                if (!nextRow()) GuideManager::getInstance()->nextPhase();
                break;
            default: break;
        }
    }

private:
    void showNickLayer() {
        MaskLayer* layer = MaskLayer::create(255);
        VLUIView* form = ui::add(layer, VLUIView::load("template_login_nick.plist"), ui::designOrigin());
        form->replace("textbg", ui::nineSlice("ui_scale9_bg.png", {0, 0, 143, 69}, {9, 9, 125, 51}, {205, 130}));
        engine::EditBox* input = HeroScene::createInputBoxWithSize(Configs::getText("ui_input_nickname"),
                                                                   engine::InputMode::kSingleLine, {150, 25}, false);
        form->replace("nickInput", input);
        form->addButtonHandler("setNickBtn", {this, &GuidePhase1::onSetNick}, nullptr, kButtonPriority);
        form->addMenuHandler("diceMenu", 0, {this, &GuidePhase1::randomName});
        MainScene::getInstance()->addChild(layer, kNickLayerZ);
        nickLayer = layer;
        nickInput = input;
    }
};

GuidePhase* createNamingGuide() {
    return makeGuide<GuidePhase1>(2);
}
