#pragma once

#include <netdb.h>

#include <string>

/// A dotted quad as it is, else the system resolver's first IPv4 address; 0 when none.
unsigned SWL_Gethostbyname3(const char* name);
int SWL_Gethostbyname3(const char* name, char* out);
/// The system resolver raced against a fetch of the name's address record; 0 when neither answered.
unsigned SWL_Gethostbyname4(const char* name);
int SWL_Gethostbyname4(const char* name, char* out);
/// The SDK's own DNS client over UDP to the resolver of the setting "dns_resolver". Null when it fails; the record
/// stays valid until the next call on the same thread.
hostent* SWL_Gethostbyname(const char* name);
unsigned SWL_Gethostbyname2(const char* name);

// The address-record scrambles, shared with the tools that write the records.
namespace swl {
/// The file name of a host's address record (without ".dat").
std::string addressRecordName(const std::string& host);
/// A record body from its dotted text, and back.
std::string scrambleAddressRecord(const std::string& dotted);
std::string unscrambleAddressRecord(const std::string& body);
/// Builds a DNS query for an A record; empty when the name is not valid.
std::string buildDnsQuery(const char* name, unsigned short id);
/// The A-record addresses of a reply with identifier `id`; false when the reply is refused, empty or malformed.
bool parseDnsReply(const unsigned char* reply, int length, unsigned short id, unsigned* addresses, int capacity,
                   int* count);
}  // namespace swl
