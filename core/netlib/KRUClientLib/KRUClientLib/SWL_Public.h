#pragma once

#include <netinet/in.h>

// Process set-up, address conversion and the plain socket calls. Addresses are IPv4 in network byte order, ports
// unsigned 16-bit in host order.

/// Ignores the broken-pipe signal on the first call, so that a write to a closed connection fails instead of ending
/// the process. Counts calls. Returns 0.
int SWL_Init();
int SWL_Quit();
void SWL_PrintError(const char* file, const char* function, int line);

/// Exactly four decimal parts 0-255; the last may be followed by white space. 0 or -1.
int SWL_inet_aton(const char* text, unsigned* address);
int SWL_inet_aton(const char* text, in_addr* address);
/// The address, or 0xFFFFFFFF.
unsigned SWL_inet_addr(const char* text);
/// Dotted text of the address; returns its length. `out` holds at least 16 bytes.
int SWL_inet_ntoa_r(unsigned address, char* out);
int SWL_inet_ntoa_r(in_addr address, char* out);
/// "a.b.c.d:port" or "*:port"; the address keeps its value on failure.
int SWL_StringAddrToDigit(const char* text, unsigned* address, unsigned short* port);
int SWL_DigitToStringAddr(unsigned address, unsigned short port, char* out);

int SWL_TCP_Send(int socket, const void* data, int length);
/// One receive that never blocks.
int SWL_TCP_Recv(int socket, void* buffer, int size);
int SWL_TCP_Shutdown(int socket, int how);
int SWL_Closesocket(int socket);
/// The last error means "try again later".
bool SWL_EWOULDBLOCK();
int SWL_GetSockName(int socket, unsigned* address, unsigned short* port);

int SWL_UDP_Bind(unsigned short port, unsigned address);
int SWL_UDP_Bind1(unsigned short port, const char* address);
int SWL_UDP_Bind(const char* address);
int SWL_UDP_Sendto(int socket, const void* data, int length, unsigned address, unsigned short port);
int SWL_UDP_Recvfrom(int socket, void* buffer, int size, unsigned* address, unsigned short* port);
