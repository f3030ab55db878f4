// The rules help window: both languages, their direction, the games it explains, and the section
// it opens at.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWidget>

#include "LangTestSupport.h"
#include "shell/uHelpRules.h"
#include "shell/uLag.h"

namespace zelvar {
namespace {

// Game type codes of the TypeGames setting.
constexpr int Tarneeb41 = 0, Trex = 2, Tarneeb63 = 4;

TEST(RulesHelp, OpensInEitherLanguageReadingItsWayAndNamesEveryContractAndVariant) {
  for (const std::uint8_t language : {LanguageEnglish, LanguageArabic}) {
    const bool arabic = language == LanguageArabic;
    QWidget parent;
    TfrmHelpRules* window = ShowRulesHelp(&parent, arabic, Trex);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());  // it stays open beside the table
    const Qt::LayoutDirection direction = arabic ? Qt::RightToLeft : Qt::LeftToRight;
    EXPECT_EQ(window->layoutDirection(), direction) << arabic;
    // The paragraphs themselves run that way, not only the window around them.
    const QTextDocument* page = window->Browser()->document();
    EXPECT_EQ(page->defaultTextOption().textDirection(), direction) << arabic;
    EXPECT_EQ(page->begin().textDirection(), direction) << arabic;

    // Each name as the game's menus and chooser show it in that language.
    const QString text = page->toPlainText();
    for (const TLagText name :
         {LagHeartKing, LagQueens, LagDiamonds, LagCollection, LagTrex, LagTrexCompany,
          LagTarneeb41, LagTarneeb41Company, LagTarneeb63Company}) {
      EXPECT_TRUE(text.contains(TLag::TextIn(name, language)))
          << TLag::TextIn(name, language).toStdString();
    }
  }
}

TEST(RulesHelp, OpensAtTheChosenGameAndIsReusedUntilTheLanguageChanges) {
  QWidget parent;
  parent.resize(800, 600);
  TfrmHelpRules* trex = ShowRulesHelp(&parent, false, Trex);
  QScrollBar* scroll = trex->Browser()->verticalScrollBar();
  ASSERT_GT(scroll->maximum(), 0);
  const int atTrex = scroll->value();
  TfrmHelpRules* tarneeb63 = ShowRulesHelp(&parent, false, Tarneeb63);
  EXPECT_EQ(tarneeb63, trex);
  const int atTarneeb63 = scroll->value();
  EXPECT_GT(atTarneeb63, atTrex);
  ShowRulesHelp(&parent, false, Tarneeb41);
  EXPECT_GT(scroll->value(), atTrex);
  EXPECT_LT(scroll->value(), atTarneeb63);

  TfrmHelpRules* arabic = ShowRulesHelp(&parent, true, Trex);
  EXPECT_TRUE(arabic->IsArabic());
  EXPECT_EQ(parent.findChildren<TfrmHelpRules*>().size(), 1);
}

}  // namespace
}  // namespace zelvar
