#pragma once
#include <functional>
#include <optional>

#include "engine/cli/CommandLine.h"

// `starfold content export|import`: the translator's round trip through PO files.
// Adds both commands under `content`; the returned action runs the one given on
// the command line and returns its exit status, or nothing when neither was.
std::function<std::optional<int>()> DefineTranslation(CLI::App& content);
