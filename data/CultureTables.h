/*
 * Declares the row types of three tables and the model that loads each one. A row starts with the
 * defaults below and MakeEntity then fills it from the parser.
 */
#pragma once
#include <string_view>

#include "data/AbstractDBModel.h"

// The culture tables: cultures, their tags, and the pop-up events.

struct Culture : AbstractEntity {
    TableText Name;
    TableText IconURL;
    bool IsShow = false;
    int Time_Attack = 0;
    int Time_UnderAttack = 0;
    int HitCount = 0;
    int HitCost_1 = 0;
    int HitCost_2 = 0;
    int HitCost_3 = 0;
    int HitCost_4 = 0;
    int HitCost_5 = 0;
    TableText Obit;
};

struct CultureTag : AbstractEntity {
    TableText Title;
    int ThreatIndex = 0;
    int AttackIndex = 0;
    TableText Info;
};

struct PopWin : AbstractEntity {
    TableText Title;
    TableText IconURL;
    TableText Content;
    TableText Info_Btn1;
    TableText Info_Btn2;
    TableText Info_Btn3;
    float Odds = 0;
    bool IsCont = false;
};

// Each macro use makes a singleton that reads the named file on its first Instance() and finds
// rows by ID through Get().
STARFOLD_ROW_TABLE(CultureDBModel, Culture, "Culture.data");
STARFOLD_ROW_TABLE(CultureTagDBModel, CultureTag, "CultureTag.data");
STARFOLD_ROW_TABLE(PopWinDBModel, PopWin, "PopWin.data");
