// What the platform SDK costs its callers: a write-behind save against a synchronous one, and the CPU that a wait on
// a silent server burns.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "CFileRD.h"
#include "Figures.h"
#include "KRUClient.h"
#include "storage/Files.h"

namespace {

using Steady = std::chrono::steady_clock;

// Reads the monotonic clock, so a change of the system time during a run does not distort a
// figure.
double secondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

std::string scratchFolder() {
    // mkdtemp writes the final name over the six X's in place, which is why it gets the string's
    // own mutable buffer.
    std::string pattern = std::filesystem::temp_directory_path() / "pike-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return "/tmp/";
    return pattern + "/";
}

bench::FigureValues saveCallVsSync() {
    std::string folder = scratchFolder();
    engine::Files::instance().setWritableFolder(folder);
    std::vector<char> record(1024, 'r');
    std::vector<double> sync, behind;
    {
        CFileRD file("bench_sync.dat");
        for (int i = 0; i < 30; ++i) {
            // Changing the first byte makes each record differ from the one before it.
            record[0] = static_cast<char>(i);
            auto start = Steady::now();
            file.Write(record.data(), static_cast<int>(record.size()), false);
            sync.push_back(secondsSince(start));
        }
    }
    {
        CFileRD file("bench_behind.dat");
        file.Write_v2(record.data(), static_cast<int>(record.size()), false);  // starts the writer
        for (int i = 0; i < 200; ++i) {
            record[0] = static_cast<char>(i);
            auto start = Steady::now();
            file.Write_v2(record.data(), static_cast<int>(record.size()), false);
            behind.push_back(secondsSince(start));
            // The pause comes after the sample is stored, so it is in no timing. It falls at i =
            // 0, 20, ... 180, ten times in all.
            if (i % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(35));  // the writer takes a turn
        }
    }
    std::filesystem::remove_all(folder);
    double syncMedian = bench::median(sync);
    double behindMedian = bench::median(behind);
    // Medians keep a few slow calls from setting the result. The ratio has no unit: a 2 us call
    // against a 100 us synchronous write gives 0.02, and lower is better for write-behind.
    return {{"save_call_vs_sync", behindMedian / syncMedian},
            {"save_call_vs_sync.sync_write_us", syncMedian * 1e6},
            {"save_call_vs_sync.write_behind_call_us", behindMedian * 1e6}};
}

// A server on loopback that takes the connection and never says a word.
class SilentServer {
public:
    SilentServer() {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(_listener, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || listen(_listener, 1) != 0) {
            throw std::runtime_error("the silent server cannot listen");
        }
        // Port 0 was bound, so the kernel picked a free one; getsockname reads it back. The socket
        // already listens here, so a client may connect before the thread reaches accept.
        socklen_t length = sizeof local;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&local), &length);
        port = ntohs(local.sin_port);
        _thread = std::thread([this] {
            int connection = accept(_listener, nullptr, nullptr);
            char sink[4096];
            // Discards what the client sends and ends when the client closes its side or the call
            // fails.
            while (recv(connection, sink, sizeof sink, 0) > 0) {
            }
            close(connection);
        });
    }
    ~SilentServer() {
        // Wakes the thread if it is still blocked in accept. Once a client is connected, the join
        // below returns only after that connection has ended, so the client must go first.
        shutdown(_listener, SHUT_RDWR);
        close(_listener);
        _thread.join();
    }
    unsigned short port = 0;

private:
    int _listener;
    std::thread _thread;
};

bench::FigureValues silentServerCpu() {
    SilentServer server;
    double cpu = 0;
    double wall = 0;
    // The thread clock counts only the thread that reads it, so the wait has a thread of its own
    // that takes both readings; the server's thread stays out of the figure.
    std::thread waiter([&] {
        KRUClient client("127.0.0.1", server.port);
        char request[] = "hello";
        char* reply = nullptr;
        int length = 0;
        timespec cpuStart{}, cpuEnd{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuStart);
        auto start = Steady::now();
        client.SendAndRecv(request, 5, &reply, &length);
        wall = secondsSince(start);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuEnd);
        delete[] reply;
        // The nanosecond part may be negative and still sum correctly: from 1.9 s to 2.1 s is 1 -
        // 0.8 = 0.2 s.
        cpu = double(cpuEnd.tv_sec - cpuStart.tv_sec) + double(cpuEnd.tv_nsec - cpuStart.tv_nsec) / 1e9;
    });
    waiter.join();
    // Read only after the join, since the waiter writes both by reference. A ratio near 1 means
    // the wait spins; 0.05 s of CPU over 5 s gives 0.01.
    return {{"silent_server_cpu", wall > 0 ? cpu / wall : NAN},
            {"silent_server_cpu.wait_s", wall},
            {"silent_server_cpu.cpu_s", cpu}};
}

const bench::FigureRegistration kSave("save_call_vs_sync", saveCallVsSync);
const bench::FigureRegistration kSilent("silent_server_cpu", silentServerCpu);

}  // namespace
