// The ending of a round: the fade to the film of the chosen ending, the film, the fade back,
// the end credits typed out letter by letter and the buttons to start the next round.
#include <algorithm>
#include <array>

#include "core/AudioManager.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollPane.h"
#include "game/DataManager.h"
#include "scene/FX_Base.h"
#include "scene/ModelManager.h"
#include "services/ShareCtrl.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

// Runs the end of a round as a chain of phases, started by OnCGPlay and reset by Close. The
// fade-in leads to OnFilmStart, the film ends in CGCallBack, Update then brings the panel's alpha
// back, and OnFadedBack plays the last fade into StartEndCredits. From there a second state,
// step_, types the paragraphs until OnCreditsEnd shows the buttons. Transitions push the chain on
// through their "Back" hooks, while the film limit, the alpha and the typing are timed by Update,
// which has to be called with the frame's seconds.
enum class Film { Hedging, Genesis, Flee };

// One ending: its film, the achievements it grants at once, and the two strings sent with the
// tracked event.
struct EndingRow {
    Film film;
    std::vector<int> unlocks;
    // Achievement 24 is unlocked as well once these are.
    std::vector<int> thenAll;
    const char* result;
    const char* score;
};

// A row's position is the ending's number in CurEndCreditIndex, so rows must keep their order; the
// range named in CreatCGIns' warning has to follow the table's size.
const std::array<EndingRow, 5>& Endings() {
    static const std::array<EndingRow, 5> table = {{
        {Film::Hedging, {20}, {21, 22}, "最终选择 对冲", "万物崩灭·大撕裂"},
        {Film::Genesis, {18, 22}, {21, 20}, "最终选择 对冲", "万态平衡·大冻结·创世纪"},
        {Film::Hedging, {18, 21}, {20, 22}, "最终选择 对冲", "逆向坍缩·大反冲"},
        {Film::Flee, {19}, {}, "最终选择 逃离", "门与桥"},
        {Film::Flee, {19}, {}, "最终选择 逃离", "桥与门"},
    }};
    return table;
}

constexpr int kAllEndingsAchieve = 24;
// Seconds of rest before the first paragraph and again after each finished one.
constexpr float kTypeWait = 3.0f;
constexpr float kCharacterWait = 0.1f;
constexpr int kMaxParagraphs = 5;
// The film's own effect reports its end; without one (or when it never reports) the film
// is over after this long.
constexpr float kFilmSeconds = 8.0f;
constexpr float kFadeBackSeconds = 1.0f;

// Length of the UTF-8 sequence that starts with `lead`.
std::size_t CodePointLength(unsigned char lead) {
    // Tested from the highest lead down, since a four-byte lead would also pass the lower tests.
    // 0xE4, the first byte of 万, gives 3. A stray continuation byte that falls through here still
    // gives at least 1, so typing moves on.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// An index outside the list counts as not active instead of reading past its end.
bool Active(const DataManager& dm, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < dm.AllAchieve.size() &&
           dm.AllAchieve[static_cast<std::size_t>(index)]->IsActive;
}

void SetNodeActive(const engine::NodeRef& node, bool active) {
    if (node)
        node->SetActive(active);
}

}  // namespace

