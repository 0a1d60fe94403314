#pragma once

#include <pthread.h>

class CSWL_TCP_Handle;

/// The TCP client of every request to our servers: a 32-bit length and a scrambled body each way
/// (docs/formats/frame.md), bounded by time-outs. It connects when it is made. Any one thread at a time.
class KRUClient {
public:
    /// The largest reply body accepted.
    static constexpr int kMaxReply = 16 * 1024 * 1024;

    KRUClient(const char* server, unsigned short port);
    ~KRUClient();
    KRUClient(const KRUClient&) = delete;
    KRUClient& operator=(const KRUClient&) = delete;

    bool Connect();
    bool Connected();
    /// The server's dotted quad, worked out once: the name itself, the resolver's first address, or the setting
    /// "fallback_server". Empty when none.
    const char* GetServerIp();
    /// Scrambles `body` in place and sends it framed.
    bool SendAllData(char* body, int n);
    /// A reply body (freed by the caller with delete[]) and its length; 0 when nothing came within `timeoutMs`,
    /// -1 on failure.
    int RecvAllData(char** body, int* n, int timeoutMs);
    /// True when a reply of at least one byte came.
    bool SendAndRecv(char* request, int n, char** reply, int* replyLen);

private:
    CSWL_TCP_Handle* _handle = nullptr;
    bool _connected = false;
    char* _server;
    unsigned short _port;
    pthread_mutex_t _mutex;
    bool _resolved = false;
    char _address[20] = {};
};
