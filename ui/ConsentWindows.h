#pragma once
#include <memory>

class ConsentView;

// The consent screens drawn in the main panel: the agreement, a legal document, the
// identity check and the message for minors. Nothing when no main panel is open.
std::unique_ptr<ConsentView> MakeConsentWindows();
