// The rules of Trex and Tarneeb as the help window shows them, in English and Arabic: one rich
// text page per language, with a section for each game that the window can open at.
#pragma once

#include <QString>
#include <cstdint>

namespace zelvar {

struct TRulesTexts {
  QString Title;
  QString Close;
  QString Html;
};

// The page in a language of TLag (LanguageEnglish, LanguageArabic); any other gives English.
TRulesTexts RulesTexts(std::uint8_t language);

// The section of a game type (the TypeGames setting: 0 Tarneeb 41, 1 Tarneeb 41 Company, 2 Trex,
// 3 Trex Company, 4 Tarneeb 63 Company); empty for a code without one, which opens at the top.
QString RulesAnchor(int typeGames);

}  // namespace zelvar
