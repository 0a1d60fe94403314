#pragma once

#include <optional>
#include <string>

// Static Java methods of the host, looked up at each call. A missing method is never fatal: the caller gets nothing
// and the lookup is logged as "jni:NAME false" when a log name is given.
namespace ns_common::host {

std::optional<bool> callBool(const char* className, const char* method, const char* logName = nullptr);
std::optional<int> callInt(const char* className, const char* method, const char* logName = nullptr);
std::optional<std::string> callString(const char* className, const char* method, const char* logName = nullptr);
/// A method taking one text (null sends an empty one) and returning nothing. False when it is missing.
bool callWithText(const char* className, const char* method, const char* text);
bool callWithInt(const char* className, const char* method, const char* signature, int value);
bool callWithTextAndBool(const char* className, const char* method, const char* text, bool flag);
bool callVoid(const char* className, const char* method, const char* logName = nullptr);
/// A static String field; empty when the class or field is missing.
std::string stringField(const char* className, const char* field);

constexpr const char* kGameActHelper = "com/tovalin/game/GameActHelper";
constexpr const char* kBaseActivityHelper = "com/tovalin/common/BaseActivityHelper";
constexpr const char* kGameAct = "com/tovalin/game/GameAct";
constexpr const char* kAdsConstant = "com/tovalin/ad/AdsConstant";

}  // namespace ns_common::host
