/*
 * Holds the one settings object, built on the first call.
 */
#include "engine/ui/Settings.h"

namespace engine::ui {

UiSettings& Settings() {
    static UiSettings settings;
    return settings;
}

}  // namespace engine::ui