void EndingSequence::Bind() {
    Component* root = panel_.CMP;
    Win_EndCredits = Find(root, "win_EndCredits");
    Label_Content = Find(Win_EndCredits, "label_Content");
    Btn_EndRestart = Find(Win_EndCredits, "btn_EndRestart");
    Btn_EndShare = Find(Win_EndCredits, "btn_EndShare");
    Fade = Find(root, "win_Fade");
    Component* fade = Fade;
    Trs_FadeIn = FindTransition(fade, "trs_FadeIn");
    Trs_FadeOut = FindTransition(fade, "trs_FadeOut");
    Trs_End = FindTransition(Win_EndCredits, "trs_End");
    Show(Win_EndCredits, false);
    if (fade)
        fade->SetTouchable(false);
    // No timer covers the fades: the chain goes on only when the hook fires. Where the transition
    // itself is absent, the code that would play it calls the same next step directly.
    if (Trs_FadeIn)
        Trs_FadeIn->SetHook("Back", [this] { OnFilmStart(); });
    if (Trs_FadeOut)
        Trs_FadeOut->SetHook("Back", [this] { StartEndCredits(); });
    if (Trs_End)
        Trs_End->SetHook("Back", [this] { OnCreditsEnd(); });
    if (Btn_EndRestart) {
        Btn_EndRestart->OnClick([this](Component&) {
            // Close comes first so that the phase is Idle and the main panel is back before the
            // new round is set up.
            Close();
            panel_.ReStart(true);
            AudioManager::Instance().ChangeBGM(false);
        });
    }
    if (Btn_EndShare)
        Btn_EndShare->OnClick([this](Component&) { ShareEnding(); });
    SetTexts();
}

void EndingSequence::ShareEnding() {
    ShareCtrl& share = ShareCtrl::Instance();
    if (const Info_EndCredits* info = panel_.DataInstance->GetCurEndCreditsInfo())
        share.share_text = PanelTexts::Text(info->Title);
    // Set before Do_Share, so a result reported during that call already finds its receiver.
    share.OnShared = [this](bool shared, const std::string& detail) {
        panel_.Windows->Dialogs.PopWinWarning(
            engine::Format(PanelTexts::Text(shared ? "tx_Share_Saved" : "tx_Share_Failed"), detail));
    };
    share.Do_Share(nullptr, nullptr, ShareType::ScreemShare);
}

// Looks the texts up anew on each call. The title is renewed only while the credits are showing,
// because StartEndCredits fills it on opening.
void EndingSequence::SetTexts() {
    SetText(Btn_EndRestart, PanelTexts::Text("tx_PnaelMain_EndRst"));
    SetText(Btn_EndShare, PanelTexts::Text("tx_User_Share"));
    SetText(Find(Win_EndCredits, "txt_End"), PanelTexts::Text("tx_UIEnd"));
    if (Visible(Win_EndCredits))
        if (const Info_EndCredits* info = panel_.DataInstance->GetCurEndCreditsInfo())
            SetText(Find(Win_EndCredits, "txt_Title"), PanelTexts::Text(info->Title));
}

// A second call during a running ending is ignored; only Close makes the phase Idle again.
void EndingSequence::OnCGPlay() {
    if (phase_ != Phase::Idle)
        return;
    phase_ = Phase::FadeIn;
    Show(Fade, true);
    if (Trs_FadeIn)
        Trs_FadeIn->Play();
    else
        OnFilmStart();
}

void EndingSequence::OnFilmStart() {
    ModelManager* mm = ModelManager::Instance;
    if (mm) {
        SetNodeActive(mm->ARK_LOD, false);
        SetNodeActive(mm->Planet, false);
    }
    // The whole panel turns transparent so that the film is seen; Update raises the alpha again in
    // the FadeBack phase.
    if (panel_.CMP)
        panel_.CMP->SetAlpha(0.0f);
    Show(panel_.Main, false);
    // The phase and the time limit are set before the effect starts, because CGCallBack drops any
    // call made outside the Film phase. If no film is found, film_ stays null and the limit alone
    // ends the phase.
    phase_ = Phase::Film;
    filmLeft_ = kFilmSeconds;
    film_ = nullptr;
    CreatCGIns();
    if (film_) {
        film_->SetActive(true);
        if (auto* fx = film_->GetComponent<FX_Base>())
            fx->ShowEffect(true, [this] { CGCallBack(); });
    }
}

