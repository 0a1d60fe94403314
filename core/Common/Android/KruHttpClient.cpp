#include "KruHttpClient.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>
#include <sstream>

#include "CKruJniHelper.h"
#include "PubText.h"
#include "jni/Jni.h"

namespace {

constexpr const char* kConnectionClass = "com/tovalin/common/net/KRUHttpURLConnection";
constexpr const char* kConnectionArg = "(Ljava/net/HttpURLConnection;";

// Workers that start together at launch may all ask for the client first; exactly one makes it.
std::atomic<CKruHttpClient*> instance{nullptr};
std::mutex instanceLock;

// One host connection for one call, with the calls of the host's connection class.
class KruHttpURLConnection {
public:
    explicit KruHttpURLConnection(JNIEnv* env) : _env(env) {}
    ~KruHttpURLConnection() {
        if (_connection) _env->DeleteGlobalRef(_connection);
    }
    KruHttpURLConnection(const KruHttpURLConnection&) = delete;
    KruHttpURLConnection& operator=(const KruHttpURLConnection&) = delete;

    bool create(const std::string& url) {
        KruJniMethodInfo_ info;
        if (!find(info, "createHttpURLConnection", "(Ljava/lang/String;)Ljava/net/HttpURLConnection;")) return false;
        jstring text = engine::Jni::newString(_env, url);
        jobject connection = _env->CallStaticObjectMethod(info.classID, info.methodID, text);
        _env->DeleteLocalRef(text);
        done(info);
        if (!connection) return false;
        _connection = _env->NewGlobalRef(connection);
        _env->DeleteLocalRef(connection);
        return true;
    }

    void setTimeouts(int readMs, int connectMs) {
        KruJniMethodInfo_ info;
        if (!find(info, "setReadAndConnectTimeout", "II)V")) return;
        _env->CallStaticVoidMethod(info.classID, info.methodID, _connection, jint(readMs), jint(connectMs));
        done(info);
    }

    void addHeader(const std::string& key, const std::string& value) {
        KruJniMethodInfo_ info;
        if (!find(info, "addRequestHeader", "Ljava/lang/String;Ljava/lang/String;)V")) return;
        jstring k = engine::Jni::newString(_env, key);
        jstring v = engine::Jni::newString(_env, value);
        _env->CallStaticVoidMethod(info.classID, info.methodID, _connection, k, v);
        _env->DeleteLocalRef(k);
        _env->DeleteLocalRef(v);
        done(info);
    }

    void setMethod(const char* method) {
        KruJniMethodInfo_ info;
        if (!find(info, "setRequestMethod", "Ljava/lang/String;)V")) return;
        jstring m = engine::Jni::newString(_env, method);
        _env->CallStaticVoidMethod(info.classID, info.methodID, _connection, m);
        _env->DeleteLocalRef(m);
        done(info);
    }

    int intCall(const char* name, int fallback) {
        KruJniMethodInfo_ info;
        if (!find(info, name, ")I")) return fallback;
        jint value = _env->CallStaticIntMethod(info.classID, info.methodID, _connection);
        return done(info) ? fallback : value;
    }

    int intByKey(const char* name, const char* key, int fallback) {
        KruJniMethodInfo_ info;
        if (!find(info, name, "Ljava/lang/String;)I")) return fallback;
        jstring k = engine::Jni::newString(_env, key);
        jint value = _env->CallStaticIntMethod(info.classID, info.methodID, _connection, k);
        _env->DeleteLocalRef(k);
        return done(info) ? fallback : value;
    }

    std::string text(const char* name, const char* key = nullptr) {
        KruJniMethodInfo_ info;
        if (!find(info, name, key ? "Ljava/lang/String;)Ljava/lang/String;" : ")Ljava/lang/String;")) return {};
        jobject value;
        if (key) {
            jstring k = engine::Jni::newString(_env, key);
            value = _env->CallStaticObjectMethod(info.classID, info.methodID, _connection, k);
            _env->DeleteLocalRef(k);
        } else {
            value = _env->CallStaticObjectMethod(info.classID, info.methodID, _connection);
        }
        if (done(info)) value = nullptr;
        std::string result = value ? engine::Jni::toString(_env, static_cast<jstring>(value)) : std::string();
        if (value) _env->DeleteLocalRef(value);
        return result;
    }

    std::vector<char> content() {
        KruJniMethodInfo_ info;
        std::vector<char> bytes;
        if (!find(info, "getResponseContent", ")[B")) return bytes;
        auto array = static_cast<jbyteArray>(_env->CallStaticObjectMethod(info.classID, info.methodID, _connection));
        if (done(info)) array = nullptr;
        if (array) {
            jsize length = _env->GetArrayLength(array);
            bytes.resize(static_cast<size_t>(length));
            if (length) _env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
            _env->DeleteLocalRef(array);
        }
        _lastLength = static_cast<int>(bytes.size());
        return bytes;
    }

    void disconnect() {
        KruJniMethodInfo_ info;
        if (!find(info, "disconnect", ")V")) return;
        _env->CallStaticVoidMethod(info.classID, info.methodID, _connection);
        done(info);
    }

