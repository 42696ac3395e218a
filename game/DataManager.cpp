#include "game/DataManager.h"
