/*
 * Tests the team editor through taps and swipes on a staged container. The fixture gives the
 * player three teams, of which just the first is filled, so a switch can be read from the name on
 * show. The tests cover a save whose reply comes after the editor was left, a save question that
 * must close along with the editor, and the distance, direction and starting height that a swipe
 * needs.
 */
#include "core/Format.h"
#include "engine/events/EventDispatcher.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "model/PlayerWriter.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "roster/team/TeamContent.h"
#include "roster/team/TeamItem.h"
#include "tests/model/ModelTest.h"
#include "ui/layout/VLUIView.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupManager.h"

namespace {

/// Heroes 1 and 2 and soldiers 11 to 15 of five kinds; the first team is full and current.
class TeamContentTest : public ModelTest {
protected:
    TeamContentTest() {
        Array* heroes = Array::create();
        Array* soldiers = Array::create();
        for (int id = 1; id <= 2; ++id) heroes->add(Hero::createWithString(formatText("%d,0,1,0,1,2,1,1,1,0", id)));
        // The kind is the id less 10, so soldier 13 is of kind 3 and no two share a kind.
        for (int id = 11; id <= 15; ++id)
            soldiers->add(SoldierModel::createWithString(formatText("%d,0,%d,0,1,1,0", id, id - 10)));
        PlayerWriter(player()).setHeros(heroes);
        PlayerWriter(player()).setSoldiers(soldiers);
        PlayerWriter(player()).setHeroNum(2);
        PlayerWriter(player()).setSoldierNum(5);
        PlayerWriter(player()).setTeamId(101);
        PlayerWriter(player()).initTeam({"101,1,11,12,13,14,0", "102,0,0,0,0,0,0", "103,0,0,0,0,0,0"});
    }

    static Menu* deployMenu(const TeamContent* editor) {
        for (Node* child : editor->getChildren()) {
            if (auto* view = dynamic_cast<VLUIView*>(child)) return view->find<Menu>("deployMenu");
        }
        return nullptr;
    }

    // Searches depth first below the node; the node itself is not considered.
    static Node* findNamed(Node* node, std::string_view name) {
        for (Node* child : node->getChildren()) {
            if (child->getName() == name) return child;
            if (Node* found = findNamed(child, name)) return found;
        }
        return nullptr;
    }

    static HeroTeamItem* heroCell(Node* node, int64_t id) {
        for (Node* child : node->getChildren()) {
            if (auto* cell = dynamic_cast<HeroTeamItem*>(child); cell && cell->getUnit()->getId() == id) return cell;
            if (HeroTeamItem* found = heroCell(child, id)) return found;
        }
        return nullptr;
    }

    static std::string shownTeam(const TeamContent* editor) {
        // Without the label this gives an empty text, which equals no team's name.
        const auto* name = dynamic_cast<Label*>(editor->getChildByName("teamName"));
        return name ? name->getString() : "";
    }

    static void swipe(const TeamContent* editor, float dx) {
        // The point is given in the editor's own coordinates and converted at the moment of the
        // touch, so it still hits the team while the editor is sliding. Height 300 lies between
        // 207 and 384, which are both outside the team.
        const Point from = editor->convertToWorldSpace({100, 300});
        EventDispatcher::getInstance()->touchBegan(from);
        EventDispatcher::getInstance()->touchEnded(from + Point{dx, 0});
    }

