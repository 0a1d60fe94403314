/*
 * Drives the HTTP client and the address lookup against small servers on a loopback address. Each
 * request runs on a thread of its own and needs the VM and the host's class loader that setup
 * installs. The servers keep the requests they received, so the tests can check what was sent as
 * well as how the answer was read. The last two tests point the address_record_url setting at such
 * a server and watch what a name lookup returns.
 */
#include "KruHttpClient.h"

#include <gtest/gtest.h>

#include "CKruJniHelper.h"
#include "HostJvm.h"
#include "HostSettings.h"
#include "KRUClientLib/SWL_Gethostbyname.h"
#include "KRUClientLib/SWL_Public.h"
#include "jni/Jni.h"
#include "support/HttpServer.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

namespace {

using support::HttpAnswer;
using support::HttpRequest;
using support::HttpServer;

class KruHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        jvm = std::make_unique<support::HostJvm>(std::vector<std::string>{"--data", dir.path().string()});
        ASSERT_NE(jvm->env(), nullptr);
        CKruJniHelper::setJavaVM(engine::Jni::javaVM());
        // Must follow setJavaVM, since finding classes through the loader needs the VM.
        ASSERT_EQ(CKruJniHelper::setClassLoaderFrom(jvm->context()), 1);
    }

    // A GET on a worker thread, as the callers make it.
    static std::unique_ptr<CKruHttpResponse> get(const std::string& url, std::vector<std::string> headers = {},
                                                 const char* cookies = nullptr, int type = CKruHttpRequest::kGet) {
        auto* request = new CKruHttpRequest();
        request->setRequestType(type);
        request->setUrl(url);
        request->setHeaders(std::move(headers));
        request->setCookieText(cookies);
        auto response = std::make_unique<CKruHttpResponse>(request);
        // The thread fills the response through the raw pointer. The join makes sure it is
        // complete before the caller gets it, so get blocks until the request has ended.
        std::thread worker([&] { CKruHttpClient::getInstance()->GetHttpResult(request, response.get()); });
        worker.join();
        return response;
    }

    support::TempDir dir;
    std::unique_ptr<support::HostJvm> jvm;
    std::string address = support::loopbackAddress();
};

TEST_F(KruHttpClientTest, BodiesStatusesAndHeaders) {
    // The handler picks its answer by path, so one server serves both the found and the missing
    // case.
    HttpServer server(address, 0, [](const HttpRequest& request) {
        if (request.path == "/missing") return HttpAnswer{404, "no such file", {}};
        return HttpAnswer{200, "the body", {"Set-Cookie: id=7"}};
    });
    // The second entry has no colon and so can't be split into name and value. It must be left out
    // without spoiling the request or the header before it.
    auto ok = get(server.url() + "/file.txt", {"X-Tag:abc", "no colon here"});
    EXPECT_TRUE(ok->isSucceed());
    EXPECT_EQ(ok->getResponseCode(), 200);
    EXPECT_EQ(std::string(ok->getResponseData()->begin(), ok->getResponseData()->end()), "the body");
    ASSERT_NE(ok->getCookie(), nullptr);
    EXPECT_NE(std::string(ok->getCookie()).find("id=7"), std::string::npos);
    auto missing = get(server.url() + "/missing");
    // Success means that an answer arrived, not that its status was good: a 404 succeeds and keeps
    // its body. Callers have to check the response code themselves.
    EXPECT_TRUE(missing->isSucceed());
    EXPECT_EQ(missing->getResponseCode(), 404);
    EXPECT_EQ(std::string(missing->getResponseData()->begin(), missing->getResponseData()->end()), "no such file");

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    // The server's record holds header names in lower case, so X-Tag is read back as x-tag.
    EXPECT_EQ(requests[0].headers["x-tag"], "abc");
    EXPECT_EQ(requests[0].headers.count("no colon here"), 0u);
}

