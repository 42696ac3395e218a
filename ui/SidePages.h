#pragma once
// The centre page's three sub-pages and the achievements view of the settings page.
//
//   SideSubPages.cpp    the collection (always ten slots, the locked ones greyed), the voyage
//                       logs and the star map, each bound when the sub-page list makes its page
//   ReadingWindows.cpp  the reading windows of a collected person's file and of a log
//   AchieveView.cpp     the achievement list and bar, the new-achievement notice and glow
//
// The records come translated from DataManager (CurCollectItemInfo, CurLoggerItemInfo), or as
// language keys (AllStarMapItemInfo, AllAchieve) that are looked up when drawn.
#include <string>
#include <vector>

class Panel_GameMain;

namespace engine::ui {
class Component;
class List;
class ProgressBar;
class Transition;
}  // namespace engine::ui

class SidePages {
public:
    using Component = engine::ui::Component;
    // Slots of the collection list; the ones past the collected entries are locked.
    static constexpr int kCollectSlots = 10;
    static constexpr const char* kLockedCollectUrl = "ui://ths6oaoo10l9e54";
    static constexpr const char* kLockedCollectIcon = "ui://ths6oaooqt1re5i";
    static constexpr const char* kUnknownStarIcon = "ui://ths6oaoonz2ee6r";

    explicit SidePages(Panel_GameMain& panel) : panel_(panel) {}

    void Bind();
    // The sub-page list made (or re-rendered) its page `index` (0 collection, 1 logs, 2 star map).
    void SetListSubPageItemRes(int index, Component& page);

    void RefreshCollectList();
    void RefreshLoggerList();
    void SetStarMap();
    void RefreshStarMap();
    std::string GetListCollectItemRes(int index) const;
    void SetListCollectItemRes(int index, Component& item);
    std::string GetListLoggerItemRes(int index) const;
    void SetListLoggerItemRes(int index, Component& item);
    // A collected entry's file button: its reading window opens.
    void DataBtnClick(Component& button);
    // A log entry: its reading window opens and the read is counted.
    void LoggerBtnClick(Component& item);
    void ClosePersonData();
    void CloseLoggerData();
    // The language changed: the pages and an open reading window are drawn again.
    void ChangeLG();
    // A new game in place: the reading windows close.
    void OnRestart();

    Component *Win_PersonData = nullptr, *Win_LoggerData = nullptr;
    engine::ui::List *List_Collect = nullptr, *List_Logger = nullptr;
    Component* Slider = nullptr;
    std::vector<Component*> List_StarMap;
    engine::ui::ProgressBar* Progress_StarMap = nullptr;
    // The entry each reading window shows; -1 while it is closed.
    int OpenPerson = -1, OpenLogger = -1;

private:
    void BindCollect(Component& page);
    void BindLogger(Component& page);
    void BindStarMap(Component& page);
    void SetPageTexts();
    void ShowPersonData(int index);
    void ShowLoggerData(int index);
    void ShowReading(Component* window);
    // Shares an entry's picture (its icon) and its label with a screenshot; the player is told where it went.
    void Share(const std::string& picture, const std::string& label) const;
    Panel_GameMain& panel_;
    // The page objects the parts above were found in.
    Component *collectPage_ = nullptr, *loggerPage_ = nullptr, *starMapPage_ = nullptr;
};

class AchieveView {
public:
    using Component = engine::ui::Component;
    // Unlocked when the bar reaches half, and when every other achievement is unlocked.
    static constexpr int kHalfAchieve = 37;
    static constexpr int kAllAchieve = 38;
    static constexpr int kAchieveGuideMask = 18;

    explicit AchieveView(Panel_GameMain& panel) : panel_(panel) {}

    void Bind();
    void RefreshAchieveList();
    std::string GetListAchieveItemRes(int index) const;
    void SetListAchieveItemRes(int index, Component& item);
    // Bar and value; then the two achievements that follow from the others.
    void SetPgbAchieve();
    // DataManager's OnAchieveNew: the notice, the glow, the marker, the list and the bar.
    void RefreshNewAchieve();
    void PopNewachieveTip();
    // The settings page's achievements button, and the centre page's: the achievements view.
    void BtnAchieveClick();
    void ChangeLG();

    engine::ui::List* List_Achieve = nullptr;
    engine::ui::ProgressBar* Progress_Achieve = nullptr;
    Component *Btn_Achieve = nullptr, *Img_OutLine = nullptr, *Txt_NewAchieve = nullptr, *Notice = nullptr;
    engine::ui::Transition *Trs_NewAchieve = nullptr, *Trs_SettingShine = nullptr;

private:
    void StopShine();
    Panel_GameMain& panel_;
};
