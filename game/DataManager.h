#pragma once
#include <memory>

#include "core/Singleton.h"
#include "state/PlayerData.h"

class DataManager : public T_SingleTonBase<DataManager> {
public:
    std::shared_ptr<PlayerData> CurData;

    int CurYear = 0;
    int CurMonth = 0;
    int CurDay = 0;

    void Init();
    void OnUpdata();
    void RefreshTime(int year, int month, int day);
    void OfflineEarnings();
    void ChoseOutLine();

private:
    friend class T_SingleTonBase<DataManager>;
    DataManager() = default;
};
