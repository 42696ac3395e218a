#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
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

// Reads the packed file at `path` and calls `perRow` for each data row, in
// file order. The parser's memory goes with it also when a row throws; the
// error then goes on to the caller.
template <class PerRow>
void ReadTableRows(const std::string& path, PerRow&& perRow) {
    GameDataTableParser parser(path);
    while (!parser.Eof()) {
        perRow(parser);
        parser.Next();
    }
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
        const auto it = m_dic.find(id);
        return it == m_dic.end() ? nullptr : &m_lst[it->second];
    }

protected:
    AbstractDBModel() { LoadData(); }

private:
    void LoadData() {
        ReadTableRows(TablePaths::PathOf(TablePaths::kRowTables, T::FileName),
                      [this](GameDataTableParser& p) {
                          m_lst.push_back(T::MakeEntity(p));
                          m_dic.insert_or_assign(m_lst.back().ID, m_lst.size() - 1);
                      });
    }

    std::vector<P> m_lst;
    std::unordered_map<int, std::size_t> m_dic;  // ID -> index in m_lst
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
// constructor of T.
template <class T>
class AbstractDic : public T_SingleTonBase<T> {
protected:
    void LoadData() {
        ReadTableRows(TablePaths::PathOf(TablePaths::kLanguages, T::FileName),
                      [this](GameDataTableParser& p) { static_cast<T*>(this)->MakeDic(p); });
    }
};

template <class T>
class AbstractConfig : public T_SingleTonBase<T> {
protected:
    void LoadData() {
        ReadTableRows(TablePaths::PathOf(TablePaths::kConfigs, T::FileName),
                      [this](GameDataTableParser& p) { static_cast<T*>(this)->MakeDic(p); });
    }
};
