#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "state/PlayerData.h"
#include "state/PlayerDataJson.h"
#include "state/SaveFiles.h"

class DataManager : public T_SingleTonBase<DataManager> {
public:
    // Save files inside PlayerFilePath.
    static constexpr std::string_view kMainSave = "/ReadMe.json";
    static constexpr std::string_view kBackupSave = "/Corvane.json";
    static constexpr std::string_view kRevertSave = "/Revert.json";

    std::string PlayerFilePath;
    std::shared_ptr<PlayerData> CurData;
    std::shared_ptr<PlayerData> RevertData;
    std::shared_ptr<PlayerData> BackUpData = std::make_shared<PlayerData>();

    int CurStarIndex = 1;
    std::string CurShipName;
    double CurPower = 0.0;
    int CurYear = 0;
    int CurMonth = 0;
    int CurDay = 0;

    std::string NewInfo;
    int CurEndCreditIndex = -1;
    float Timer = 5.0f;
    std::array<int, 3> PageDurations{};
    std::array<float, 5> CultureTagTimers{};
    bool NeedRefresh_Plan = true;
    bool NeedRefresh_Upgrade = true;
    bool NeedRefresh_Build = true;
    bool NeedRefresh_Chat = true;
    bool NeedRefresh_Collect = true;
    bool NeedRefresh_Logger = true;

    std::function<void()> OnUIReGraph;
    void SetUIReGraph(std::function<void()> callback) { OnUIReGraph = std::move(callback); }

    // Start-up: the tables, the save record (main save, else backup, else a
    // new game), the revert checkpoint, the language and the state built
    // from the record. PlayerFilePath is the persistent-data folder.
    void Init();
    // A new game in the device's language.
    void SetInitDate();
    void OnUpdata();
    // The calendar's new day: stored in CurData; written while warp mode is on.
    void RefreshTime(int year, int month, int day);
    void OfflineEarnings();
    void ChoseOutLine();
    // Writes CurData to the main save. Throws SaveFileError when the write fails.
    void RefreshData();
    // A new round.
    void RstData();
    // Goes back to the revert checkpoint.
    void ReadRevertData();
    void ChangeLanguage(int index, bool isInit);

    // Replaces `path` with the record's JSON form, atomically.
    template <class T>
    static void WriteDataToLocal(const T& data, const std::string& path) {
        std::string text;
        EncodeRecord(data, text);
        SaveFiles::Write(path, text);
    }
    // The record in `path`; none when the file does not exist or is blank.
    // Throws SaveFileError when it cannot be read or parsed.
    template <class T = PlayerData>
    static std::shared_ptr<T> ReadDataFromLocal(const std::string& path) {
        const auto text = SaveFiles::Read(path);
        if (!text || SaveFiles::IsBlank(*text))
            return nullptr;
        return SaveFiles::Decode<T>(*text, path);
    }
    // Parses a JSON text into a record; throws SaveFileError when it does not fit.
    template <class T = PlayerData>
    static std::shared_ptr<T> ReadDataFromStr(std::string_view text) {
        return SaveFiles::Decode<T>(text, "text");
    }
    // Like ReadDataFromLocal, with the file's text read as the member
    // "package" of an object, so a bare JSON array fills a record's list.
    template <class T>
    static std::shared_ptr<T> ReadTest(const std::string& path) {
        const auto text = SaveFiles::Read(path);
        if (!text || SaveFiles::IsBlank(*text))
            return nullptr;
        std::string_view body = *text;
        if (body.substr(0, 3) == "\xEF\xBB\xBF")
            body.remove_prefix(3);
        return SaveFiles::Decode<T>("{\"package\":" + std::string(body) + "}", path);
    }

private:
    friend class T_SingleTonBase<DataManager>;
    friend struct DataManagerTestAccess;
    DataManager() = default;

    std::string SavePath(std::string_view file) const { return PlayerFilePath + std::string(file); }
    void LoadRecord();
    void LoadRevert();
    void AdjustLoadedRecord();
    void FillRowLists(PlayerData& data) const;
    void CopyFromRecord();
    // Makes the current progress the revert checkpoint.
    void SaveRevertData();
    // Takes over the progress of `data`.
    void ReInit(const PlayerData& data);

    bool NeedRefresh_Culture = true;
};
