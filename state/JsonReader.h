#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace savejson {

// A save text that is not what the reader expects: where (byte offset in the
// text, including a byte-order mark, and the member path such as
// "ItemPlanInfos[3].BoolenValue[1]") and what is wrong.
class FormatError : public std::runtime_error {
public:
    // `afterMember`: the fault lies between `member` and the next one.
    FormatError(std::size_t offset, std::string member, const std::string& problem, bool afterMember = false);
    std::size_t Offset() const { return offset_; }
    const std::string& Member() const { return member_; }

private:
    std::size_t offset_;
    std::string member_;
};

// A pull reader over one JSON text. Callers walk the document they expect;
// every mismatch throws FormatError. White space between tokens is accepted;
// a leading UTF-8 byte-order mark is skipped.
class Reader {
public:
    explicit Reader(std::string_view text);

    // Consumes `null` and returns true when the next value is null.
    bool IsNull();
    void BeginObject();
    // The next member's name (valid until the next call), or false at the end of the object.
    bool NextMember(std::string_view& name);
    void BeginArray();
    // True when another element follows, false at the end of the array.
    bool NextElement();

    bool Bool();
    int32_t Int();
    int64_t Long();
    float Float();
    double Double();
    std::string String();
    // Skips one value of any kind (unknown members).
    void Skip();
    // The text must end here (white space aside).
    void End();

    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void FailAt(std::size_t offset, const std::string& problem) const;

private:
    struct Frame {
        std::string_view name;  // member name as it stands in the text
        int64_t index = -1;     // element index inside an array
        bool isArray = false;
        bool first = true;
        bool inKey = false;  // between a member's value and the next member's ':'
    };

    void SkipSpace();
    char Peek();
    void Expect(char c, const char* what);
    void Push(bool isArray);
    std::string_view NumberToken(bool& integral);
    void ReadStringInto(std::string& out);
    std::string_view RawKey(bool& escaped);
    std::string Path() const;

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<Frame> frames_;
    std::string key_;
};

}  // namespace savejson
