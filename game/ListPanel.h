#pragma once
#include "core/PanelBase.h"

// The panel on screen as the game logic sees it: the refresh operations of PanelBase,
// which DataManager calls when one of its lists changed.
using ListPanel = PanelBase;
