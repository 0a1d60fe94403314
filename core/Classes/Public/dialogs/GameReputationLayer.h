#pragma once

#include <atomic>
#include <string>

#include "input/TouchListener.h"
#include "online/RemoteFetch.h"
#include "scene/ColorLayer.h"

namespace engine::ui {
enum class TouchEventType;
}

/// The rating policy: 0 never ask, 1 ask without the rating reward, 2 ask with it.
extern std::atomic<int> s_ReputationConfig;
/// The IP lookup placed the device in the USA.
extern std::atomic<bool> s_ReputationInUSA;

/// The modal prompt that asks the player to rate the app, shown after a game when the policy and the counters allow.
class GameReputationLayer : public engine::ColorLayer {
public:
    static GameReputationLayer* create() { return engine::make<GameReputationLayer>(); }

    /// The policy asks with the reward and no rating reward was decided yet.
    static bool needReputation();
    /// Counts one request and shows the prompt on `parent` at z 999 when it is due. True when shown.
    static bool showReputationDialog(engine::Node* parent, int minRequests, int maxShows);

    bool init() override;
    virtual void confirmCallback(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void cancelCallback(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual bool onTouchBegan(engine::Touch*) { return true; }

    static int m_ReputationReqTimes;
    static int m_ReputationShowTimes;
    static int m_ReputationShowTime;

    GameReputationLayer() = default;

private:
    void initOverComment(bool second);
    void initUIView(bool second);
    void initNewView(bool second);
    void initView(bool second);
    void addButtons(engine::Node* picture, const std::string& yes, const std::string& no);
};

void KRU_SynReputationOnlineConfig();
int KRU_GetReputationConfig();
void checkReputationConfig();
/// Waits for the start-up lookup to end; the application calls it when it ends. The next start looks up again.
void stopReputationLookup();

namespace ns_common {

/// What the start-up lookup knows of the app: the host's answers and the days it counts.
struct ReputationFacts {
    bool google = false;
    std::string package;
    std::string channel;
    std::string version;
    long firstStart = 0;  // wall seconds
    long now = 0;
};

/// The start-up lookup's work, on the caller's thread: the region from the IP lookup, then the policy tables of the
/// online-parameter service ("AdrCommentLimit", and "AdrCommentSet2" or "GooCommentSet"), each refining
/// `s_ReputationConfig`. Blocks in the host's HTTP call and in the service's requests.
void runReputationLookup(const ReputationFacts& facts);
/// The lookup thread's work, in its three steps: the IP lookup, its answer, then the policy tables.
void KRU_GetAreaThreadRun(const ReputationFacts& facts);
void KRU_GetAreaHttpResponse(const RemoteAnswer& answer, const ReputationFacts& facts);
void KRU_SynReputationThreadRun(const ReputationFacts& facts);

/// The policy for a non-Google channel from "AdrCommentSet2": the last of v = 0, 1, 2 whose entry
/// "channel=version=v" occurs. `policy` when none does.
int policyFromChannelSet(const std::string& text, const std::string& channel, const std::string& version, int policy);
/// The policy for the Google channel from "GooCommentSet" entries "version=f1=...=f6", by region and days since the
/// first start. `policy` when no entry applies.
int policyFromGoogleSet(const std::string& text, const std::string& version, bool inUsa, int daysSinceFirstStart,
                        int policy);
/// The policy after the region check of "AdrCommentLimit": 2 when the channel's entry lists areas and none of them
/// occurs in the lookup's reply.
int policyFromAreaLimit(const std::string& text, const std::string& channel, const std::string& reply, int policy);

}  // namespace ns_common
