// The start-up rating policy against a loopback online-parameter service and IP lookup.
#include <gtest/gtest.h>
#include <iconv.h>

#include <map>
#include <mutex>

#include "HostSettings.h"
#include "dialogs/GameReputationLayer.h"
#include "online/RemoteFetch.h"
#include "support/FrameServer.h"
#include "support/Loopback.h"

namespace {

using support::Bytes;
using support::operator+;
using support::field;
using support::FrameReply;
using support::FrameServer;

// Has to equal the "frame_key" setting the tests store, since client and server each take the key
// from their own side.
constexpr uint32_t kKey = 0x2468ACE1;
constexpr long kDay = 86400;

// The lookup service answers in GBK.
std::string gbk(const std::string& utf8) {
    iconv_t convert = iconv_open("GBK", "UTF-8");
    // Room to spare: GBK needs at most two bytes for a character, and the input has at least one
    // byte for each.
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t left = utf8.size(), room = out.size();
    char* to = out.data();
    iconv(convert, &in, &left, &to, &room);
    iconv_close(convert);
    // iconv() lowers `room` by what it writes, so the difference is the length used. "上海" is 6
    // bytes in UTF-8: the buffer holds 16, 4 are written, 12 stay free and the string shrinks to
    // 4.
    out.resize(out.size() - room);
    return out;
}

// The service's answers by package and name; a name it does not know gets an empty value.
class ParamService {
public:
    explicit ParamService(const std::string& address)
        : server(address, 6500, kKey, [this](const Bytes& request) { return answer(request); }) {}

    // Takes the same lock as answer(), so a test can change a value between lookups while the
    // server is running.
    void set(const std::string& package, const std::string& name, const std::string& value) {
        std::lock_guard hold(lock);
        values[package + "/" + name] = value;
    }
    /// "package/name" of each request, in order.
    std::vector<std::string> asked() {
        std::vector<std::string> names;
        for (const Bytes& request : server.requests()) names.push_back(keyOf(request));
        return names;
    }

    FrameServer server;

private:
    static std::string keyOf(const Bytes& request) {
        // A request is a 4-byte head, 64 bytes of package and 128 bytes of name, 196 in all, hence
        // the offsets 4 and 68. Any other length gives "?", which cannot match a stored key
        // because those contain a slash.
        if (request.size() != 196) return "?";
        std::string package(reinterpret_cast<const char*>(&request[4]));
        std::string name(reinterpret_cast<const char*>(&request[68]));
        return package + "/" + name;
    }
    FrameReply answer(const Bytes& request) {
        std::lock_guard hold(lock);
        std::string value = values[keyOf(request)];
        // The value follows a 4-byte head and ends with a zero byte. The client checks the head: a
        // later test changes its third byte and the answer is ignored.
        return FrameReply::answer(Bytes{0, 1, 0x01, 0x10} + support::text(value) + Bytes{0});
    }
    std::mutex lock;
    std::map<std::string, std::string> values;
};

class ReputationLookup : public ::testing::Test {
protected:
    void SetUp() override {
        auto& settings = host::HostSettings::instance();
        settings.set("frame_key", "0x2468ACE1");
        settings.set("online_param_server", address);
        settings.set("ip_lookup_url", "http://lookup.test");
        // Stands in for the web request: it notes the URL and returns whatever `region` holds at
        // that moment, so a test can change the region between lookups.
        ns_common::setRemoteGetter([this](const std::string& url) {
            lookedUp = url;
            return region;
        });
        facts.package = "com.pike.app";
        facts.channel = "xiaomi";
        facts.version = "1.2";
        facts.now = 1'700'000'000;
        // Equal to `now`, so the app counts as started for the first time today unless a test
        // moves `now` on.
        facts.firstStart = facts.now;
        s_ReputationConfig = 1;
        s_ReputationInUSA = false;
    }
    void TearDown() override {
        // The getter captured this fixture, so it must not stay installed once the fixture is
        // gone.
        ns_common::setRemoteGetter({});
        host::HostSettings::instance().reset();
    }
    static ns_common::RemoteAnswer reply(const std::string& utf8) { return {true, 200, gbk(utf8)}; }

