/*
 * Builds typed rows for the story and side-content tables. Each MakeEntity reads the parser's
 * columns by name, converts them to text, int or bool through the Column helpers, and returns a
 * new entity by value. No row depends on another here: links such as NextID and language keys are
 * stored as read and left for the caller to resolve.
 */
#include "data/StoryTables.h"

#include <string>

using namespace Column;

ChatItemData ChatItemDataDBModel::MakeEntity(const GameDataTableParser& p) {
    ChatItemData r;
    r.ID = Int(p, "ID");
    r.CurType = Text(p, "CurType");
    r.ResURL = Text(p, "ResURL");
    r.IconURL = Text(p, "IconURL");
    r.BarURL = Text(p, "BarURL");
    r.CurChatInfo = Text(p, "CurChatInfo");
    r.IsShow = Bool(p, "IsShow");
    r.IsFirst = Bool(p, "IsFirst");
    r.IsExpandable = Bool(p, "IsExpandable");
    // Kept as a plain number; whether a row with that ID exists is not checked while rows are
    // being built.
    r.NextID = Int(p, "NextID");
    return r;
}

CollectItemData CollectItemDataDBModel::MakeEntity(const GameDataTableParser& p) {
    CollectItemData r;
    r.ID = Int(p, "ID");
    r.CurType = Text(p, "CurType");
    r.ResURL = Text(p, "ResURL");
    r.IconURL = Text(p, "IconURL");
    r.Title = Text(p, "Title");
    r.ProjectLabel = Text(p, "ProjectLabel");
    r.ProjectContent = Text(p, "ProjectContent");
    r.IsShow = Bool(p, "IsShow");
    r.IsActive = Bool(p, "IsActive");
    return r;
}

LogItemData LogItemDataDBModel::MakeEntity(const GameDataTableParser& p) {
    LogItemData r;
    r.ID = Int(p, "ID");
    r.CurType = Text(p, "CurType");
    r.ResURL = Text(p, "ResURL");
    r.Title = Text(p, "Title");
    r.ProjectContent = Text(p, "ProjectContent");
    r.IsShow = Bool(p, "IsShow");
    r.IsActive = Bool(p, "IsActive");
    // Unlike collection rows, log rows carry this third flag beside IsShow and IsActive.
    r.IsUnlock = Bool(p, "IsUnlock");
    return r;
}

StarMap StarMapDBModel::MakeEntity(const GameDataTableParser& p) {
    StarMap r;
    r.ID = Int(p, "ID");
    r.IconURL = Text(p, "IconURL");
    r.Title = Text(p, "Title");
    r.LogOut = Text(p, "LogOut");
    r.IsShow = Bool(p, "IsShow");
    return r;
}

StarInfo StarInfoDBModel::MakeEntity(const GameDataTableParser& p) {
    StarInfo r;
    r.ID = Int(p, "ID");
    r.StarInfoString = Text(p, "StarInfoString");
    return r;
}

TipInfo TipInfoDBModel::MakeEntity(const GameDataTableParser& p) {
    TipInfo r;
    r.ID = Int(p, "ID");
    // Info and its two inserts stay separate texts; nothing is joined at this point.
    r.Info = Text(p, "Info");
    r.Insert_0 = Text(p, "Insert_0");
    r.Insert_1 = Text(p, "Insert_1");
    return r;
}

ChapUnlock ChapUnlockDBModel::MakeEntity(const GameDataTableParser& p) {
    ChapUnlock r;
    r.ID = Int(p, "ID");
    r.Title = Text(p, "Title");
    r.UnlockValue = Int(p, "UnlockValue");
    return r;
}

EndCredits EndCreditsDBModel::MakeEntity(const GameDataTableParser& p) {
    EndCredits r;
    r.ID = Int(p, "ID");
    r.Title = Text(p, "Title");
    for (std::size_t i = 0; i < r.Content.size(); ++i) {
        // Slot i takes kColumns[i], so slot 3 reads "Content_3". The loop runs to the size of
        // Content, so this list needs a name for each slot: enlarging the array in EndCredits
        // means adding names here as well.
        static constexpr std::string_view kColumns[] = {"Content_0", "Content_1", "Content_2", "Content_3",
                                                        "Content_4"};
        r.Content[i] = Text(p, kColumns[i]);
    }
    return r;
}

AchievementData AchievementDataDBModel::MakeEntity(const GameDataTableParser& p) {
    AchievementData r;
    r.ID = Int(p, "ID");
    r.ResURL = Text(p, "ResURL");
    r.IconURL = Text(p, "IconURL");
    r.Title = Text(p, "Title");
    r.Content = Text(p, "Content");
    // Read as a flag of its own, independent of the Title text above.
    r.IsTitle = Bool(p, "IsTitle");
    return r;
}