// Grants the achievements, picks the film and reports the round. An unknown ending skips all
// three, yet the sequence still reaches the credits once the film time has run out.
void EndingSequence::CreatCGIns() {
    DataManager& dm = *panel_.DataInstance;
    const int index = dm.CurEndCreditIndex;
    if (index < 0 || index >= static_cast<int>(Endings().size())) {
        engine::Log::Warning("ending film: no ending " + std::to_string(index) + " (0 to 4)");
        return;
    }
    const EndingRow& row = Endings()[static_cast<std::size_t>(index)];
    for (int a : row.unlocks)
        if (!Active(dm, a))
            dm.UnlockAchieve(a);
    // The row's own unlocks come first, so whichever of 20, 21 and 22 is gained last also brings
    // 24: with 20 and 22 active, ending 2 unlocks 21, finds the other two and grants it. The test
    // for an empty list is needed because all_of is true for no elements, which would grant 24 for
    // the Flee endings.
    if (!row.thenAll.empty() && !Active(dm, kAllEndingsAchieve) &&
        std::all_of(row.thenAll.begin(), row.thenAll.end(), [&](int a) { return Active(dm, a); }))
        dm.UnlockAchieve(kAllEndingsAchieve);
    if (ModelManager* mm = ModelManager::Instance) {
        if (row.film == Film::Hedging)
            film_ = mm->Hedging.Get();
        else if (row.film == Film::Genesis)
            film_ = mm->Genesis.Get();
        else if (!mm->Flees.empty())
            film_ = mm->Flees[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(mm->Flees.size())))].Get();
    }
    const PlayerData& d = *panel_.CurData;
    const auto started = engine::DateTime::Parse(d.RoundStartTime);
    // A start time that cannot be parsed is reported as 0 seconds.
    const double seconds = started ? engine::Time().LocalNow().SecondsSince(*started) : 0.0;
    // The scene id joins both numbers: round 2 with star index 5 gives 205.
    panel_.TrackEvent("lumaro_game_scenemap", {{"sceneid", std::to_string(d.CurStarIndex + d.CurRound * 100)},
                                               {"sceneresult", row.result},
                                               {"score", row.score},
                                               {"costtime", std::to_string(static_cast<long long>(seconds))}});
}

// Both the effect's end and the time limit in Update arrive here; the first one moves the phase on
// and the later one is dropped.
void EndingSequence::CGCallBack() {
    if (phase_ != Phase::Film)
        return;
    phase_ = Phase::FadeBack;
    fadeBack_ = 0.0f;
    fadeFrom_ = panel_.CMP ? panel_.CMP->alpha() : 0.0f;
}

void EndingSequence::OnFadedBack() {
    ModelManager* mm = ModelManager::Instance;
    if (mm) {
        SetNodeActive(mm->ARK_LOD, true);
        SetNodeActive(mm->Planet, true);
    }
    // The effect is recycled while film_ still points to it, then the pointer is cleared.
    if (film_)
        if (auto* fx = film_->GetComponent<FX_Base>())
            fx->recycle();
    film_ = nullptr;
    Show(panel_.Main, true);
    phase_ = Phase::FadeOut;
    if (Trs_FadeOut)
        Trs_FadeOut->Play();
    else
        StartEndCredits();
}

void EndingSequence::StartEndCredits() {
    phase_ = Phase::Credits;
    Show(Fade, false);
    if (Label_Content) {
        // Touch stays off while typing keeps scrolling the page to its bottom; OnCreditsEnd turns
        // it on for reading back.
        Label_Content->SetTouchable(false);
        // A later ending in the same run starts from an empty page.
        SetText(Label_Content, "");
    }
    Show(Btn_EndRestart, false);
    Show(Btn_EndShare, false);
    Show(Win_EndCredits, true);
    const Info_EndCredits* info = panel_.DataInstance->GetCurEndCreditsInfo();
    paragraphs_.clear();
    if (info) {
        SetText(Find(Win_EndCredits, "txt_Title"), PanelTexts::Text(info->Title));
        // Language keys are stored here, not texts; NextParagraph looks each one up when its turn
        // comes.
        for (const std::string& key : info->Content) paragraphs_.push_back(key);
    }
    paragraph_ = 0;
    step_ = Step::Wait;
    wait_ = kTypeWait;
}

