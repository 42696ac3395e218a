#pragma once

// Loads every packed table from the streaming-assets folder
// (TablePaths::StreamingAssets()): the eighteen row tables under
// "/AutoCreate/", "ChannelConfig.data" under "/AutoConfig/" and
// "LanguageTextDic.data" under "/AutoLanguage/". Tables already loaded stay as
// they are. Throws TableError (data/TableError.h) for the first table that is
// missing or damaged; what() names the file and the fault, and the tables
// before it stay loaded.
void LoadAllTables();
