#pragma once

#include <array>
#include <string>

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class AssistItem;
class AssistTableView;
class DungeonContent;
class Reply;
class TeamSwitchBox;
struct struct_assist;

/// The last step before a battle: the assistants on the right, the team below, and the start button.
class ConfirmStep : public Layer {
public:
    static ConfirmStep* create(DungeonContent& screen);
    explicit ConfirmStep(DungeonContent& screen);
    ~ConfirmStep() override;

    /// Gets the assistants, and then takes the place of the second step.
    void loadAssistants(const std::array<std::string, 2>& builtInNames);

    /// Null when the player goes without.
    const struct_assist* getAssistant() const;
    void dropAssistant();
    /// The team that the box shows; the current one until there is a box.
    int getTeamIndex() const;
    void refreshTeam();
    /// The caption invites a swipe once the player may have several teams.
    void updateCaption();

private:
    void initAssistantLayer();
    void initFormationLayer();
    void onLoadAssistant(const Reply& reply);
    void showConfirmLayer();
    void initAssistant();
    void selectAssistant(AssistItem* item);
    void hideConfirmLayer();

    DungeonContent& screen_;
    RefPtr<Node> assistantLayer_;
    RefPtr<AssistTableView> assistTable_;
    RefPtr<AssistItem> selectedAssistant_;
    RefPtr<Node> formationLayer_;
    RefPtr<Label> teamCaption_;
    RefPtr<TeamSwitchBox> teamSwitchBox_;
    RefPtr<Menu> confirmBackMenu_;
    RefPtr<Menu> startBattleMenu_;
};
