#include "game/DataManager.h"

void DataManager::Init() {}

void DataManager::OnUpdata() {}

void DataManager::RefreshTime(int year, int month, int day) {
    CurYear = year;
    CurMonth = month;
    CurDay = day;
}

void DataManager::OfflineEarnings() {}

void DataManager::ChoseOutLine() {}
