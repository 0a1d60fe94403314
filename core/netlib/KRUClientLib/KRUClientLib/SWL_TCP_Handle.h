#pragma once

enum SWL_SOCK_HANDLE_TYPE { SWL_SOCK_HANDLE_TCP = 1, SWL_SOCK_HANDLE_UDP = 2 };
enum SWL_SOCK_HANDLE_EVENT { SWL_SOCK_EVENT_READ = 1, SWL_SOCK_EVENT_WRITE = 2, SWL_SOCK_EVENT_ERROR = 4 };
enum SWL_TCP_STATUS { SWL_TCP_STATUS_LISTEN = 0, SWL_TCP_STATUS_CONNECTED = 1 };

class CSWL_Sock_Notify;

/// A socket owned by a handle on the heap; destroyed only through `Release`.
class CSWL_Sock_Handle {
public:
    virtual int GetSockName(unsigned* address, unsigned short* port);
    virtual int GetSockName(char* text);
    virtual void Release() = 0;
    virtual int HandleEvent(SWL_SOCK_HANDLE_EVENT event, void* data, CSWL_Sock_Notify* notify) = 0;

    int socket() const { return m_sock; }
    /// Makes a running `SendAll` give up.
    void Stop() { m_stop = true; }

protected:
    CSWL_Sock_Handle(int sock, SWL_SOCK_HANDLE_TYPE type) : m_sock(sock), m_type(type) {}
    virtual ~CSWL_Sock_Handle();

    int m_sock;
    SWL_SOCK_HANDLE_TYPE m_type;
    bool m_stop = false;
};

/// A TCP connection (or listener) on a non-blocking socket. Used by one thread at a time.
class CSWL_TCP_Handle : public CSWL_Sock_Handle {
public:
    CSWL_TCP_Handle(int sock, SWL_TCP_STATUS status) : CSWL_Sock_Handle(sock, SWL_SOCK_HANDLE_TCP), m_status(status) {}

    /// Shuts a connection down, closes the socket and deletes the handle.
    void Release() override;
    int HandleEvent(SWL_SOCK_HANDLE_EVENT, void*, CSWL_Sock_Notify*) override { return 0; }

    /// One send: the bytes sent, 0 on would-block, -1 on error.
    virtual int Send(const void* data, int length);
    /// Sends everything, waiting in the kernel; gives up after `timeoutMs` in total (0: never) and returns what
    /// was sent, or -1 on error or stop.
    virtual int SendAll(const void* data, int length, unsigned timeoutMs);
    /// One receive: the bytes, 0 when nothing is there, -1 when closed or on error.
    virtual int Recv(void* buffer, int size);
    /// Receives `length` bytes, waiting in the kernel; gives up after `timeoutMs` without a byte and returns what
    /// arrived. -1 when the peer closed.
    virtual int RecvAll(void* buffer, int length, unsigned timeoutMs);
    virtual int GetPeerName(unsigned* address, unsigned short* port);
    virtual int GetPeerName(char* text);
    /// The next connection of a listener as a new handle; null when none.
    CSWL_TCP_Handle* Accept(unsigned* address, unsigned short* port);

    SWL_TCP_STATUS status() const { return m_status; }

protected:
    ~CSWL_TCP_Handle() override = default;

private:
    SWL_TCP_STATUS m_status;
};

/// Connects to host:port (a dotted quad or a name) within `timeoutMs`; null on failure. A refused connection fails.
CSWL_TCP_Handle* SWL_TCP_Connect1(unsigned short port, const char* host, unsigned short localPort, unsigned timeoutMs);
CSWL_TCP_Handle* SWL_TCP_Connect(unsigned address, unsigned short port, unsigned short localPort,
                                 unsigned timeoutMs);
CSWL_TCP_Handle* SWL_TCP_Connect(const char* addressAndPort, unsigned short localPort, unsigned timeoutMs);
CSWL_TCP_Handle* SWL_TCP_Listen(unsigned short port, unsigned address, int backlog);
CSWL_TCP_Handle* SWL_TCP_Listen1(unsigned short port, const char* address, int backlog);
CSWL_TCP_Handle* SWL_TCP_Listen(const char* addressAndPort, int backlog);
int SWL_Accept(int socket, unsigned* address, unsigned short* port);
int SWL_Accept(int socket, char* addressText);
