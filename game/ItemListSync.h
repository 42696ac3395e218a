#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AbstractDBModel.h"
#include "data/MultiLanguageCtrl.h"
#include "engine/base/Log.h"
#include "state/ItemInfoBase.h"
#include "state/SaveRecords.h"
#include "state/SharedList.h"

// Helpers shared by the list kinds of DataManager.
namespace ItemLists {

// Where a record enters the visible list.
enum class Order {
    ById,         // before the first entry with a larger ID
    ByIdOrEqual,  // before the first entry with an equal or larger ID
    Append,       // at the end (order of showing)
};

template <class Visible, class Record>
void Insert(std::vector<std::shared_ptr<Visible>>& visible, const std::shared_ptr<Record>& record,
            Order order) {
    auto at = visible.end();
    if (order != Order::Append) {
        const bool orEqual = order == Order::ByIdOrEqual;
        at = std::find_if(visible.begin(), visible.end(), [&](const auto& entry) {
            return orEqual ? entry->ID >= record->ID : entry->ID > record->ID;
        });
    }
    visible.insert(at, record);
}

template <class Visible, class Record>
void Remove(std::vector<std::shared_ptr<Visible>>& visible, const std::shared_ptr<Record>& record) {
    const auto it = std::find(visible.begin(), visible.end(), record);
    if (it != visible.end())
        visible.erase(it);
}

// Moves records between the full list and the visible list so that the
// visible list holds exactly the shown records; true when anything moved.
template <class Visible, class Record>
bool Sync(const std::vector<std::shared_ptr<Record>>& all, std::vector<std::shared_ptr<Visible>>& visible,
          Order order) {
    bool changed = false;
    for (const auto& record : all) {
        if (record->IsShow && !record->IsInCur) {
            Insert(visible, record, order);
            record->IsInCur = true;
            changed = true;
        } else if (!record->IsShow && record->IsInCur) {
            Remove(visible, record);
            record->IsInCur = false;
            changed = true;
        }
    }
    return changed;
}

// Extends a saved flag list with `fill` entries until it has `rows` entries;
// existing entries stay as they are.
template <class T>
void Extend(SharedList<T>& list, std::size_t rows, const T& fill) {
    if (!list)
        list = NewList<T>();
    if (list->size() < rows)
        list->resize(rows, fill);
}

// The flag array of row `row`, at least `width` long (short arrays written by
// another program get false entries).
inline std::vector<bool>& Flags(SharedList<Boolen>& list, std::size_t row, std::size_t width) {
    Extend(list, row + 1, Boolen{std::vector<bool>(width, false)});
    std::vector<bool>& flags = (*list)[row].BoolenValue;
    if (flags.size() < width)
        flags.resize(width, false);
    return flags;
}

// The number of rows of table `Model`.
template <class Model>
std::size_t RowCount() {
    return Model::Instance().GetList().size();
}

// Record `index` of a full list; null (and a debug line naming `kind`) when
// there is no such record.
template <class Record>
Record* At(std::vector<std::shared_ptr<Record>>& all, int index, const char* kind) {
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
        engine::Log::Debug(std::string(kind) + ": no row " + std::to_string(index));
        return nullptr;
    }
    return all[static_cast<std::size_t>(index)].get();
}

inline std::string Text(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

// The text of a language key in the current language; empty when the key or
// its text is missing. An empty cell names no key and is not looked up.
inline std::string Localise(const std::optional<std::string>& key) {
    if (!key || key->empty())
        return std::string();
    return Text(Util::ToLanguageText(std::string_view(*key)));
}

// The ItemType named by a table's type text; None for any other text.
ItemType TypeFromName(const std::optional<std::string>& name);

// Sets new-content badge `badge` of PlayerData.ListNews.
void SetBadge(SharedList<bool>& listNews, std::size_t badge);

}  // namespace ItemLists
