#pragma once

class PlayerData {
public:
    PlayerData() = default;
};