    bool valid() const { return _connection != nullptr; }

private:
    // `tail` completes the signature behind the connection argument; "create" passes its whole signature.
    bool find(KruJniMethodInfo_& info, const char* name, const char* tail) {
        std::string signature = tail[0] == '(' ? tail : std::string(kConnectionArg) + tail;
        if (tail[0] != '(' && !_connection) return false;
        return CKruJniHelper::getStaticMethodInfo(info, kConnectionClass, name, signature.c_str());
    }

    // Releases the lookup; true when the host threw (the exception is cleared).
    bool done(KruJniMethodInfo_& info) {
        bool threw = _env->ExceptionCheck();
        if (threw) _env->ExceptionClear();
        _env->DeleteLocalRef(info.classID);
        return threw;
    }

    JNIEnv* _env;
    jobject _connection = nullptr;
    int _lastLength = 0;
};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string hostOf(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t at = authority.rfind('@');
    if (at != std::string::npos) authority = authority.substr(at + 1);
    size_t colon = authority.find(':');
    if (colon != std::string::npos) authority = authority.substr(0, colon);
    return lower(authority);
}

}  // namespace

CKruHttpRequest::~CKruHttpRequest() = default;

CKruHttpResponse::~CKruHttpResponse() {
    delete _request;
}

CKruHttpClient* CKruHttpClient::getInstance() {
    if (CKruHttpClient* made = instance.load(std::memory_order_acquire)) return made;
    std::lock_guard hold(instanceLock);
    if (!instance.load(std::memory_order_relaxed))
        instance.store(new (std::nothrow) CKruHttpClient(), std::memory_order_release);
    return instance.load(std::memory_order_relaxed);
}

void CKruHttpClient::destroyInstance() {
    std::lock_guard hold(instanceLock);
    delete instance.exchange(nullptr);
}

std::string CKruHttpClient::cookieHeaderFor(const char* cookieText, const std::string& url) {
    std::string host = hostOf(url);
    std::string header;
    std::istringstream lines(cookieText ? cookieText : "");
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("#HttpOnly_", 0) == 0) {
            line = line.substr(10);
        } else if (!line.empty() && line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        PUB_Split(line.c_str(), "\t", fields);
        if (fields.size() < 7) continue;
        // A cookie-file line: domain, subdomains flag, path, secure flag, expiry, name, value.
        const KruCookiesInfo cookie{fields[0], fields[2],           fields[4],          fields[5],
                                    fields[6], fields[1] == "TRUE", fields[3] == "TRUE"};
        std::string domain = lower(cookie.domain);
        if (!domain.empty() && domain[0] == '.') domain.erase(0, 1);
        // The cookie's own host or a subdomain of it, never a host that merely contains the text.
        bool matches = !domain.empty() &&
                       (host == domain || (host.size() > domain.size() &&
                                           host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
                                           host[host.size() - domain.size() - 1] == '.'));
        if (!matches) continue;
        if (!header.empty()) header += ";";
        header += cookie.name + "=" + cookie.value;
    }
    return header;
}

void CKruHttpClient::GetHttpResult(CKruHttpRequest* request, CKruHttpResponse* response) {
    if (!request || !response) return;
    CKruHttpRequest* own = response->getHttpRequest() ? response->getHttpRequest() : request;
    if (own->getRequestType() != CKruHttpRequest::kGet) return;
    JNIEnv* env = CKruJniHelper::getEnv();
    if (!env || env->PushLocalFrame(32) != 0) {
        response->setSucceed(false);
        response->setErrorBuffer("HttpURLConnetcion init failed");
        return;
    }
    {
        KruHttpURLConnection connection(env);
        if (!connection.create(own->getUrl())) {
            response->setSucceed(false);
            response->setErrorBuffer("HttpURLConnetcion init failed");
        } else {
            connection.setTimeouts(_readTimeoutSeconds * 1000, _connectTimeoutSeconds * 1000);
            for (const auto& line : own->getHeaders()) {
                size_t colon = line.find(':');
                if (colon == std::string::npos) continue;
                connection.addHeader(line.substr(0, colon), line.substr(colon + 1));
            }
            if (request->getCookieText())
                connection.addHeader("Cookie", cookieHeaderFor(request->getCookieText(), own->getUrl()));
            connection.setMethod("GET");
            if (connection.intCall("connect", -1) != 0) {
                response->setSucceed(false);
                response->setErrorBuffer("connect failed");
                response->setResponseCode(-1);
            } else {
                int code = connection.intCall("getResponseCode", -1);
                std::string headers = connection.text("getResponseHeaders");
                response->getResponseHeader()->assign(headers.begin(), headers.end());
                std::string cookie = connection.text("getResponseHeaderByKey", "set-cookie");
                if (!cookie.empty()) response->setCookie(cookie);
                connection.intByKey("getResponseHeaderByKeyInt", "Content-Length", -1);
                *response->getResponseData() = connection.content();
                std::string message = connection.text("getResponseMessage");
                connection.disconnect();
                response->setResponseCode(code);
                if (code == -1) {
                    response->setSucceed(false);
                    response->setErrorBuffer(message);
                } else {
                    response->setSucceed(true);
                }
            }
        }
    }
    env->PopLocalFrame(nullptr);
}
