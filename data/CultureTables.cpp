/*
 * Builds one row object per data row of the three culture tables. The LoadData of each model calls
 * MakeEntity with the parser standing on the row, stores the result in the list and then indexes
 * it by ID, so ID must be filled here.
 */
#include "data/CultureTables.h"

using namespace Column;

Culture CultureDBModel::MakeEntity(const GameDataTableParser& p) {
    // Columns are found by name, so the order of these reads cannot change the result; following
    // the file's column order only makes each lookup cheaper.
    Culture r;
    r.ID = Int(p, "ID");
    r.Name = Text(p, "Name");
    r.IconURL = Text(p, "IconURL");
    r.IsShow = Bool(p, "IsShow");
    r.Time_Attack = Int(p, "Time_Attack");
    r.Time_UnderAttack = Int(p, "Time_UnderAttack");
    r.HitCount = Int(p, "HitCount");
    r.HitCost_1 = Int(p, "HitCost_1");
    r.HitCost_2 = Int(p, "HitCost_2");
    r.HitCost_3 = Int(p, "HitCost_3");
    r.HitCost_4 = Int(p, "HitCost_4");
    r.HitCost_5 = Int(p, "HitCost_5");
    r.Obit = Text(p, "Obit");
    return r;
}

CultureTag CultureTagDBModel::MakeEntity(const GameDataTableParser& p) {
    CultureTag r;
    r.ID = Int(p, "ID");
    r.Title = Text(p, "Title");
    r.ThreatIndex = Int(p, "ThreatIndex");
    r.AttackIndex = Int(p, "AttackIndex");
    r.Info = Text(p, "Info");
    return r;
}

PopWin PopWinDBModel::MakeEntity(const GameDataTableParser& p) {
    PopWin r;
    r.ID = Int(p, "ID");
    r.Title = Text(p, "Title");
    r.IconURL = Text(p, "IconURL");
    r.Content = Text(p, "Content");
    r.Info_Btn1 = Text(p, "Info_Btn1");
    r.Info_Btn2 = Text(p, "Info_Btn2");
    r.Info_Btn3 = Text(p, "Info_Btn3");
    r.Odds = Float(p, "Odds");
    r.IsCont = Bool(p, "IsCont");
    return r;
}
