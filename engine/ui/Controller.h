#pragma once
// Controller: a named integer state of a component (its selected page) that
// switches the look of the component's children through their gears.
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

class Component;

class Controller {
public:
    Controller(Component& owner, std::string name, std::vector<std::string> pageNames);

    const std::string& Name() const { return name_; }
    Component& Owner() const { return owner_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const std::string& PageName(int index) const;
    // The page with that name; -1 when there is none.
    int PageIndex(const std::string& pageName) const;

    int selectedIndex() const { return selected_; }
    // Values outside 0..PageCount-1 are ignored (with a debug log line). Applies
    // the gears of the owner's children and calls the change callback when the
    // page changes.
    void setSelectedIndex(int index);
    int previousIndex() const { return previous_; }

    // Called after every page change with the controller; replaces any earlier one.
    void SetOnChanged(std::function<void(Controller&)> callback) { onChanged_ = std::move(callback); }

private:
    Component& owner_;
    std::string name_;
    std::vector<std::string> pages_;
    int selected_ = 0;
    int previous_ = 0;
    std::function<void(Controller&)> onChanged_;
};

}  // namespace engine::ui