    std::string address = support::loopbackAddress();
    ns_common::RemoteAnswer region = reply("中国 上海市");
    std::string lookedUp;
    ns_common::ReputationFacts facts;
};

TEST_F(ReputationLookup, AStoreOtherThanGooglesTakesItsAreasAndThenItsChannelSet) {
    ParamService service(address);
    // No policy table is set yet, so its empty answer leaves the result of the area list standing.
    service.set("AdrCommentLimit", "AdrCommentLimit", "huawei=北京,xiaomi=北京、广州");
    ns_common::runReputationLookup(facts);
    // Shanghai is not among xiaomi's areas, so the rating reward is offered.
    EXPECT_EQ(s_ReputationConfig, 2);
    EXPECT_EQ(lookedUp, "http://lookup.test/iplookup/iplookup.php?");
    // The area list is kept under a package word of its own, the policy table under the app's package.
    EXPECT_EQ(service.asked(),
              (std::vector<std::string>{"AdrCommentLimit/AdrCommentLimit", "com.pike.app/AdrCommentSet2"}));
    EXPECT_EQ(service.server.requests()[0],
              (Bytes{0, 1, 1, 0} + field("AdrCommentLimit", 64) + field("AdrCommentLimit", 128)));

    // A lookup writes its result to this global, so it goes back to the starting policy before the
    // next one.
    s_ReputationConfig = 1;
    // Only the middle entry fits both the channel xiaomi and version 1.2. Its 0 replaces the 2
    // that the area list alone gave above.
    service.set("com.pike.app", "AdrCommentSet2", "huawei=1.2=2;xiaomi=1.2=0;xiaomi=1.1=2");
    ns_common::runReputationLookup(facts);
    EXPECT_EQ(s_ReputationConfig, 0);

    // The table is read into 255 bytes: an entry beyond them is not seen.
    s_ReputationConfig = 1;
    // With no areas listed the first step changes nothing, so the result depends on the policy
    // table alone.
    service.set("AdrCommentLimit", "AdrCommentLimit", "");
    // The entry is 12 characters long and starts after 250 separators, so at most its first five
    // fall within the limit, too few to be read as an entry.
    service.set("com.pike.app", "AdrCommentSet2", std::string(250, ';') + "xiaomi=1.2=0");
    ns_common::runReputationLookup(facts);
    EXPECT_EQ(s_ReputationConfig, 1);
}

TEST_F(ReputationLookup, GooglesTableChoosesByRegionAndDays) {
    ParamService service(address);
    facts.google = true;
    service.set("com.pike.app", "GooCommentSet", "1.1=2=2=1=2=2=1,1.2=1=1=3=0=2=5");
    struct Case {
        std::string area;
        long days;
        int policy;
    } cases[] = {{"中国", 3, 0}, {"中国", 4, 2}, {"美国 加州", 0, 1}, {"美国 加州", 30, 1}};
    for (const Case& c : cases) {
        region = reply(c.area);
        // Days are counted from the first start to `now`, so the test moves `now` and leaves the
        // clock alone.
        facts.now = facts.firstStart + c.days * kDay;
        // 9 is not among the expected policies, so a lookup that wrote nothing would be noticed.
        s_ReputationConfig = 9;
        ns_common::runReputationLookup(facts);
        EXPECT_EQ(s_ReputationConfig, c.policy) << c.area << " after " << c.days << " days";
    }
    // The Google channel never asks for the area list.
    for (const std::string& asked : service.asked()) EXPECT_EQ(asked, "com.pike.app/GooCommentSet");
}

TEST_F(ReputationLookup, NoServiceOrANonsenseAnswerLeavesTheStartUpPolicy) {
    region = {false, 0, ""};  // no network for the IP lookup either: the tables are still asked
    {
        // Nothing listens.
        ns_common::runReputationLookup(facts);
        EXPECT_EQ(s_ReputationConfig, 1);
    }
    // Answers the client has to discard: a wrong head, one that ends after two bytes, malformed
    // raw frames and a connection closed without a reply. The first carries a well-formed table
    // entry for this very channel and version, so only its head can be the reason for ignoring it.
    const FrameReply nonsense[] = {
        FrameReply::answer(Bytes{0, 1, 0x02, 0x10} + support::text("xiaomi=1.2=2") + Bytes{0}),  // another type
        FrameReply::answer(Bytes{0, 1}),
        FrameReply::raw(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3}),
        FrameReply::raw(Bytes{9, 0, 0, 0, 1, 2}),
        FrameReply::close(),
    };
    for (const FrameReply& answer : nonsense) {
        // A new server for each answer starts with an empty request list, which the count below
        // relies on.
        FrameServer server(address, 6500, kKey, [&](const Bytes&) { return answer; });
        ns_common::runReputationLookup(facts);
        EXPECT_EQ(s_ReputationConfig, 1);
        // The request did arrive, so the policy stayed because the answer was dropped, and no
        // retry was made.
        EXPECT_EQ(server.requests().size(), 1u);
    }
    // Clears the server address and puts back just the key. A server does listen at the old
    // address, so zero connections show that a lookup without a configured address contacts
    // nobody.
    host::HostSettings::instance().reset();
    host::HostSettings::instance().set("frame_key", "0x2468ACE1");
    FrameServer unused(address, 6500, kKey, [](const Bytes&) { return FrameReply::close(); });
    ns_common::runReputationLookup(facts);
    EXPECT_EQ(unused.connections(), 0);
}

}  // namespace
