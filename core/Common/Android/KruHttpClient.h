#pragma once

#include <string>
#include <vector>

/// One HTTP request for `CKruHttpClient`. Owned by the response it is given to.
class CKruHttpRequest {
public:
    enum Type { kGet = 0, kUnknown = 1 };

    CKruHttpRequest() = default;
    virtual ~CKruHttpRequest();
    CKruHttpRequest(const CKruHttpRequest&) = delete;
    CKruHttpRequest& operator=(const CKruHttpRequest&) = delete;

    int getRequestType() const { return _requestType; }
    void setRequestType(int type) { _requestType = type; }
    const std::string& getUrl() const { return _url; }
    void setUrl(const std::string& url) { _url = url; }
    const std::string& getTag() const { return _tag; }
    void setTag(const std::string& tag) { _tag = tag; }
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }
    /// Lines of "key:value".
    const std::vector<std::string>& getHeaders() const { return _headers; }
    void setHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    /// Cookies in the Netscape cookie-file format; null when none.
    const char* getCookieText() const { return _cookies.empty() ? nullptr : _cookies.c_str(); }
    void setCookieText(const char* text) { _cookies = text ? text : ""; }
    const std::vector<char>& getRequestData() const { return _body; }
    void setRequestData(const char* data, size_t size) { _body.assign(data, data + size); }

private:
    int _requestType = kUnknown;  // only GET is performed; a request must say so
    std::string _url;
    std::string _tag;
    void* _userData = nullptr;
    std::vector<std::string> _headers;
    std::string _cookies;
    std::vector<char> _body;
};

/// The outcome of one request. Deleting it deletes its request.
class CKruHttpResponse {
public:
    explicit CKruHttpResponse(CKruHttpRequest* request) : _request(request) {}
    virtual ~CKruHttpResponse();
    CKruHttpResponse(const CKruHttpResponse&) = delete;
    CKruHttpResponse& operator=(const CKruHttpResponse&) = delete;

    CKruHttpRequest* getHttpRequest() const { return _request; }
    bool isSucceed() const { return _succeed; }
    std::vector<char>* getResponseData() { return &_body; }
    std::vector<char>* getResponseHeader() { return &_header; }
    int getResponseCode() const { return _code; }
    const char* getErrorBuffer() const { return _error.c_str(); }
    const char* getCookie() const { return _setCookie.empty() ? nullptr : _setCookie.c_str(); }

    void setSucceed(bool value) { _succeed = value; }
    void setResponseCode(int code) { _code = code; }
    void setErrorBuffer(const std::string& text) { _error = text; }
    void setCookie(const std::string& text) { _setCookie = text; }

private:
    CKruHttpRequest* _request;
    bool _succeed = false;
    std::vector<char> _body;
    std::vector<char> _header;
    int _code = 0;
    std::string _error;
    std::string _unused;
    std::string _setCookie;
};

/// Synchronous HTTP GET through the host's connection class, on the calling (worker) thread.
/// One cookie of a cookie file.
struct KruCookiesInfo {
    std::string domain;
    std::string path;
    std::string expires;
    std::string name;
    std::string value;
    bool subdomains = false;
    bool secure = false;
};

class CKruHttpClient {
public:
    static CKruHttpClient* getInstance();
    static void destroyInstance();
    virtual ~CKruHttpClient() = default;

    /// Performs the GET of the response's request and fills the response. Only GET requests are performed.
    void GetHttpResult(CKruHttpRequest* request, CKruHttpResponse* response);

    /// The Cookie header value for `url`: every cookie of `cookieText` whose domain is the URL's host or a parent
    /// domain of it, as "name=value" joined by ";".
    static std::string cookieHeaderFor(const char* cookieText, const std::string& url);

private:
    CKruHttpClient() = default;
    int _readTimeoutSeconds = 5;
    int _connectTimeoutSeconds = 3;
};
