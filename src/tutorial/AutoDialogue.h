#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

/// The tutorial's dialogue box: shows the scripted lines of one step, a row at a time, in a speech box at the top
/// (with the speaker's portrait) or at the bottom, and decides when a tap may move on and whether a line moves on by
/// itself. The guides, the intro and the stage stories are all dialogue boxes.
class AutoDialogue : public Sprite {
public:
    // Tags of the dialogue layer's children.
    static constexpr int kUpperTextTag = 20;
    static constexpr int kPortraitTag = 21;
    static constexpr int kUpperBoxTag = 22;
    static constexpr int kLowerTextTag = 30;
    static constexpr int kLowerBoxTag = 32;
    static constexpr int kHandTag = 204;
    static constexpr int kPointerTag = 205;

    /// The player's tap, or the automatic advance of a row.
    virtual void touchEnded(float elapsed) = 0;
    virtual void setCanClose(float elapsed);
    void touchEndedHanlder() { touchEnded(0); }
    void setCanCloseAndNext(float elapsed);
    void upFadeIn(float elapsed);
    void downFadeIn(float elapsed);

    /// Shows the first row of a step; false, showing nothing, when the step has no rows.
    virtual bool showFirstDialogue(int step);
    /// Shows the next row; false, with every box taken away, when there is none.
    bool showNextDialogue();
    void showNextDialogueHandler() { showNextDialogue(); }
    bool hasNextRow() const;
    /// Takes away the boxes, the texts, the portrait and whatever points from the dialogue layer.
    void hideAllDialogue();

    int guideId = 0;
    bool canClose = false;
    bool closing = false;
    int rowIndex = 0;
    float autoNextDelay = 0;
    RefPtr<Node> dialogueLayer;

protected:
    /// The layer over the 320 × 480 design area that the boxes go on.
    void addDialogueLayer();
    /// Shows the first of a step's rows; false, showing nothing, when there are none.
    bool showFirstRow(Array* stepRows);
    /// Shows row `rowIndex` of `rows`.
    void showDialogueStep();
    /// Stops the automatic advance of the row on screen.
    void cancelAutoNext();
    /// What the automatic advance runs.
    void nextHandler(float elapsed) { touchEnded(elapsed); }

    RefPtr<Array> rows;

private:
    Node* upperBox() const;
    Node* lowerBox() const;
    void showLowerRow(const std::string& text, float fadeIn);
    void showUpperRow(const std::string& text, float width, const std::string& portrait, int position, float fadeIn);
};

/// The speaker of a row: "hero2" for the hero, else a unit id with a skeleton or a boss sheet. Null for none.
Node* createPortrait(const std::string& speaker);
/// Fills each "%s" of a row with the nickname, without looking again at what it puts in.
std::string fillNickname(const std::string& content, const std::string& nickname);
