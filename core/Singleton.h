#pragma once
// The singleton bases of the shell (T_SingleTonBase, Singleton, SingletonRegistry).
// They are defined in engine/base/Singleton.h, so that the table models below the
// shell can derive from them too; the shell and the layers above may include
// either header.
#include "engine/base/Singleton.h"
