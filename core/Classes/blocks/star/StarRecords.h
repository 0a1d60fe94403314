#pragma once

#include <string>

class PlayScene;
namespace engine {
class Ref;
}
namespace engine::ui {
enum class TouchEventType;
}

/// The star game's saved records: the dialogs that read and save them, the share strip, writing and loading one.
class StarRecords {
public:
    explicit StarRecords(PlayScene& owner) : scene(owner) {}

    void gotoRecordListAction(float dt);
    void r_newGameCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void r_continueCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void r_readRecordCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void toShareCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void closeDialogCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void shareActionCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void showReadRecordDialog();
    void hiddenReadRecordDialog();
    void hiddenSaveRecordDialog();
    void showShareList();
    void hiddenShareList();
    void sharePlatForm(int n);
    /// A record of the game as it stands, listed first; run after a share from the save dialog succeeded.
    /// Writes the board as a new record and lists it; false when the record could not be written.
    bool saveRecord();
    void gotoRecordList();
    /// Starts a game from the record named by `g_recordFileName`: its total, hp, level and item counts, on a new board.
    void loadRecord();
    /// The save dialog, whose share strip writes a record once a share succeeded.
    void showSaveRecordDialog();
    void readRecordInto();
    void setEnabledReadRecord(bool enabled);

    std::string recordFileName;

private:
    PlayScene& scene;
};
