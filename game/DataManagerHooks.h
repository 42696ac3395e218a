#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

// The callbacks through which DataManager asks the view to react, and the
// script tables keyed by item or chat row ID. Every hook may be unset; the
// logic invokes a hook only when it is set. DataManager derives from this.
struct DataManagerHooks {
    using Action = std::function<void()>;
    using FlagAction = std::function<void(bool)>;
    using TextAction = std::function<void(const std::string&)>;

    Action OnBtnShake, OnBtnPop, OnBtnPush, OnBtnTip;
    FlagAction OnBtnFlick;
    TextAction OnStarInfoChange;
    TextAction OnTipInfoChange;
    Action OnTipSlide;
    std::function<void(bool, bool)> OnShowUnlockBtn;
    FlagAction OnShowUnlockWin;
    FlagAction OnCloseDeterBtn;
    Action OnCloseDeterWin;
    Action OnRevert;
    std::function<void(bool, int64_t)> OnAdvOffLineOpen;
    FlagAction OnAdvMulOpen;
    FlagAction OnAdvBtnOpen;
    FlagAction OnAdvRTOpen;
    Action OnCGPlay;
    Action OnSwitchBuild;
    Action OnFirstCollect;
    Action OnAchieveNew;
    Action OnInitBulletin;
    FlagAction OnAdvMulEnd;
    Action OnAdvUpdate;
    Action OnUnlockAdvUpdate;
    Action OnAppComment;
    Action OnPrevuePlay;

    void SetBtnEffects(Action shake, Action pop, Action push, Action tip, FlagAction flick) {
        OnBtnShake = std::move(shake);
        OnBtnPop = std::move(pop);
        OnBtnPush = std::move(push);
        OnBtnTip = std::move(tip);
        OnBtnFlick = std::move(flick);
    }
    void SetStarInfo(TextAction a) { OnStarInfoChange = std::move(a); }
    void SetTipInfo(TextAction a) { OnTipInfoChange = std::move(a); }
    void SetTipSlide(Action a) { OnTipSlide = std::move(a); }
    void SetShowUnlock(std::function<void(bool, bool)> btn, FlagAction win) {
        OnShowUnlockBtn = std::move(btn);
        OnShowUnlockWin = std::move(win);
    }
    void SetShowDeter(FlagAction a) { OnCloseDeterBtn = std::move(a); }
    void SetCloseDeterWin(Action a) { OnCloseDeterWin = std::move(a); }
    void SetRevert(Action a) { OnRevert = std::move(a); }
    void SetAdvOffLineOpen(std::function<void(bool, int64_t)> a) { OnAdvOffLineOpen = std::move(a); }
    void SetAdvMulOpen(FlagAction a) { OnAdvMulOpen = std::move(a); }
    void SetAdvBtn(FlagAction a) { OnAdvBtnOpen = std::move(a); }
    void SetAdvRTOpen(FlagAction a) { OnAdvRTOpen = std::move(a); }
    void SetCGPlay(Action a) { OnCGPlay = std::move(a); }
    void SetSwitchBuild(Action a) { OnSwitchBuild = std::move(a); }
    void SetFirstCollect(Action a) { OnFirstCollect = std::move(a); }
    void SetAchieveNew(Action a) { OnAchieveNew = std::move(a); }
    void SetInitBulletin(Action a) { OnInitBulletin = std::move(a); }
    void SetAdvMultEnd(FlagAction a) { OnAdvMulEnd = std::move(a); }
    void SetAdvUpdate(Action a) { OnAdvUpdate = std::move(a); }
    void SetUnlockAdvUpdate(Action a) { OnUnlockAdvUpdate = std::move(a); }
    void SetAppComment(Action a) { OnAppComment = std::move(a); }
    void SetPrevue(Action a) { OnPrevuePlay = std::move(a); }

    // Script tables, filled at start-up by InitActions; an ID without an entry
    // has no action.
    std::map<int, Action> PlanItemActions;
    std::map<int, Action> UpgradeItemActions;
    std::map<int, Action> BuildItemActions;
    std::map<int, Action> ChatItemActions;
    std::map<int, std::function<bool()>> ChatItemStateBack;
    // What showing a chat row does, by row ID.
    std::map<int, Action> ChatItemEffects;

    // Achievement unlock and the culture timers' per-frame step, provided by
    // their subsystems; unset, nothing happens.
    std::function<void(int)> ShowAchieve;
    Action UpdataCulture;
};
