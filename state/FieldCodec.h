#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/JsonReader.h"
#include "state/JsonWriter.h"

// A record's JSON form described once, by a table of its fields (name,
// member, kind), and read and written from that table: an object of the
// fields in table order, no white space, each value by its member's type.
namespace fieldcodec {

using savejson::Reader;

// How a field is stored beyond what its type says.
enum class Kind {
    Plain,
    // A shared list or record that may be absent: written and read as null.
    Nullable,
};

// What precedes a field's value in the text, `,"name":`, built once with the
// table so that writing a member name is one append.
struct Key {
    static constexpr std::size_t kCapacity = 48;
    char text[kCapacity] = {};
    std::size_t length = 0;

    constexpr explicit Key(std::string_view name) {
        if (name.size() + 4 > kCapacity)
            throw "field name too long";  // a compile-time error in a constant table
        text[length++] = ',';
        text[length++] = '"';
        for (char c : name) text[length++] = c;
        text[length++] = '"';
        text[length++] = ':';
    }
    std::string_view WithComma() const { return {text, length}; }
};

template <class R>
struct Field {
    std::string_view name;
    void (*read)(Reader&, R&);
    void (*write)(std::string&, const R&);
    Key key{name};
};

// The field table of record type R: a specialisation with
// `static std::span<const Field<R>> Get()`.
template <class R>
struct Fields;

template <class T>
concept Record = requires {
    Fields<T>::Get();
};

template <class T>
struct Value;

template <class T>
void Read(Reader& r, T& value) {
    Value<T>::Read(r, value);
}
template <class T>
void Write(std::string& out, const T& value) {
    Value<T>::Write(out, value);
}

// Reads one object into `record`: known members through their field, unknown
// ones skipped. Members are looked up at the position after the previous one
// first, so a file in the written order costs one comparison per member.
// `seen` (one entry per field) and `unknown`, when given, collect which
// members the object held.
template <class R>
void ReadObject(Reader& r, R& record, std::span<const Field<R>> fields, std::vector<bool>* seen = nullptr,
                std::vector<std::string>* unknown = nullptr) {
    r.BeginObject();
    const std::size_t n = fields.size();
    std::string_view name;
    std::size_t next = 0;
    while (r.NextMember(name)) {
        std::size_t found = n;
        if (next < n && fields[next].name == name) {
            found = next;
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                if (fields[i].name == name) {
                    found = i;
                    break;
                }
            }
        }
        if (found == n) {
            if (unknown)
                unknown->emplace_back(name);
            r.Skip();
            continue;
        }
        if (seen)
            (*seen)[found] = true;
        fields[found].read(r, record);
        next = found + 1;
    }
}

template <class R>
void WriteObject(std::string& out, const R& record, std::span<const Field<R>> fields) {
    if (fields.empty()) {
        out += "{}";
        return;
    }
    // The first key goes in with its comma, which then becomes the brace.
    out.append(fields[0].key.WithComma());
    out[out.size() - fields[0].key.length] = '{';
    fields[0].write(out, record);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        out.append(fields[i].key.WithComma());
        fields[i].write(out, record);
    }
    out += '}';
}

template <>
struct Value<int32_t> {
    static void Read(Reader& r, int32_t& v) { v = r.Int(); }
    static void Write(std::string& out, int32_t v) { savejson::AppendInt(out, v); }
};
template <>
struct Value<int64_t> {
    static void Read(Reader& r, int64_t& v) { v = r.Long(); }
    static void Write(std::string& out, int64_t v) { savejson::AppendInt(out, v); }
};
template <>
struct Value<float> {
    static void Read(Reader& r, float& v) { v = r.Float(); }
    static void Write(std::string& out, float v) { savejson::AppendFloat(out, v); }
};
template <>
struct Value<double> {
    static void Read(Reader& r, double& v) { v = r.Double(); }
    static void Write(std::string& out, double v) { savejson::AppendDouble(out, v); }
};
template <>
struct Value<bool> {
    static void Read(Reader& r, bool& v) { v = r.Bool(); }
    static void Write(std::string& out, bool v) { savejson::AppendBool(out, v); }
};
template <>
struct Value<std::string> {
    static void Read(Reader& r, std::string& v) { v = r.String(); }
    static void Write(std::string& out, const std::string& v) { savejson::AppendString(out, v); }
};
// Enumerations: their integer value.
template <class E>
requires std::is_enum_v<E>
struct Value<E> {
    static void Read(Reader& r, E& v) { v = static_cast<E>(r.Int()); }
    static void Write(std::string& out, E v) { savejson::AppendInt(out, static_cast<int32_t>(v)); }
};

template <Record R>
struct Value<R> {
    static void Read(Reader& r, R& v) { ReadObject(r, v, Fields<R>::Get()); }
    static void Write(std::string& out, const R& v) { WriteObject(out, v, Fields<R>::Get()); }
};

// A list is read whole and then replaces the member's list.
template <class T>
struct Value<std::vector<T>> {
    static void Read(Reader& r, std::vector<T>& v) {
        std::vector<T> list;
        r.BeginArray();
        while (r.NextElement()) {
            T element{};
            fieldcodec::Read(r, element);
            list.push_back(std::move(element));
        }
        v = std::move(list);
    }
    static void Write(std::string& out, const std::vector<T>& v) {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i != 0)
                out += ',';
            fieldcodec::Write(out, static_cast<const T&>(v[i]));
        }
        out += ']';
    }
};
template <>
struct Value<std::vector<bool>> {
    static void Read(Reader& r, std::vector<bool>& v) {
        std::vector<bool> list;
        r.BeginArray();
        while (r.NextElement()) list.push_back(r.Bool());
        v = std::move(list);
    }
    static void Write(std::string& out, const std::vector<bool>& v) {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i != 0)
                out += ',';
            savejson::AppendBool(out, v[i]);
        }
        out += ']';
    }
};

// Shared objects (lists and nested records): a fresh object on reading.
template <class T>
struct Value<std::shared_ptr<T>> {
    static void Read(Reader& r, std::shared_ptr<T>& v) {
        auto fresh = std::make_shared<T>();
        fieldcodec::Read(r, *fresh);
        v = std::move(fresh);
    }
    static void Write(std::string& out, const std::shared_ptr<T>& v) { fieldcodec::Write(out, *v); }
};

// The field `name` of record R, stored in `Member`.
template <class R, auto Member, Kind kind = Kind::Plain>
constexpr Field<R> F(std::string_view name) {
    if constexpr (kind == Kind::Nullable) {
        return {name,
                [](Reader& r, R& record) {
                    if (r.IsNull())
                        (record.*Member).reset();
                    else
                        fieldcodec::Read(r, record.*Member);
                },
                [](std::string& out, const R& record) {
                    if (record.*Member)
                        fieldcodec::Write(out, record.*Member);
                    else
                        out += "null";
                }};
    } else {
        return {name, [](Reader& r, R& record) { fieldcodec::Read(r, record.*Member); },
                [](std::string& out, const R& record) { fieldcodec::Write(out, record.*Member); }};
    }
}

template <class T, std::size_t A, std::size_t B>
constexpr std::array<T, A + B> Join(const std::array<T, A>& a, const std::array<T, B>& b) {
    std::array<T, A + B> all{};
    for (std::size_t i = 0; i < A; ++i) all[i] = a[i];
    for (std::size_t i = 0; i < B; ++i) all[A + i] = b[i];
    return all;
}

}  // namespace fieldcodec
