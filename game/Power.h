#pragma once
#include <memory>

#include "state/PlayerData.h"

// The balance of power as DataManager shows it (DataManager::CurPower). The
// value lives once, in the live record's CurPower; this face reads and writes
// it there, so the two can never disagree. Without a record it reads 0 and
// ignores writes.
class PowerValue {
public:
    explicit PowerValue(const std::shared_ptr<PlayerData>& record) : record_(record) {}
    PowerValue(const PowerValue&) = delete;

    operator double() const { return record_ ? record_->CurPower : 0.0; }
    double Get() const { return *this; }

    PowerValue& operator=(double value) {
        if (record_)
            record_->CurPower = value;
        return *this;
    }
    PowerValue& operator=(const PowerValue& other) { return *this = other.Get(); }
    PowerValue& operator+=(double amount) { return *this = Get() + amount; }
    PowerValue& operator-=(double amount) { return *this = Get() - amount; }
    PowerValue& operator*=(double factor) { return *this = Get() * factor; }

private:
    const std::shared_ptr<PlayerData>& record_;
};