void EndingSequence::NextParagraph() {
    const std::string text = paragraph_ < static_cast<int>(paragraphs_.size()) && paragraph_ < kMaxParagraphs
                                 ? PanelTexts::Text(paragraphs_[static_cast<std::size_t>(paragraph_)])
                                 : std::string();
    // An empty text ends the credits, so a key without a text also cuts off the paragraphs after
    // it.
    if (text.empty()) {
        EndTyping();
        return;
    }
    const std::string sofar = TextOf(Label_Content);
    // The target is the whole page, and typing resumes behind what is already shown. With 30 bytes
    // on the page typed_ starts at 30, and the two line breaks are typed as characters of their
    // own.
    target_ = paragraph_ == 0 ? text : sofar + "\n\n" + text;
    typed_ = paragraph_ == 0 ? 0 : std::min(sofar.size(), target_.size());
    step_ = Step::Type;
    wait_ = kCharacterWait;
}

// Needs typed_ to be below the target's size, which Update ensures by leaving the Type step at the
// end. Stepping by whole sequences keeps a character from being shown half cut.
void EndingSequence::AppendCharacter() {
    typed_ = std::min(target_.size(), typed_ + CodePointLength(static_cast<unsigned char>(target_[typed_])));
    SetText(Label_Content, target_.substr(0, typed_));
    if (Label_Content && Label_Content->scrollPane())
        Label_Content->scrollPane()->ScrollBottom();
}

void EndingSequence::EndTyping() {
    step_ = Step::Idle;
    if (Trs_End)
        Trs_End->Play();
    else
        OnCreditsEnd();
}

void EndingSequence::OnCreditsEnd() {
    if (Label_Content)
        Label_Content->SetTouchable(true);
    Show(Btn_EndRestart, true);
    Show(Btn_EndShare, true);
}

void EndingSequence::Update(float dt) {
    if (phase_ == Phase::Film) {
        filmLeft_ -= dt;
        if (filmLeft_ <= 0.0f)
            CGCallBack();
    }
    // A separate test, not an else: the frame that ends the film already counts towards the fade.
    if (phase_ == Phase::FadeBack) {
        fadeBack_ += dt;
        const float t = std::min(1.0f, fadeBack_ / kFadeBackSeconds);
        // Blends from the alpha saved in CGCallBack up to 1: from 0.2, a quarter of the way gives
        // 0.4.
        if (panel_.CMP)
            panel_.CMP->SetAlpha(fadeFrom_ + (1.0f - fadeFrom_) * t);
        if (t >= 1.0f)
            OnFadedBack();
    }
    if (step_ == Step::Idle)
        return;
    wait_ -= dt;
    // Catches up after a long frame, as the waits of typing are added to the remainder. With 0.1
    // left and a frame of 0.35, three characters appear and 0.05 remains. Each turn raises wait_
    // or ends in Idle, so the loop stops.
    while (step_ != Step::Idle && wait_ <= 0.0f) {
        switch (step_) {
        case Step::Wait:
            NextParagraph();
            break;
        case Step::Type:
            AppendCharacter();
            if (typed_ >= target_.size()) {
                step_ = Step::Pause;
                wait_ += kTypeWait;
            } else {
                wait_ += kCharacterWait;
            }
            break;
        case Step::Pause:
            ++paragraph_;
            if (paragraph_ >= kMaxParagraphs)
                EndTyping();
            else
                NextParagraph();
            break;
        case Step::Idle:
            break;
        }
    }
}

// Can be called in any phase: both states go Idle, so Update has nothing left to advance, and the
// alpha that OnFilmStart set to 0 is restored.
void EndingSequence::Close() {
    step_ = Step::Idle;
    phase_ = Phase::Idle;
    Stop(Trs_End);
    Stop(Trs_FadeIn);
    Stop(Trs_FadeOut);
    Show(Fade, false);
    Show(Win_EndCredits, false);
    Show(panel_.Main, true);
    if (panel_.CMP)
        panel_.CMP->SetAlpha(1.0f);
}
