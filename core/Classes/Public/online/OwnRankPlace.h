#pragma once

#include <string>

#include "scene/Label.h"
#include "ui/Button.h"

namespace ns_common {

/// The name the score server accepted for this device; empty while there is none.
std::string acceptedRankName();

/// What a ranking page shows of the player: the name, rank and score in its header, the name label of the player's
/// own row once that row is drawn, and the rename button while the player has no name on the score server. `Text` is
/// the header's text type: a layout's text widget or a plain label. The page owns every node; this only points.
template <class Text>
struct OwnRankPlace {
    Text* name = nullptr;
    Text* rank = nullptr;
    Text* score = nullptr;
    engine::Label* rowName = nullptr;
    engine::ui::Button* renameButton = nullptr;

    /// A player who already has a name keeps it, and the rename button goes; else the header shows "----".
    void showAcceptedName() {
        const std::string accepted = acceptedRankName();
        if (accepted.empty()) {
            name->setString("----");
            return;
        }
        name->setString(accepted);
        dropRenameButton();
    }
    /// The player's own row was drawn, with `label` for its name.
    void showOwnRow(const std::string& player, int place, int value, engine::Label* label) {
        name->setString(player);
        rank->setString(std::to_string(place));
        score->setString(std::to_string(value));
        rowName = label;
    }
    /// A name the player has just sent, in the header and in the own row.
    void rename(const std::string& text) {
        name->setString(text);
        if (rowName) rowName->setString(text);
    }
    /// Once the server has accepted a name, the rename button goes.
    void dropRenameButtonOnceNamed() {
        if (renameButton && !acceptedRankName().empty()) dropRenameButton();
    }

private:
    void dropRenameButton() {
        if (renameButton) renameButton->removeFromParent();
        renameButton = nullptr;
    }
};

/// Forgets the score server's ranking answers as a ranking page is left: a late answer to a query of this visit
/// would otherwise be drawn on the next one, or by another ranking page.
void forgetRankAnswers();

}  // namespace ns_common
