/*
 * Holds the program's single set of hooks, created on first use.
 */
#include "core/PluginHooks.h"

PluginHooks& Plugins() {
    static PluginHooks hooks;
    return hooks;
}
