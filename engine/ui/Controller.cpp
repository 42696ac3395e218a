/*
 * Tracks which page of a component is selected and pushes a change outwards in a fixed order: the
 * index pair is updated first, then the owner applies its gears, then the change callback runs and
 * sees the finished state.
 */
#include "engine/ui/Controller.h"

#include "engine/base/Log.h"
#include "engine/ui/Component.h"

namespace engine::ui {

Controller::Controller(Component& owner, std::string name, std::vector<std::string> pageNames)
    : owner_(owner), name_(std::move(name)), pages_(std::move(pageNames)) {}

const std::string& Controller::PageName(int index) const {
    static const std::string kNone;
    return index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : kNone;
}

int Controller::PageIndex(const std::string& pageName) const {
    for (int i = 0; i < PageCount(); ++i)
        if (pages_[static_cast<size_t>(i)] == pageName)
            return i;
    return -1;
}

void Controller::setSelectedIndex(int index) {
    if (index < 0 || index >= PageCount()) {
        engine::Log::Debug("controller " + name_ + " of " + owner_.Name() + ": no page " + std::to_string(index));
        return;
    }
    // Selecting the current page again stops here, so a callback that sets the same page does not
    // recurse.
    if (index == selected_)
        return;
    previous_ = selected_;
    selected_ = index;
    owner_.ApplyGears(*this);
    if (onChanged_)
        onChanged_(*this);
}

}  // namespace engine::ui
