/*
 * Tests TLag, which holds every interface text in English and Arabic and chooses the language to
 * show. The chosen language comes from a request value and, when that is automatic, from the
 * system language name, which the tests supply through a lambda. From the chosen language TLag
 * gives menu captions looked up by object name and Tag, the table's button texts, window captions
 * per game code and the game's own texts, which ApplyToManager passes to a TAcgManager.
 * SelectLanguage reports whether anything was reapplied, so repeated requests are checked too.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "LangTestSupport.h"
#include "core/uAcgManager.h"
#include "shell/uLag.h"
#include "support/TestHost.h"

namespace zelvar {
namespace {

// A module on a system whose language has the given name.
TLag LagOn(const QString& systemLanguage) {
  // Replacing SystemLanguageName keeps the tests from depending on the language of the machine
  // that runs them.
  TLag lag;
  lag.SystemLanguageName = [systemLanguage] { return systemLanguage; };
  return lag;
}

struct TextCase {
  TLagText Id;
  const char* English;
  const char* Arabic;
};

// Expected texts are UTF-8 literals turned into QString with fromUtf8; LagIP reads the same in
// both languages.
TEST(Lag, TextsInBothLanguages) {
  const TextCase cases[] = {
      {LagAbout, "About", "عن البرنامج"},
      {LagProductTitle, "Zelvar Card Games ", "ألعاب الورق زلفار "},
      {LagIP, "IP", "IP"},
      {LagCannotPlayCard, "Can't play this Card", "لا يمكن ان تلعب هذه البطاقة"},
      {LagHelpAbout, "Help && About", "عن البرنامج"},
      {LagSecurity11Five,
       "Total security more or equal to 11\n\rMust be one of five or more security",
       "مجموع الضمان اكثر او يساوي 11\n\rيجب ان يكون احد الضمان خمسة او اكثر"},
      {LagNewUpdateQuestion, "New update? Would you like to update the version?",
       "يوجد تحديث جديد هل ترغب بتحديث النسخة؟"},
      {LagClub, "Club", "أسباتي"},
      {LagSelectBackground, "Select Background", "خلفية الشاشة"},
      {LagCollection, "Collection", "لطش"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.English);
    EXPECT_EQ(TLag::TextIn(c.Id, LanguageEnglish), QString::fromUtf8(c.English));
    EXPECT_EQ(TLag::TextIn(c.Id, LanguageArabic), QString::fromUtf8(c.Arabic));
  }
}

TEST(Lag, EveryTextHasBothForms) {
  // Every id from 0 up to LagTextCount minus one is cast and looked up, so each id in that range
  // must have both forms.
  for (int id = 0; id < LagTextCount; ++id) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(TLag::TextIn(static_cast<TLagText>(id), LanguageEnglish).isEmpty());
    EXPECT_FALSE(TLag::TextIn(static_cast<TLagText>(id), LanguageArabic).isEmpty());
  }
}

TEST(Lag, StartsInEnglishAndHasNoTextsForOtherLanguages) {
  TLag lag;
  EXPECT_EQ(lag.Language, LanguageEnglish);
  // A fresh module requests 3, which counts as automatic; a Language value of 0 has no table, so
  // Text gives an empty string.
  EXPECT_EQ(lag.RequestedLanguage, 3);
  EXPECT_EQ(lag.Text(LagExit), "Exit");
  lag.Language = 0;
  EXPECT_TRUE(lag.Text(LagExit).isEmpty());
}

TEST(Lag, UpperCasesOnlyAToZ) {
  // Only a to z change: digits and "&&" stay, and é, ß and Arabic letters are left as they are.
  EXPECT_EQ(UpperAscii("Check for Updates"), "CHECK FOR UPDATES");
  EXPECT_EQ(UpperAscii("Help && About 41"), "HELP && ABOUT 41");
  EXPECT_EQ(UpperAscii(QString::fromUtf8("café ß")), QString::fromUtf8("CAFé ß"));
  EXPECT_EQ(UpperAscii(QString::fromUtf8("تحميل abc")), QString::fromUtf8("تحميل ABC"));
}

struct LanguageCase {
  const char* System;
  int Requested;
  std::uint8_t Language;
};

TEST(Lag, EffectiveLanguageAndDirection) {
  // Request 0 and unknown values follow the system name in any case, 1 forces English and 2
  // Arabic; in the long name "Arabic" begins at character 52, past the 50 looked at, so it reads
  // as English.
  const LanguageCase cases[] = {
      {"Arabic", 0, LanguageArabic},
      {"arabic (Saudi Arabia)", 0, LanguageArabic},
      {"English", 0, LanguageEnglish},
      {"Arabic", 1, LanguageEnglish},
      {"English", 2, LanguageArabic},
      // Values no version writes count as automatic, 3 (the start value) included.
      {"Arabic", 7, LanguageArabic},
      {"English", 3, LanguageEnglish},
      // Only the first 50 characters of the name are looked at.
      {"Language of a system with a rather long name, then Arabic", 0, LanguageEnglish},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(std::string(c.System) + " " + std::to_string(c.Requested));
    TLag lag = LagOn(c.System);
    EXPECT_TRUE(lag.SelectLanguage(c.Requested));
    EXPECT_EQ(lag.Language, c.Language);
    EXPECT_EQ(lag.Direction(), c.Language == LanguageArabic ? Qt::RightToLeft : Qt::LeftToRight);
  }
}

// SelectLanguage returns true only when the request differs from the previous one; going back from
// 1 to 0 reapplies automatic, which gives Arabic again.
TEST(Lag, ReappliesOnlyWhenTheRequestChanges) {
  TLag lag = LagOn("Arabic");
  EXPECT_TRUE(lag.SelectLanguage(0));
  EXPECT_FALSE(lag.SelectLanguage(0));
  EXPECT_TRUE(lag.SelectLanguage(1));
  EXPECT_EQ(lag.Language, LanguageEnglish);
  EXPECT_FALSE(lag.SelectLanguage(1));
  EXPECT_TRUE(lag.SelectLanguage(0));
  EXPECT_EQ(lag.Language, LanguageArabic);
}

// Names from Level1Menu to Level5Menu read "Level N"; Level6Menu has a caption of its own and
// Level7Menu none, so std::nullopt means the caption is left unchanged.
TEST(Lag, LevelItems) {
  TLag lag = LagOn("English");
  lag.SelectLanguage(LanguageEnglish);
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(lag.MenuCaption(QStringLiteral("Level%1Menu").arg(level)),
              QStringLiteral("Level %1").arg(level));
  }
  lag.SelectLanguage(LanguageArabic);
  EXPECT_EQ(lag.LevelItemText(3), QString::fromUtf8("مستوى 3"));
  EXPECT_EQ(lag.MenuCaption(u"Level5Menu"), QString::fromUtf8("مستوى 5"));
  EXPECT_EQ(lag.MenuCaption(u"Level6Menu"), QString::fromUtf8("خبير"));
  EXPECT_EQ(lag.MenuCaption(u"Level7Menu"), std::nullopt);
}

// The second argument is the item's Tag and chooses between two captions, such as Showdown and
// Hidedown; some entries are always upper-cased.
TEST(Lag, MenuCaptionsFollowTagsAndUpperCase) {
  TLag lag = LagOn("English");
  lag.SelectLanguage(LanguageEnglish);
  EXPECT_EQ(lag.MenuCaption(u"AppearanceMenu"), "Change Appearance");
  EXPECT_EQ(lag.MenuCaption(u"LatestVersionMenu"), "LATEST VERSION");
  EXPECT_EQ(lag.MenuCaption(u"CheckUpdatesMenu"), "CHECK FOR UPDATES");
  EXPECT_EQ(lag.MenuCaption(u"ShowdownMenu", 0), "Showdown");
  EXPECT_EQ(lag.MenuCaption(u"ShowdownMenu", 1), "Hidedown");
  EXPECT_EQ(lag.MenuCaption(u"CreateNetworkMenu", 0), "Create Game");
  EXPECT_EQ(lag.MenuCaption(u"CreateWebMenu", 1), "Close Games");
  EXPECT_EQ(lag.MenuCaption(u"JoinWebMenu", 0), "Join Game");
  EXPECT_EQ(lag.MenuCaption(u"JoinNetworkMenu", 1), "Close Games");
  EXPECT_EQ(lag.MenuCaption(u"Refresh551"), std::nullopt);
  EXPECT_EQ(lag.MenuCaption(u"CopyCodeWebMenu"), "Copy Game Code");
  lag.SelectLanguage(LanguageArabic);
  EXPECT_EQ(lag.MenuCaption(u"LatestVersionMenu"), QString::fromUtf8("تحميل الاصدار الاخير"));
  EXPECT_EQ(lag.MenuCaption(u"CopyCodeWebMenu"), QString::fromUtf8("نسخ رمز اللعبة"));
}

// ApplyMenuTexts walks the bar, captions menus and actions by object name, reads the "Tag"
// property, and leaves an item whose name has no caption as it was.
TEST(Lag, CaptionsAMenuBarByObjectName) {
  QMenuBar bar;
  QMenu* file = bar.addMenu("&Fichier");
  file->setObjectName("FileMenu");
  QAction* join = file->addAction("x");
  join->setObjectName("JoinNetworkMenu");
  join->setProperty("Tag", 1);
  QAction* hidden = file->addAction("Refresh55");
  hidden->setObjectName("Refresh551");

  TLag lag = LagOn("English");
  lag.SelectLanguage(LanguageArabic);
  lag.ApplyMenuTexts(&bar);
  EXPECT_EQ(file->title(), QString::fromUtf8("ملف"));
  EXPECT_EQ(join->text(), QString::fromUtf8("اغلاق اللعبة"));
  EXPECT_EQ(hidden->text(), "Refresh55");
}

// The table texts come upper-cased; a game code with no caption, such as 5, gives std::nullopt.
TEST(Lag, TableTextsAndWindowCaption) {
  TLag lag = LagOn("English");
  lag.SelectLanguage(LanguageEnglish);
  const TLagTableTexts texts = lag.TableTexts();
  EXPECT_EQ(texts.MesCut, "SELECT CUTTING CARDS");
  EXPECT_EQ(texts.NewText, "NEW GAMES");
  EXPECT_EQ(texts.HelpText, "HELP && ABOUT");
  EXPECT_EQ(texts.LoadText, "LOAD ANOTHER GAME");
  EXPECT_EQ(texts.OptionsText, "OPTIONS");
  EXPECT_EQ(texts.QuitText, "QUIT");
  EXPECT_EQ(lag.GameCaption(3), "Zelvar Card Games  - Trex Company");
  EXPECT_EQ(lag.GameCaption(5), std::nullopt);

  lag.SelectLanguage(LanguageArabic);
  EXPECT_EQ(lag.TableTexts().QuitText, QString::fromUtf8("خروج"));
  EXPECT_EQ(lag.GameCaption(0), QString::fromUtf8("ألعاب الورق زلفار  - طرنيب 41"));
}

// With an automatic request on an Arabic system, ApplyToManager marks the manager Arabic and
// GameText gives the Arabic text; switching to English reverses both.
TEST(Lag, GivesTheGameItsTextsInArabicAndBack) {
  test::TestHost host;
  TAcgManager manager(host);
  TLag lag = LagOn("Arabic");
  lag.SelectLanguage(LanguageAuto);
  lag.ApplyToManager(manager);
  EXPECT_TRUE(manager.IsArabic);
  const std::pair<TAcgText, const char*> arabic[] = {
      {TAcgText::Club, "أسباتي"},
      {TAcgText::Queen, "بنات"},
      {TAcgText::HeartKing, "ختيار القلب"},
      {TAcgText::Trex, "تركس"},
      {TAcgText::CannotPlayCard, "لا يمكن ان تلعب هذه البطاقة"},
      {TAcgText::MakeSureCard, "الرجاء التأكد من ورق اللعب"},
      {TAcgText::OpenPortError, "حدث خطأ أثناء فتح منفذ"},
      {TAcgText::SeatTaken, "اللاعب مستخدم في اللعبة"},
      {TAcgText::IndexPlayCaption, "اختيار ضمان اللعب"},
      {TAcgText::SettingsError, "خطأ في الإعدادات"},
  };
  for (const auto& [id, text] : arabic) EXPECT_EQ(lag.GameText(id), text);

  lag.SelectLanguage(LanguageEnglish);
  lag.ApplyToManager(manager);
  EXPECT_FALSE(manager.IsArabic);
  EXPECT_EQ(lag.GameText(TAcgText::Queen), "Queens");
  EXPECT_EQ(lag.GameText(TAcgText::CannotPlayCard), "Can't play this Card");
  EXPECT_EQ(lag.GameText(TAcgText::SettingsError), "Error in the settings");
}

}  // namespace
}  // namespace zelvar