    static std::vector<int64_t> soldiersOf(int team) {
        return each<UnitModel>(player()->getSoldiersOfTeam(team), [](UnitModel* unit) { return unit->getId(); });
    }
};

TEST_F(TeamContentTest, ASaveAnsweredAfterTheEditorWasLeftStoresTheTeamThatWasSent) {
    Node* container = stage(Node::create());
    const RefPtr<TeamContent> editor = TeamContent::create();
    editor->enter(container);
    step(1);
    Menu* deploy = nullptr;
    for (Node* child : editor->getChildren()) {
        if (auto* view = dynamic_cast<VLUIView*>(child)) deploy = view->find<Menu>("deployMenu");
    }
    ASSERT_NE(deploy, nullptr);
    // The button with tag 0 saves and the one with tag 1 goes back.
    tap(deploy->getChildByTag(0));
    step(0.1);
    // The editor is gone before the reply, so the team has to be stored from what was sent.
    editor->exit(nullptr);

    // The request holds the team's id, its power, the hero and the soldiers.
    EXPECT_EQ(answer("saveteam;0"), "saveteam;101;" + std::to_string(player()->getPower()) + ";1;11,12,13,14");
    ASSERT_NE(player()->getHeroOfTeam(0), nullptr);
    EXPECT_EQ(player()->getHeroOfTeam(0)->getId(), 1);
    EXPECT_THAT(soldiersOf(0), ElementsAre(11, 12, 13, 14));
}

// A swipe over a changed team while the editor slides out after Back asks whether to save.
TEST_F(TeamContentTest, TheSaveQuestionGoesUnansweredWithTheEditor) {
    Node* container = stage(Node::create());
    const RefPtr<TeamContent> editor = TeamContent::create();
    editor->enter(container);
    step(1);
    // Hero 1 stands in the team, so choosing hero 2 makes the change that the question is about.
    tap(heroCell(editor.get(), 2));
    step(0.5);
    tap(deployMenu(editor.get())->getChildByTag(1));
    step(0.1);
    swipe(editor.get(), -40);
    step(0.1);
    // The reference keeps the popup alive after it closes, so that it can still be asked for its
    // state.
    const RefPtr<Popup> question = PopupManager::getInstance()->getCurPop();
    ASSERT_NE(question, nullptr);
    step(0.3);
    editor->exit(nullptr);
    step(0.1);
    EXPECT_TRUE(question->isClosed());
    // If the popup is still on stage, its save button is pressed, which must have no effect on the
    // editor that was left.
    if (Node* save = findNamed(question.get(), "confirm"); save && question->getParent()) tap(save);
    step(1);

    editor->enter(container);
    step(1);
    tap(deployMenu(editor.get())->getChildByTag(0));
    answer("saveteam;0");
    step(1);
    // A switch still pending from the swipe would be carried out by this save and show
    // "team_name_1".
    EXPECT_EQ(shownTeam(editor.get()), "team_name_0") << "a save on the next visit switches nothing";
    editor->exit(nullptr);
}

TEST_F(TeamContentTest, OnlyASwipeOfAtLeast31PointsAcrossTheTeamSwitchesAndItsDirectionIsTheFingersOpposite) {
    struct Case {
        float fromY;
        float dx;
        const char* shown;
    };
    // The three teams form a ring, so the one before team 0 is team 2. The last two swipes are
    // long enough at 60 points, so only their starting height keeps them from switching.
    const Case cases[] = {
        {300, 30.9f, "team_name_0"},                            // truncated to 30
        {300, 31, "team_name_2"},                               // to the right: the previous team
        {300, -31, "team_name_1"},   {207, 60, "team_name_0"},  // begins below the team
        {384, 60, "team_name_0"},                               // begins above it
    };
    for (const Case& test : cases) {
        Node* container = stage(Node::create());
        // A new editor for each case, so each starts at team 0 whatever the case before it showed.
        const RefPtr<TeamContent> editor = TeamContent::create();
        editor->enter(container);
        step(1);
        const Point from = editor->convertToWorldSpace({100, test.fromY});
        EventDispatcher::getInstance()->touchBegan(from);
        EventDispatcher::getInstance()->touchEnded(from + Point{test.dx, 0});
        step(1);
        const auto* name = dynamic_cast<Label*>(editor->getChildByName("teamName"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), test.shown) << test.fromY << " " << test.dx;
        editor->exit(nullptr);
    }
}

}  // namespace
