#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One argument of a composite format: an integer, a float, a double, a bool or a text.
// Floats and doubles keep their kind because their default text differs (7 and 15
// significant digits).
class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, Bool, Text };

    template <std::signed_integral T>
    FormatArg(T v) : kind_(Kind::Int), i_(v) {}
    template <std::unsigned_integral T>
    FormatArg(T v) : kind_(Kind::UInt), u_(v) {}
    FormatArg(bool v) : kind_(Kind::Bool), b_(v) {}
    FormatArg(float v) : kind_(Kind::Float), d_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}

    Kind kind() const { return kind_; }
    int64_t AsInt() const { return i_; }
    uint64_t AsUInt() const { return u_; }
    double AsDouble() const { return d_; }
    bool AsBool() const { return b_; }
    const std::string& AsText() const { return text_; }

private:
    Kind kind_;
    int64_t i_ = 0;
    uint64_t u_ = 0;
    double d_ = 0.0;
    bool b_ = false;
    std::string text_;
};

// The text of `value` under a .NET numeric format string: standard formats D, E, F, G
// and N with an optional precision ("D4", "F2", "N0", "G"), or a custom pattern of
// '0' and '#' placeholders with '.', ',' grouping and '%' ("#0.00", "#,##0"). An empty
// format means "G". Floats and doubles are first taken to 7 and 15 significant digits;
// every rounding goes away from zero at the midpoint. Texts and bools ignore the format.
// Nothing, with `error` set, for a format the value does not support.
std::optional<std::string> TryFormatValue(const FormatArg& value, std::string_view format,
                                          std::string* error = nullptr);

// Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for braces.
std::optional<std::string> TryFormatComposite(std::string_view pattern, const std::vector<FormatArg>& args,
                                              std::string* error = nullptr);

// Like TryFormatComposite; a bad pattern or argument is written to the log as an error
// naming the pattern, and the pattern itself is returned.
std::string FormatComposite(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatComposite(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

// value.ToString(format); a bad format is logged and gives the "G" text.
std::string ToString(const FormatArg& value, std::string_view format = "");

}  // namespace engine
