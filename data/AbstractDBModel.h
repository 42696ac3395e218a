#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Singleton.h"
#include "data/GameDataTableParser.h"
#include "data/TablePaths.h"

// A text column of a row: none when the column is absent from the file.
using TableText = std::optional<std::string>;

// Typed reads of one column of the parser's current row.
namespace Column {
inline int Int(const GameDataTableParser& p, std::string_view name) {
    return Util::ToInt(p.GetFieldValue(name));
}
inline int64_t Long(const GameDataTableParser& p, std::string_view name) {
    return Util::ToLong(p.GetFieldValue(name));
}
inline float Float(const GameDataTableParser& p, std::string_view name) {
    return Util::ToFloat(p.GetFieldValue(name));
}
inline bool Bool(const GameDataTableParser& p, std::string_view name) {
    return Util::ToBool(p.GetFieldValue(name));
}
inline TableText Text(const GameDataTableParser& p, std::string_view name) {
    return Util::ToText(p.GetFieldValue(name));
}
}  // namespace Column

// Base of every table row: the integer ID from the column "ID".
struct AbstractEntity {
    int ID = 0;
};

// The number of data rows of the parser's table (rows 3 and up).
inline std::size_t DataRowCount(const GameDataTableParser& p) {
    return p.RowCount() > 3 ? static_cast<std::size_t>(p.RowCount() - 3) : 0;
}

// Reads the packed file at `path`, calls `begin(dataRows)` once and then
// `perRow` for each data row, in file order. The parser's memory goes with it
// also when a row throws; the error then goes on to the caller.
template <class Begin, class PerRow>
void ReadTableRows(const std::string& path, Begin&& begin, PerRow&& perRow) {
    GameDataTableParser parser(path);
    begin(DataRowCount(parser));
    while (!parser.Eof()) {
        perRow(parser);
        parser.Next();
    }
}

template <class PerRow>
void ReadTableRows(const std::string& path, PerRow&& perRow) {
    ReadTableRows(
        path, [](std::size_t) {}, std::forward<PerRow>(perRow));
}

// A table of rows with an integer ID under "/AutoCreate/", loaded once by the
// first Instance(). T names its file in `static constexpr FileName` and builds
// one row in `static P MakeEntity(GameDataTableParser&)`. A missing or damaged
// file makes Instance() throw TableError.
template <class T, class P>
class AbstractDBModel : public T_SingleTonBase<T> {
public:
    // All rows in file order.
    const std::vector<P>& GetList() const { return m_lst; }
    // The row with that ID (the last one when the ID repeats), or null.
    const P* Get(int id) const {
        if (id >= 0 && static_cast<std::size_t>(id) < m_denseLimit) {
            const auto at = static_cast<std::size_t>(id);
            return at < m_dense.size() && m_dense[at] != kNoRow ? &m_lst[m_dense[at]] : nullptr;
        }
        const auto it = m_dic.find(id);
        return it == m_dic.end() ? nullptr : &m_lst[it->second];
    }

protected:
    AbstractDBModel() { LoadData(); }

private:
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

    // Builds the row where the list stores it, not in a temporary.
    struct RowOf {
        const GameDataTableParser& parser;
        operator P() const { return T::MakeEntity(parser); }
    };

    void LoadData() {
        ReadTableRows(
            TablePaths::PathOf(TablePaths::kRowTables, T::FileName),
            [this](std::size_t rows) {
                m_lst.reserve(rows);
                m_denseLimit = 2 * rows + 16;
                m_dense.assign(rows, kNoRow);
            },
            [this](GameDataTableParser& p) {
                m_lst.emplace_back(RowOf{p});
                Index(m_lst.back().ID, m_lst.size() - 1);
            });
    }

    void Index(int id, std::size_t row) {
        if (id >= 0 && static_cast<std::size_t>(id) < m_denseLimit) {
            const auto at = static_cast<std::size_t>(id);
            if (at >= m_dense.size())
                m_dense.resize(at + 1, kNoRow);
            m_dense[at] = row;
        } else {
            m_dic.insert_or_assign(id, row);
        }
    }

    std::vector<P> m_lst;
    // ID -> index in m_lst: the IDs from 0 below m_denseLimit (a table's IDs
    // usually run 0, 1, 2, ...) by position in m_dense, any other in m_dic.
    std::size_t m_denseLimit = 0;
    std::vector<std::size_t> m_dense;
    std::unordered_map<int, std::size_t> m_dic;
};

// Declares the model of one row table: its file under "/AutoCreate/" and the
// row builder defined in the table's .cpp.
#define STARFOLD_ROW_TABLE(Model, Row, File)                     \
    class Model : public AbstractDBModel<Model, Row> {           \
    public:                                                      \
        static constexpr std::string_view FileName = File;       \
        static Row MakeEntity(const GameDataTableParser& parse); \
    }

// A language table under "/AutoLanguage/" (AbstractDic) or a settings table
// under "/AutoConfig/" (AbstractConfig): no rows of its own; T fills its maps
// in `void MakeDic(GameDataTableParser&)`, called once per data row from the
// constructor of T. A T with `void Reserve(std::size_t dataRows)` has it
// called first, so that its maps can be sized once.
template <class T>
void ReadDicRows(T& model, std::string_view subFolder) {
    ReadTableRows(
        TablePaths::PathOf(subFolder, T::FileName),
        [&model](std::size_t rows) {
            if constexpr (requires { model.Reserve(rows); })
                model.Reserve(rows);
        },
        [&model](GameDataTableParser& p) { model.MakeDic(p); });
}

template <class T>
class AbstractDic : public T_SingleTonBase<T> {
protected:
    void LoadData() { ReadDicRows(static_cast<T&>(*this), TablePaths::kLanguages); }
};

template <class T>
class AbstractConfig : public T_SingleTonBase<T> {
protected:
    void LoadData() { ReadDicRows(static_cast<T&>(*this), TablePaths::kConfigs); }
};
