#pragma once

#include <string>

#include "math/Geometry.h"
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
    virtual Colour getUserRankColor() const { return m_userRankColour; }
    virtual void setUserRankColor(Colour c) { m_userRankColour = c; }
    virtual Colour getUserNameColor() const { return m_userNameColour; }
    virtual void setUserNameColor(Colour c) { m_userNameColour = c; }
    virtual Colour getUserScoreColor() const { return m_userScoreColour; }
    virtual void setUserScoreColor(Colour c) { m_userScoreColour = c; }
    virtual Colour getMyRankColor() const { return m_myRankColour; }
    virtual void setMyRankColor(Colour c) { m_myRankColour = c; }
    virtual Colour getMyNameColor() const { return m_myNameColour; }
    virtual void setMyNameColor(Colour c) { m_myNameColour = c; }
    virtual Colour getMyScoreColor() const { return m_myScoreColour; }
    virtual void setMyScoreColor(Colour c) { m_myScoreColour = c; }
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
    engine::ui::Button* modifyNameButton() const { return btn_modifyName; }
    engine::ui::Layout* listPanel() const { return ListPanel; }
    engine::ui::Layout* modifyNamePanel() const { return ModifyNamePanel; }
    engine::ui::Text* myNameText() const { return lab_myName; }
    engine::ui::Text* myRankText() const { return lab_myRank; }
    engine::ui::Text* myScoreText() const { return lab_myScore; }
    TextFieldTTFWithCursor* nameField() const { return m_pNameField; }

    ComRankScene() = default;

protected:
    ~ComRankScene() override;

private:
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
    Colour m_userRankColour{0, 0, 0};
    Colour m_userNameColour{0, 0, 0};
    Colour m_userScoreColour{0, 0, 0};
    Colour m_myRankColour{0, 0, 0};
    Colour m_myNameColour{0, 0, 0};
    Colour m_myScoreColour{0, 0, 0};
    Colour m_modifyNameScoreColour{0, 0, 0};
    Colour m_cursorColour{0, 0, 0};
    bool m_bInputAttached = false;
    int m_nQueryResult = kNoQuery;
    int m_nUserId = 0;
    bool m_bPolling = false;
    float m_fWaited = 0;  // seconds of polling
    engine::Size m_visibleSize;
    engine::Label* m_pOwnNameLabel = nullptr;
    engine::ui::Text* lab_myName = nullptr;
    engine::ui::Text* lab_myRank = nullptr;
    engine::ui::Text* lab_myScore = nullptr;
    engine::ui::Button* btn_modifyName = nullptr;
    engine::ui::Button* btn_sure = nullptr;
    engine::ui::Button* btn_cancel = nullptr;
    engine::ui::Layout* ListPanel = nullptr;
    engine::ui::Layout* ModifyNamePanel = nullptr;
    TextFieldTTFWithCursor* m_pNameField = nullptr;
    engine::ui::Layout* modify_dialog = nullptr;
    engine::ui::Layout* m_pInputPanel = nullptr;
};
