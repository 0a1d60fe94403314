#pragma once

#include "core/Classes/StoreFixture.h"

#include "ICmdManager.h"
#include "online/CNetOper.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace promotiontest {

/// A score server that accepts every call and answers nothing; a check overrides the calls it looks at.
class QuietServer : public ICmdManager {
public:
    int CreateUser(SUserCreateParam&) override { return 0; }
    int ModifyUserName(SUserInfo&) override { return 0; }
    int SetMissionPoints(SPointSetParam&, std::vector<eErrCode>&) override { return 0; }
    int SearchRankOnce(SRankParam&, SRankResult&) override { return 0; }
    int SearchUserRank(SPointSearchRankParam&, std::vector<SPointSearchRankResult>&) override { return 0; }
    int SearchMultiPoints(SPointSearchNtoMParam&, std::vector<SPointSearchNtoMResult>&) override { return 0; }
    int SearchUserNearByPoints(SPointSearchNearByParam&, std::vector<SPointSearchNearByResult>&) override { return 0; }
    int ChaptRequest(SChaptReqParam&, std::vector<SChaptID>&) override { return 0; }
    int ChaptURL(SChaptURLParam&, SChaptURLResult&) override { return 0; }
    int SearchMyPostion(const SPointSearchMyPostion&, std::vector<SPointSearchMyPostionResult>&) override { return 0; }
    int FixReferee(const SFixReferee&, SFixRefereeResult&) override { return 0; }
    int SearchReferee(const SSearchReferee&, SSearchRefereeResult&) override { return 0; }
    int setCustomData(const char*, int, int) override { return 0; }
    int getCustomData(char*, int, char*, int, int&, int) override { return 0; }
};

/// A page's check: a store of its own, `Server` behind the score client and an empty scene running.
template <class Server>
class PageFixture : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        CNetOper::GetInstance()->StartWith(&server, false);
        engine::Director::instance().runWithScene(engine::Scene::create());
        engine::Director::instance().frame(0, false);
    }
    // The pages ask the server on threads of their own; the reset waits for those calls to end.
    void TearDown() override {
        engine::Director::instance().reset();
        CNetOper::GetInstance()->Reset();
    }

    Server server;
};

}  // namespace promotiontest
