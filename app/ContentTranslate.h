#pragma once
#include <string>
#include <vector>

// `starfold content export|import`: the translator's round trip through PO files.
extern const char* const kTranslateUsage;
int RunTranslation(const std::vector<std::string>& args);
