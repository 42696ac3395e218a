#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

// The messages of the verification panel.
namespace MsgConst {
inline constexpr const char* ANTI_NAME_EMPTY = "姓名不能为空";
inline constexpr const char* ANTI_IDCARD_EMPTY = "身份证号不能为空";
inline constexpr const char* ANTI_NAME_ERROR = "姓名格式错误";
inline constexpr const char* ANTI_IDCARD_ERROR = "身份证格式不正确";
inline constexpr const char* ANTI_DATA_FORMATERROT = "身份证信息错误";
inline constexpr const char* ANTI_DATA_NOTMATCH = "身份信息不匹配";
inline constexpr const char* ANTI_DATA_ERROR = "实名认证信息处理错误";
inline constexpr const char* ANTI_SERVER_ERROR = "服务器维护，请稍候再试";
inline constexpr const char* ANTI_NET_TIMEOUT = "网络超时，请稍候再试";
inline constexpr const char* ANTI_UNKNOWN_ERROR = "未知错误";
inline constexpr const char* ANTI_NEED_AGREE = "请先阅读并同意认证服务协议";
inline constexpr const char* ANTI_AGREE_CONTINUE = "需要同意才能继续游戏";
}  // namespace MsgConst

// What CheckAgeCanPlay decides.
enum PlayCode : int {
    kPlayAdult = 1000,
    kPlayNoBirthday = 1001,
    kPlayMinorNotNow = 1010,
    kPlayMinorNow = 1011,
};

// The device's consent and verification state, in the preferences. Only the
// verified birthday is kept; the name and the identity number never are.
struct LocalUser {
    static std::string GetGuestId();
    static bool HasAntiAddiction();
    static void SetAntiAddiction(const std::string& birthday);
    static void ReSetAntiAddiction();
    static std::string GetBirthday();
    static int CheckAgeCanPlay(const engine::DateTime& now);
    static bool CheckAgreePrivacy();
    static void SetAgreePrivacy();
    static void SetHolidays(const std::string& text, int year);
    static std::string GetHolidays(int year);
};

// Checks of what the player types into the verification panel.
struct AntiValidation {
    // A citizen identity number of 15 or 18 characters with a valid region, date and check character.
    static bool CheckIDCard(std::string_view text);
    // A name of 2 to 25 Chinese characters (and the middle dot).
    static bool IsCN(std::string_view text);
};

// "yyyyMMdd" as a date; nothing when it is not one.
std::optional<engine::DateTime> ParseBirthday(std::string_view text);

// Local date and time of a Unix timestamp (seconds, or milliseconds when `isMinSeconds`).
struct TimeTool {
    static engine::DateTime StampToDatetime(int64_t TimeStamp, bool isMinSeconds);
};

// The verification request's ciphers.
struct AES {
    // AES-256-CBC (key = SHA-256 of `key`, IV all zero, PKCS#7) of `text`, in Base64.
    static std::string AESEncrypt(std::string_view text, std::string_view key);
};
struct RSAPEM {
    // RSA PKCS#1 v1.5 of `text` under the PEM public key, in Base64. Throws
    // std::runtime_error "私钥读取失败" for an unreadable key, "加密失败" when encryption fails.
    static std::string Encrypt(std::string_view pem, std::string_view text);
};
struct RandomKey {
    // `length` characters drawn uniformly from `custom` followed by the enabled
    // classes (digits, lower case, upper case, the 32 ASCII punctuation characters).
    static std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                       std::string_view custom);
};
