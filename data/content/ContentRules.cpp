/*
 * Gives the checks a common way to read tables and report problems, and checks the shape of the
 * tables. A TableView wraps one grid and finds cells by column name and data row, while Checker
 * hands out such views by table name and appends findings to the report. OriginOf leads a script
 * reference back to the row that made it, which other checks use to judge completeness and
 * reachability. CheckTableShapes tests presence and ID order first, then the value ranges of
 * single columns.
 */
#include "data/content/ContentRules.h"

#include <charconv>

#include "data/ProjectTables.h"

namespace content {

// Keeps a pointer to the grid without owning it, so the grid must outlive the view. A null or
// empty grid gives a view without columns, whose lookups find nothing.
TableView::TableView(const TableGrid* grid, std::string name) : grid_(grid), name_(std::move(name)) {
    if (grid_ == nullptr || grid_->rows < 1)
        return;
    for (int c = 0; c < grid_->columns; ++c) {
        // Columns with a blank heading cannot be reached by name; if a heading occurs twice, the
        // later column wins.
        if (!grid_->Cell(0, c).empty())
            columns_[grid_->Cell(0, c)] = c;
    }
    // Needs the column names from the loop above. When an ID occurs twice, RowOf finds the later
    // row.
    if (HasColumn("ID")) {
        for (int r = 0; r < Rows(); ++r) byId_[Id(r)] = r;
    }
}

std::string TableView::File() const {
    return name_ + ".data";
}

int TableView::Rows() const {
    // The first three grid rows are not data, so a grid of 10 rows has 7. A shorter grid gives 0
    // rather than a negative count.
    return grid_ == nullptr ? 0 : std::max(0, grid_->rows - 3);
}

bool TableView::HasColumn(std::string_view column) const {
    return columns_.find(column) != columns_.end();
}

// An unknown column and a row out of range both read as an empty string, just like a blank cell.
// Use HasColumn where the difference matters.
std::string TableView::Cell(int r, std::string_view column) const {
    const auto it = columns_.find(column);
    if (it == columns_.end() || r < 0 || r >= Rows())
        return {};
    return grid_->Cell(r + 3, it->second);
}

// Trims spaces and tabs and drops a leading plus, which from_chars would refuse, so " +12 " gives
// 12. A blank cell, "12a" or a number too large for int gives 0, which callers cannot tell from a
// real 0.
int TableView::Int(int r, std::string_view column) const {
    const std::string s = Cell(r, column);
    std::size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    if (b == std::string::npos)
        return 0;
    const char* first = s.data() + b;
    if (*first == '+')
        ++first;
    int v = 0;
    const auto [p, ec] = std::from_chars(first, s.data() + e + 1, v);
    return ec == std::errc{} && p == s.data() + e + 1 ? v : 0;
}

bool TableView::Bool(int r, std::string_view column) const {
    return Cell(r, column) == "yes";
}

// Row 0 is a valid result, so callers must test whether the optional holds a value, not the value
// itself.
std::optional<int> TableView::RowOf(int id) const {
    const auto it = byId_.find(id);
    if (it == byId_.end())
        return std::nullopt;
    return it->second;
}

std::pair<std::string, int> OriginOf(const ContentRef& ref) {
    const std::size_t space = ref.where.rfind(' ');
    // "plan action 7" splits at its last space into the label "plan action" and the key 7.
    const std::string label = space == std::string::npos ? ref.where : ref.where.substr(0, space);
    int key = 0;
    if (space != std::string::npos) {
        try {
            key = std::stoi(ref.where.substr(space + 1));
        } catch (const std::exception&) {
            key = 0;
        }
    }
    if (label == "plan action")
        return {"PlanItemData", key};
    if (label == "upgrade action")
        return {"UpgradeItemData", key};
    if (label == "building action")
        return {"BuildItemData", key};
    // These two origins carry no number. The split would turn "reaping count" into "reaping" with
    // key 0, so the whole text is compared and the ID of the reference is used.
    if (ref.where == "reaping count")
        return {"PlanItemData", ref.id};
    if (ref.where == "opening loop")
        return {"ChatItemData", ref.id};
    // Any other label counts as a chat row: "row effect 359" gives row 359 of ChatItemData.
    return {"ChatItemData", key};
}

Checker::Checker(const ContentSet& contentSet, const ContentScope& contentScope, CheckReport& out)
    : content(contentSet), scope(contentScope), report(out) {}

// An unknown name still gives a view that knows its name, so a missing table can be reported under
// its file name.
TableView Checker::Table(const std::string& name) const {
    const auto it = content.tables.find(name);
    return TableView(it == content.tables.end() ? nullptr : &it->second, name);
}

void Checker::Report(const TableView& table, int id, const std::string& rule, const std::string& message,
                     bool complete) {
    report.problems.push_back({table.File(), id < 0 ? "-" : std::to_string(id), rule, message, complete});
}

namespace {

// Serves as an exclusive limit for the price rows, counts 0 to 49, and as an inclusive one for the
// caps, 0 to 50.
constexpr int kMaxCount = 50;

void CheckIdsInOrder(Checker& c, const TableView& t) {
    if (!t.HasColumn("ID")) {
        c.Report(t, -1, "columns", "the table has no ID column", true);
        return;
    }
    for (int r = 0; r < t.Rows(); ++r) {
        if (t.Id(r) != r) {
            c.Report(t, t.Id(r), "id order",
                     "row " + std::to_string(r) + " has ID " + std::to_string(t.Id(r)) +
                         ": the game reads this table by position, so IDs must run 0, 1, 2, ...",
                     true);
            // Stops at the first mismatch, since one row added or left out would shift all later
            // IDs and flood the report.
            return;
        }
    }
}

void CheckCostAndCaps(Checker& c) {
    const TableView cost = c.Table("BuildItemCostData");
    for (std::string_view kind : kBuildingKinds) {
        if (!cost.HasColumn("Cost_" + std::string(kind)))
            c.Report(cost, -1, "columns", "column Cost_" + std::string(kind) + " is missing", true);
    }
    for (int count = 0; count < kMaxCount; ++count) {
        if (!cost.RowOf(count)) {
            c.Report(
                cost, count, "cost rows",
                "no price row for " + std::to_string(count) + " units: the table must cover counts 0 to 49",
                true);
            // The first gap is enough; a table that ends early would otherwise give a problem for
            // each count after it.
            break;
        }
    }
    const TableView max = c.Table("BuildItemMaxNumData");
    for (std::string_view kind : kBuildingKinds) {
        if (!max.HasColumn("Max_" + std::string(kind)))
            c.Report(max, -1, "columns", "column Max_" + std::string(kind) + " is missing", true);
    }
    for (int star = 1; star <= 10; ++star) {
        const auto r = max.RowOf(star);
        if (!r) {
            c.Report(max, star, "cap rows", "no cap row for star " + std::to_string(star), true);
            continue;
        }
        for (std::string_view kind : kBuildingKinds) {
            // A missing column reads as 0, which is in range, so it is reported once above and not
            // again for each star.
            const int cap = max.Int(*r, "Max_" + std::string(kind));
            if (cap > kMaxCount || cap < 0)
                c.Report(max, star, "cap range",
                         "Max_" + std::string(kind) + " is " + std::to_string(cap) + ": caps lie in 0 to 50",
                         true);
        }
    }
}

}  // namespace

void CheckTableShapes(Checker& c) {
    for (std::string_view name : kRowTables) {
        const TableView t = c.Table(std::string(name));
        if (!t.Present()) {
            c.Report(t, -1, "missing", "the table is missing", true);
            continue;
        }
        if (name != "SensitiveWord")
            CheckIdsInOrder(c, t);
    }
    const TableView build = c.Table("BuildItemData");
    for (int r = 0; r < build.Rows(); ++r) {
        const int type = build.Int(r, "CostType");
        // Title rows may hold any CostType. On other rows a blank cell reads as 0 and passes.
        if (build.Cell(r, "CurType") != "Item_Title" && (type < 0 || type > 20))
            c.Report(build, build.Id(r), "cost type",
                     "CostType " + std::to_string(type) + " is outside 0 to 20");
    }
    CheckCostAndCaps(c);
    const TableView cultures = c.Table("Culture");
    for (int r = 0; r < cultures.Rows(); ++r) {
        const int hits = cultures.Int(r, "HitCount");
        if (hits > 5 || hits < 0)
            c.Report(cultures, cultures.Id(r), "hit count",
                     "HitCount " + std::to_string(hits) + ": a culture can be struck at most 5 times");
    }
}

}  // namespace content
