/*
 * Carries out script steps that reach beyond the story state: analytics events, notifications,
 * music, view hooks, page rebuilds and the unlock prompt. Calls pass through function slots on
 * dm_, the GameManager or the current panel, and a target may be absent at the time of the call.
 * An absent analytics link, music link, hook or GameManager is reported by name through Missing;
 * the page rebuild and the unlock prompt skip an absent target quietly.
 */
#include "game/ScriptPorts.h"

#include <iterator>
#include <string>

#include "core/GameManager.h"
#include "game/DataManager.h"
#include "game/SideCommon.h"

namespace {

// The name the "end" event gives each ending (CurEndCreditIndex 0 to 4).
std::string EndingName(int index) {
    static constexpr const char* kNames[] = {"大撕裂", "大冻结", "大反冲", "门与桥", "桥与门"};
    // An index of -1 or 5 gets the fallback name here instead of reading outside the array.
    if (index < 0 || index >= static_cast<int>(std::size(kNames)))
        return "未知";
    return kNames[index];
}

}  // namespace

void GameScriptAnalytics::Track(std::string_view event, std::string_view property, std::string_view value) {
    if (dm_.Links.TrackEvent)
        dm_.Links.TrackEvent(std::string(event), {{std::string(property), std::string(value)}});
    else
        Missing("analytics");
}

void GameScriptAnalytics::UpLoadChoiceEvent(bool isReaping) {
    dm_.UpLoadChoiceEvent(isReaping);
}

void GameScriptAnalytics::SceneEnd(std::string_view score) {
    // Tested first, so neither the record nor the clock is read when there is nothing to send to.
    if (!dm_.Links.TrackEvent) {
        Missing("analytics");
        return;
    }
    const PlayerData& d = *dm_.CurData;
    // The cast drops the fraction: 12.9 seconds are sent as "12".
    const long long costTime = static_cast<long long>(state_.SecondsSince(d.RoundStartTime));
    dm_.Links.TrackEvent("lumaro_game_scenemap", {{"sceneid", Side::SceneId(d)},
                                                  {"sceneresult", "结束"},
                                                  {"score", std::string(score)},
                                                  {"costtime", std::to_string(costTime)}});
}

void GameScriptView::PushInfo(int type, int seconds) {
    if (GameManager* gm = GameManager::Instance())
        gm->PushInfo(type, seconds);
    else
        Missing("GameManager");
}

void GameScriptView::PlayMusic(int track) {
    if (dm_.Links.PlayMusic)
        dm_.Links.PlayMusic(track);
    else
        Missing("PlayMusic");
}

void GameScriptView::InvokeHook(HookId hook, bool flag) {
    // The parameter pack lets one lambda serve hooks with and without a flag; the name is used
    // only to report an unset hook.
    auto call = [this](const auto& fn, const char* name, auto... args) {
        if (fn)
            fn(args...);
        else
            Missing(name);
    };
    switch (hook) {
        case HookId::OnBtnShake:
            return call(dm_.OnBtnShake, "OnBtnShake");
        case HookId::OnBtnPop:
            return call(dm_.OnBtnPop, "OnBtnPop");
        case HookId::OnBtnTip:
            return call(dm_.OnBtnTip, "OnBtnTip");
        case HookId::OnBtnFlick:
            return call(dm_.OnBtnFlick, "OnBtnFlick", flag);
        case HookId::OnSwitchBuild:
            return call(dm_.OnSwitchBuild, "OnSwitchBuild");
        case HookId::OnTipSlide:
            return call(dm_.OnTipSlide, "OnTipSlide");
        case HookId::OnCGPlay:
            // Sent before the hook and even when the hook is unset. The ending is read at this
            // moment, so CurEndCreditIndex must already be set when this step runs.
            Side::Track(dm_, "end", {{"curEnd", EndingName(dm_.CurEndCreditIndex)}});
            return call(dm_.OnCGPlay, "OnCGPlay");
        case HookId::OnCloseDeterBtn:
            return call(dm_.OnCloseDeterBtn, "OnCloseDeterBtn", flag);
        case HookId::OnAdvBtnOpen:
            return call(dm_.OnAdvBtnOpen, "OnAdvBtnOpen", flag);
        case HookId::OnAdvMulOpen:
            return call(dm_.OnAdvMulOpen, "OnAdvMulOpen", flag);
        case HookId::OnAdvRTOpen:
            return call(dm_.OnAdvRTOpen, "OnAdvRTOpen", flag);
        case HookId::OnCloseDeterWin:
            return call(dm_.OnCloseDeterWin, "OnCloseDeterWin");
    }
}

void GameScriptView::RebuildPages(int pages, bool atOnce) {
    // Without a current panel there is no list to rebuild, so the step ends here.
    if (ListPanel* panel = dm_.CurPanel())
        panel->RefreshPageList(pages, atOnce);
}

void GameScriptView::ShowUnlockPrompt(bool withWindow) {
    if (dm_.OnShowUnlockBtn)
        dm_.OnShowUnlockBtn(true, false);
    // Tested apart from the button hook, so the window can open even when that one is unset.
    if (withWindow && dm_.OnShowUnlockWin)
        dm_.OnShowUnlockWin(true);
}
