#pragma once

#include <string>

#include "math/Geometry.h"
#include "online/OwnRankPlace.h"
#include "scene/Layer.h"
#include "ui/Widget.h"

namespace engine {
class KeyListener;
class Label;
class Node;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
class Layout;
class Text;
}  // namespace engine::ui
class TextFieldTTFWithCursor;
struct _cmd_res_my_position;

/// A full-screen ranking page any game could push: the positions the score server returns for one mode and level,
/// the player's own row picked out, a header strip with the player's name, rank and score, and a name dialog for a
/// player who has no server name yet. It lives in a bare scene of its own, made once by `createScene`.
class ComRankScene : public engine::Layer {
public:
    using Colour = engine::Color3B;
    using TouchType = engine::ui::TouchEventType;

    /// The scene that holds the page, made on the first call; later calls return it and ignore their arguments.
    static engine::Scene* createScene(const char* rankKey, int category, int hurdle, Colour modifyNameScoreColour,
                                      Colour cursorColour);
    static ComRankScene* create() { return engine::make<ComRankScene>(); }
    /// The page inside the scene of `createScene`, or null when there is none.
    static ComRankScene* getInstance();

    static constexpr int kSceneTag = 999;
    static constexpr int kPageTag = 998;
    /// The query result before a query and after its rows are drawn.
    static constexpr int kNoQuery = -100;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    virtual void onKeyReleased(int keyCode, engine::KeyListener* event);

    virtual void initUI();
    virtual void rankBackCallback(engine::Ref* sender, TouchType type);
    virtual void rankModifyNameCallback(engine::Ref* sender, TouchType type);
    virtual void sureModifyNameCallback(engine::Ref* sender, TouchType type);
    virtual void cancelModifyNameCallback(engine::Ref* sender, TouchType type);
    virtual void pushAttachWithIME(engine::Ref* sender, TouchType type);
    virtual void popAttachWithIME(engine::Ref* sender, TouchType type);
    void showIosRankCallBack(engine::Ref*, TouchType) {}

    virtual const char* getRankKey() const { return m_pRankKey; }
    virtual void setRankKey(const char* key) { m_pRankKey = key; }
    virtual int getRankCaterogy() const { return m_nRankCategory; }
    virtual void setRankCaterogy(int category) { m_nRankCategory = category; }
    virtual int getRankHurdle() const { return m_nRankHurdle; }
    virtual void setRankHurdle(int hurdle) { m_nRankHurdle = hurdle; }
    virtual int getItemSpacing() const { return m_nItemSpacing; }
    virtual void setItemSpacing(int spacing) { m_nItemSpacing = spacing; }
    virtual Colour getUserRankColor() const { return m_userRow.rank; }
    virtual void setUserRankColor(Colour c) { m_userRow.rank = c; }
    virtual Colour getUserNameColor() const { return m_userRow.name; }
    virtual void setUserNameColor(Colour c) { m_userRow.name = c; }
    virtual Colour getUserScoreColor() const { return m_userRow.score; }
    virtual void setUserScoreColor(Colour c) { m_userRow.score = c; }
    virtual Colour getMyRankColor() const { return m_myRow.rank; }
    virtual void setMyRankColor(Colour c) { m_myRow.rank = c; }
    virtual Colour getMyNameColor() const { return m_myRow.name; }
    virtual void setMyNameColor(Colour c) { m_myRow.name = c; }
    virtual Colour getMyScoreColor() const { return m_myRow.score; }
    virtual void setMyScoreColor(Colour c) { m_myRow.score = c; }
    virtual Colour getModifyNameScoreColor() const { return m_modifyNameScoreColour; }
    virtual void setModifyNameScoreColor(Colour c) { m_modifyNameScoreColour = c; }
    virtual Colour getCursorColor() const { return m_cursorColour; }
    /// Also tints the cursor of a name field already made.
    virtual void setCursorColor(Colour c);

    /// The three colours of other players' rows, or of the player's own row, for rows drawn from now on.
    void setUserItemColor(Colour c);
    void setMyItemColor(Colour c);

    void showTotalRank();
    void RecvResult();
    void getItem(int index, const _cmd_res_my_position& record);
    void pushAttachWithIMEAction();
    void popAttachWithIMEAction(bool hide);

    int queryResult() const { return m_nQueryResult; }
    bool isPolling() const { return m_bPolling; }
    bool isInputAttached() const { return m_bInputAttached; }
    engine::ui::Button* modifyNameButton() const { return m_own.renameButton; }
    engine::ui::Layout* listPanel() const { return ListPanel; }
    engine::ui::Layout* modifyNamePanel() const { return ModifyNamePanel; }
    engine::ui::Text* myNameText() const { return m_own.name; }
    engine::ui::Text* myRankText() const { return m_own.rank; }
    engine::ui::Text* myScoreText() const { return m_own.score; }
    TextFieldTTFWithCursor* nameField() const { return m_pNameField; }

    ComRankScene() = default;

protected:
    ~ComRankScene() override;

private:
    /// The colours of one row's rank, name and score.
    struct RowColours {
        Colour rank{0, 0, 0}, name{0, 0, 0}, score{0, 0, 0};
    };

    void customUpdate(float);
    void calcel_modify_callBack();
    /// Replaces the list with one line of text where the rows would stand.
    void showStatus(const std::string& text);
    /// The page's failure state: no server, no answer in time, or an answer without a place in it.
    void showNoRanking();

    static engine::Scene* m_comRankScene;

    const char* m_pRankKey = nullptr;
    int m_nRankCategory = 0;
    int m_nRankHurdle = 0;
    int m_nItemSpacing = 20;
    RowColours m_userRow;  // other players' rows
    RowColours m_myRow;    // the player's own row
    Colour m_modifyNameScoreColour{0, 0, 0};
    Colour m_cursorColour{0, 0, 0};
    bool m_bInputAttached = false;
    int m_nQueryResult = kNoQuery;
    int m_nUserId = 0;
    bool m_bPolling = false;
    float m_fWaited = 0;  // seconds of polling
    engine::Size m_visibleSize;
    /// The header strip's `lab_myName`, `lab_myRank` and `lab_myScore`, the own row's name and `btn_modifyName`.
    ns_common::OwnRankPlace<engine::ui::Text> m_own;
    engine::ui::Button* btn_sure = nullptr;
    engine::ui::Button* btn_cancel = nullptr;
    engine::ui::Layout* ListPanel = nullptr;
    engine::ui::Layout* ModifyNamePanel = nullptr;
    TextFieldTTFWithCursor* m_pNameField = nullptr;
    engine::ui::Layout* modify_dialog = nullptr;
    engine::ui::Layout* m_pInputPanel = nullptr;
};
