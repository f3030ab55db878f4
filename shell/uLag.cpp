/*
 * Holds the chosen language and captions the window by object name. SelectLanguage normalises the
 * request and fixes Language, which Text and every caption method read. ApplyMenuTexts walks a
 * widget tree and asks MenuCaption about each menu and action, leaving names it does not know
 * untouched. Table texts, game titles and core game texts are mapped from their own ids onto
 * TLagText and looked up the same way.
 */
#include "shell/uLag.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QStringList>
#include <QVariant>
#include <array>

#include "core/uAcgManager.h"

namespace zelvar {

namespace {

// Only the first 50 characters of the system language name are searched.
constexpr int SystemLanguageNameMax = 50;

// Menu items whose caption is one text, as the window names them.
struct TLagMenuItem {
  const char* Name;
  TLagText Text;
  bool Upper;
};

// Looked up in MenuCaption before its special cases; Upper marks captions shown in capitals.
constexpr std::array<TLagMenuItem, 36> MenuItems{{
    {"FileMenu", LagFile, false},
    {"NewMenu", LagNew, false},
    {"CloseGamesMenu", LagCloseGame, false},
    {"SaveMenu", LagSave, false},
    {"LoadMenu", LagLoad, false},
    {"StatisticsMenu", LagStatistics, false},
    {"OptionsMenu", LagOptions, false},
    {"AppearanceMenu", LagChangeAppearance, false},
    {"ExitMenu", LagExit, false},
    {"ToolsMenu", LagTools, false},
    {"NetworkMenu", LagNetwork, false},
    {"RefreshNetworkMenu", LagRefresh, false},
    {"PlayerManagerMenu", LagPlayerManager, false},
    {"RulesMenu", LagRules, false},
    {"HintMenu", LagHint, false},
    {"UndoMenu", LagUndo, false},
    {"FullScreenMenu", LagFullScreen, false},
    {"Level6Menu", LagExpert, false},
    {"WebMenu", LagInternet, false},
    {"RefreshWebMenu", LagRefresh, false},
    {"CopyCodeWebMenu", LagCopyGameCode, false},
    {"GameTypeMenu", LagGameType, false},
    {"SolitaireMenu", LagSolitaire, false},
    {"Tarneeb41Menu", LagTarneeb41, false},
    {"TarneebCompany41Menu", LagTarneeb41Company, false},
    {"TarneebCompany63Menu", LagTarneeb63Company, false},
    {"TrexMenu", LagTrex, false},
    {"TrexCompanyMenu", LagTrexCompany, false},
    {"ColonizationMenu", LagColonization, false},
    {"HelpMenu", LagHelp, false},
    {"GameRulesMenu", LagGameRules, false},
    {"OnlineHelpMenu", LagOnlineHelp, false},
    {"ZKVWebsideMenu", LagWebside, false},
    {"AboutMenu", LagAbout, false},
    {"LatestVersionMenu", LagLatestVersion, true},
    {"CheckUpdatesMenu", LagCheckForUpdates, true},
}};

// Title of each game type by its TypeGames code; Colonization (5) has none.
constexpr std::array<TLagText, 5> GameTitles{LagTarneeb41, LagTarneeb41Company, LagTrex,
                                             LagTrexCompany, LagTarneeb63Company};

}  // namespace

QString UpperAscii(QString text) {
  for (QChar& c : text) {
    // Only a to z move, by the fixed ASCII distance of 32, so Arabic and accented letters pass
    // unchanged: "Help v2" becomes "HELP V2".
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  }
  return text;
}

QString SystemUiLanguageName() {
  const QLocale system = QLocale::system();
  const QStringList uiLanguages = system.uiLanguages();
  // The first preferred UI language wins over the locale itself; the locale is used only when the
  // list is empty.
  const QLocale ui = uiLanguages.isEmpty() ? system : QLocale(uiLanguages.first());
  return QLocale::languageToString(ui.language());
}

TLag::TLag() : SystemLanguageName(SystemUiLanguageName) {}

QString TLag::Text(TLagText id) const { return TextIn(id, Language); }

bool TLag::SystemIsArabic() const {
  // Without a SystemLanguageName function the name is empty and the system counts as not Arabic.
  const QString name = SystemLanguageName ? SystemLanguageName() : QString();
  return UpperAscii(name.left(SystemLanguageNameMax)).contains(QStringLiteral("ARABIC"));
}

std::uint8_t TLag::EffectiveLanguage(int requested, bool systemIsArabic) {
  if (requested == LanguageEnglish || requested == LanguageArabic) {
    return static_cast<std::uint8_t>(requested);
  }
  // Automatic, or any other value, follows the system.
  return systemIsArabic ? LanguageArabic : LanguageEnglish;
}

bool TLag::SelectLanguage(int requested) {
  // A stored value no version writes counts as automatic, the setting's default; kept as it came
  // it would leave every text empty, or match the start value and never caption anything.
  if (requested != LanguageEnglish && requested != LanguageArabic) requested = LanguageAuto;
  // An unchanged request returns false so the caller can skip recaptioning; Language is worked out
  // again only when the request changes.
  if (requested == RequestedLanguage) return false;
  RequestedLanguage = static_cast<std::uint8_t>(requested);
  Language = EffectiveLanguage(requested, SystemIsArabic());
  return true;
}

std::optional<QString> TLag::MenuCaption(QStringView itemName, int tag) const {
  for (const TLagMenuItem& item : MenuItems) {
    if (itemName == QLatin1String(item.Name)) {
      // Table entries are checked first, so Level6Menu gets the expert text and never reaches the
      // numbered-level case below.
      return item.Upper ? UpperAscii(Text(item.Text)) : Text(item.Text);
    }
  }
  if (itemName == u"CreateNetworkMenu" || itemName == u"CreateWebMenu") {
    return CreateItemText(tag);
  }
  if (itemName == u"JoinNetworkMenu" || itemName == u"JoinWebMenu") return JoinItemText(tag);
  if (itemName == u"ShowdownMenu") return Text(tag == 1 ? LagHidedown : LagShowdown);
  if (itemName == u"LevelSelectMenu") return Text(LagLevelSelect);
  // Exactly "Level", one character and "Menu", ten characters in all. digitValue gives -1 for a
  // non-digit, so "LevelXMenu" falls through, while "Level3Menu" becomes the level text, a space
  // and 3.
  if (itemName.size() == 10 && itemName.startsWith(u"Level") && itemName.endsWith(u"Menu")) {
    const int level = itemName.at(5).digitValue();
    if (level >= 1 && level <= 5) return LevelItemText(level);
  }
  return std::nullopt;
}

void TLag::ApplyMenuTexts(QObject* root) const {
  if (root == nullptr) return;
  for (QMenu* menu : root->findChildren<QMenu*>()) {
    // A missing Tag property reads as 0, so the create, join and showdown items get the caption
    // chosen for any tag other than 1.
    if (const auto caption = MenuCaption(menu->objectName(), menu->property("Tag").toInt())) {
      menu->setTitle(*caption);
    }
  }
  for (QAction* action : root->findChildren<QAction*>()) {
    if (const auto caption = MenuCaption(action->objectName(), action->property("Tag").toInt())) {
      action->setText(*caption);
    }
  }
}

QString TLag::CreateItemText(int tag) const {
  return Text(tag == 1 ? LagCloseGames : LagCreateGame);
}

QString TLag::JoinItemText(int tag) const { return Text(tag == 1 ? LagCloseGames : LagJoinGame); }

QString TLag::LevelItemText(int level) const {
  return Text(LagLevel) + QLatin1Char(' ') + QString::number(level);
}

TLagTableTexts TLag::TableTexts() const {
  return {UpperAscii(Text(LagSelectCuttingCards)),
          UpperAscii(Text(LagNewGames)),
          UpperAscii(Text(LagHelpAbout)),
          UpperAscii(Text(LagLoadAnotherGame)),
          UpperAscii(Text(LagOptions)),
          UpperAscii(Text(LagQuit))};
}

std::optional<QString> TLag::GameCaption(int typeGames) const {
  // Only codes 0 to 4 have a title; 5 (Colonization) and anything else give no caption. For 2 the
  // caption is the product title, " - " and the Trex title.
  if (typeGames < 0 || typeGames >= static_cast<int>(GameTitles.size())) return std::nullopt;
  return Text(LagProductTitle) + QStringLiteral(" - ") + Text(GameTitles[typeGames]);
}

QString TLag::GameTitle(int typeGames) const {
  if (typeGames < 0 || typeGames >= static_cast<int>(GameTitles.size())) return {};
  return Text(GameTitles[typeGames]);
}

void TLag::ApplyToManager(TAcgManager& manager) const { manager.IsArabic = IsArabic(); }

std::string TLag::GameText(TAcgText id) const {
  static constexpr std::array<std::pair<TAcgText, TLagText>, 22> texts{{
      {TAcgText::Club, LagClub},
      {TAcgText::Diamonds, LagDiamonds},
      {TAcgText::Spades, LagSpades},
      {TAcgText::Hearts, LagHearts},
      {TAcgText::HeartKing, LagHeartKing},
      {TAcgText::Queen, LagQueens},
      {TAcgText::Collection, LagCollection},
      {TAcgText::Trex, LagTrex},
      {TAcgText::SettingsError, LagSettingsError},
      {TAcgText::CannotPlayCard, LagCannotPlayCard},
      {TAcgText::MakeSureCard, LagMakeSureCard},
      {TAcgText::OpenPortError, LagOpenPortError},
      {TAcgText::SeatTaken, LagSeatTaken},
      {TAcgText::IndexPlayCaption, LagChooseGameToEnsure},
      {TAcgText::CommunicationError, LagCommunicationError},
      {TAcgText::MasterLeft, LagMasterLeft},
      {TAcgText::Pass, LagPass},
      {TAcgText::TableFull, LagTableFull},
      {TAcgText::WrongPassword, LagWrongPassword},
      {TAcgText::SeatInUse, LagSeatInUse},
      {TAcgText::NoSeatInTime, LagNoSeatInTime},
      {TAcgText::MasterSilent, LagMasterSilent},
  }};
  // Linear search over the 22 pairs; an id with no pair returns an empty string, and a found text
  // leaves as UTF-8 via toStdString.
  for (const auto& [game, lag] : texts) {
    if (game == id) return Text(lag).toStdString();
  }
  return {};
}

}  // namespace zelvar