TEST_F(KruHttpClientTest, OnlyGetIsPerformedAndFailuresAreReported) {
    HttpServer server(address, 0, [](const HttpRequest&) { return HttpAnswer{200, "x", {}}; });
    auto untyped = get(server.url(), {}, nullptr, CKruHttpRequest::kUnknown);
    EXPECT_FALSE(untyped->isSucceed());
    // The refusal happens before anything is sent: the server saw no request.
    EXPECT_TRUE(server.requests().empty());

    // Nothing listens on this port, so the connection is refused. The code is then -1, which can't
    // be mistaken for an HTTP status.
    auto refused = get("http://" + address + ":" + std::to_string(support::closedPort(address)) + "/");
    EXPECT_FALSE(refused->isSucceed());
    EXPECT_EQ(refused->getResponseCode(), -1);
    EXPECT_STREQ(refused->getErrorBuffer(), "connect failed");
    // This scheme fails earlier, when the connection object is made, and so has another message.
    // Both messages are compared letter for letter.
    auto bad = get("ftp://example.org/file");
    EXPECT_FALSE(bad->isSucceed());
    EXPECT_STREQ(bad->getErrorBuffer(), "HttpURLConnetcion init failed");
}

TEST_F(KruHttpClientTest, CookiesGoOnlyToTheirHostAndItsSubdomains) {
    // A row has seven fields parted by tabs: domain, subdomain flag, path, secure flag, expiry,
    // name and value. The #HttpOnly_ prefix marks a cookie, not a comment, and the row with three
    // fields is passed over. ample.org is a tail of example.org without a dot before it, so it
    // must not match.
    const char* jar =
        "# Netscape HTTP Cookie File\n"
        "other.org\tFALSE\t/\tFALSE\t0\tskip\tme\n"
        "#HttpOnly_.example.org\tTRUE\t/\tFALSE\t0\tsession\tabc\n"
        "example.org\tFALSE\t/\tFALSE\t0\tlang\tzh\n"
        "too\tfew\tfields\n"
        "ample.org\tFALSE\t/\tFALSE\t0\tsuffix\tno\n";
    // Only the host part of the URL decides: user name, port, query and letter case make no
    // difference. cdn.example.org also gets lang, whose row has FALSE in the second field.
    struct Case {
        const char* url;
        const char* header;
    } cases[] = {
        {"https://example.org/a", "session=abc;lang=zh"},
        {"https://cdn.example.org/a?x=1", "session=abc;lang=zh"},
        {"https://badexample.org/", ""},
        {"https://evil.net/?next=example.org", ""},
        {"https://example.org.evil.net/", ""},
        {"https://user@EXAMPLE.org:8443/", "session=abc;lang=zh"},
    };
    for (const auto& c : cases) EXPECT_EQ(CKruHttpClient::cookieHeaderFor(jar, c.url), c.header) << c.url;

    HttpServer server(address, 0, [](const HttpRequest&) { return HttpAnswer{200, "", {}}; });
    std::string cookies = address + "\tFALSE\t/\tFALSE\t0\ta\t1\n" + address + "\tFALSE\t/\tFALSE\t0\tb\t2\n";
    get(server.url() + "/", {}, cookies.c_str());
    // Cookies keep the order of their rows and are joined by a semicolon without a space.
    EXPECT_EQ(server.requests().at(0).headers["cookie"], "a=1;b=2");
}

TEST_F(KruHttpClientTest, AddressRecordsWinTheRaceAgainstTheResolver) {
    // The record for a name lies under a path made from that name and holds the address in
    // scrambled form. Other paths get a 404.
    HttpServer store(address, 0, [](const HttpRequest& request) {
        if (request.path == "/" + swl::addressRecordName("www.pike-params.invalid") + ".dat")
            return HttpAnswer{200, swl::scrambleAddressRecord("10.20.30.40"), {}};
        return HttpAnswer{404, "", {}};
    });
    host::HostSettings::instance().set("address_record_url", store.url() + "/");
    // Names under .invalid are reserved and don't resolve, so this address can only come from the
    // record store. With no record either, the lookup gives 0.
    EXPECT_EQ(SWL_Gethostbyname4("www.pike-params.invalid"), SWL_inet_addr("10.20.30.40"));
    EXPECT_EQ(SWL_Gethostbyname4("www.unknown.invalid"), 0u);
}

TEST_F(KruHttpClientTest, ASilentRecordStoreCostsOneSecond) {
    HttpServer store(address, 0, [](const HttpRequest&) { return HttpAnswer{200, "", {}, 0, true}; });
    host::HostSettings::instance().set("address_record_url", store.url());
    // The steady clock keeps a change of the wall clock out of the measurement.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SWL_Gethostbyname4("www.silent.invalid"), 0u);
    auto waited = std::chrono::steady_clock::now() - start;
    // The lower bound shows that the lookup really waited for the store, the upper one that a
    // store which stays silent can't hold its caller for long.
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    EXPECT_LT(waited, std::chrono::milliseconds(2600));
}

}  // namespace
