// The program's texts in English and Arabic, and the language they are shown in. One instance
// lives beside the main window; it answers texts and captions, and the window applies them.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/uAcgHost.h"

class QObject;

namespace zelvar {

class TAcgManager;

// Stable identifiers of every text; the table in uLagTexts.cpp follows this order.
enum TLagText : std::uint8_t {
  LagAbout,
  LagSelectCuttingCards,
  LagNetwork,
  LagPort,
  LagInternet,
  LagRefresh,
  LagPlayer,
  LagPlayerManager,
  LagRules,
  LagMakeSureCard,
  LagAlwaysContinueSaved,
  LagAlwaysSaveOnExit,
  LagProductTitle,
  LagCancel,
  LagChangeAppearance,
  LagChooseGameToEnsure,
  LagComputerPlayerNames,
  LagDisplayAnimations,
  LagExit,
  LagFast,
  LagFile,
  LagHelp,
  LagLanguage,
  LagWebside,
  LagNew,
  LagCloseGames,
  LagCreateGame,
  LagJoinGame,
  LagCloseGame,
  LagOk,
  LagCreate,
  LagJoin,
  LagCloseQuestion,
  LagOnlineHelp,
  LagOptions,
  LagTarneeb41Rules,
  LagMode,
  LagDescription,
  LagSounds,
  LagSave,
  LagLoad,
  LagShowClassifieds,
  LagSlow,
  LagAuto,
  LagEnglish,
  LagArabic,
  LagSolitaire,
  LagSpeed,
  LagStatistics,
  LagTarneeb41,
  LagTarneeb41Company,
  LagTarneeb63Company,
  LagColonization,
  LagTrex,
  LagCannotPlayCard,
  LagOpenPortError,
  LagSeatTaken,
  LagTrexCompany,
  LagGameType,
  LagSelectCardDeck,
  LagLatestVersion,
  LagCheckForUpdates,
  LagNewUpdateQuestion,
  LagClassicDeck,
  LagHeartsDeck,
  LagSeasonsDeck,
  LagOldishDeck,
  LagSelectBackground,
  LagClassic,
  LagProfessional,
  LagSecurity11,
  LagSecurity11Five,
  LagNatural,
  LagNight,
  LagTools,
  LagShowdown,
  LagHidedown,
  LagNewGames,
  LagHelpAbout,
  LagQuit,
  LagLoadAnotherGame,
  LagPassword,
  LagPlayerSelect,
  LagCode,
  LagIP,
  LagClub,
  LagSpades,
  LagHearts,
  LagLevelSelect,
  LagLevel,
  LagHeartKing,
  LagQueens,
  LagDiamonds,
  LagCollection,
  LagSettingsError,
  LagSpeedHint,
  LagCommunicationError,
  LagMasterLeft,
  LagGameRules,
  LagPass,
  LagExpert,
  LagHint,
  LagDiscardQuestion,
  LagNoUpdateServer,
  LagThrownIn,
  LagAllPassed,
  LagDealSummary,
  LagTaken,
  LagPoints,
  LagTotal,
  LagBid,
  LagMatchOver,
  LagYouWon,
  LagYouLost,
  LagYourSideWon,
  LagYourSideLost,
  LagDrawResult,
  LagNewMatch,
  LagPlayed,
  LagWon,
  LagUndo,
  LagEast,
  LagSouth,
  LagWest,
  LagNorth,
  LagYourCut,
  LagCuts,
  LagTakesTrick,
  LagBadgeDealer,
  LagBadgeOwner,
  LagBadgeDeclarer,
  LagHintWhy,
  LagPlace,
  LagNoStrongBid,
  LagFullScreen,
  LagTableFull,
  LagWrongPassword,
  LagSeatInUse,
  LagNoSeatInTime,
  LagMasterSilent,
  LagGamesOnNetwork,
  LagFreeSeats,
  LagInternetServer,
  LagInternetServerHint,
  LagNoInternetServer,
  LagNotGameCode,
  LagCopyGameCode,
  LagGameCodeShown,
  LagGameCodeCopied,
  LagTextCount
};

// Values of the TypeLanguage setting and of TLag::Language.
inline constexpr std::uint8_t LanguageAuto = 0;
inline constexpr std::uint8_t LanguageEnglish = 1;
inline constexpr std::uint8_t LanguageArabic = 2;

// The six texts of the table view, already upper-cased.
struct TLagTableTexts {
  QString MesCut;
  QString NewText;
  QString HelpText;
  QString LoadText;
  QString OptionsText;
  QString QuitText;
};

class TLag {
 public:
  TLag();

  // The effective language: 1 English, 2 Arabic.
  std::uint8_t Language = LanguageEnglish;
  // The TypeLanguage value applied last; 3 matches no setting, so the first apply always runs.
  std::uint8_t RequestedLanguage = 3;

  // The name of the system's user-interface language ("Arabic", "English"...). Replaceable so
  // that tests can pretend to run on another system.
  std::function<QString()> SystemLanguageName;

  // The text in the current Language; empty for a Language that has no texts.
  QString Text(TLagText id) const;
  static QString TextIn(TLagText id, std::uint8_t language);

  bool SystemIsArabic() const;
  static std::uint8_t EffectiveLanguage(int requested, bool systemIsArabic);
  // Records the requested TypeLanguage and sets Language. False when it equals the one applied
  // last: then nothing needs to be re-captioned.
  bool SelectLanguage(int requested);
  bool IsArabic() const { return Language == LanguageArabic; }
  Qt::LayoutDirection Direction() const { return IsArabic() ? Qt::RightToLeft : Qt::LeftToRight; }

  // Caption of a main-menu item by its object name ("FileMenu", "Level3Menu"...). tag is the
  // item's Tag where the caption depends on it (ShowdownMenu, the Create and Join items). No
  // value for items whose caption is not ours to set.
  std::optional<QString> MenuCaption(QStringView itemName, int tag = 0) const;
  // Captions every QMenu (title) and QAction (text) under root whose object name MenuCaption
  // knows; an action's Tag is its dynamic property "Tag" (0 when unset).
  void ApplyMenuTexts(QObject* root) const;
  // The Create or Join item of either connection menu: "Close Games" while its Tag is 1.
  QString CreateItemText(int tag) const;
  QString JoinItemText(int tag) const;
  // "Level 3": the level text, a blank and the digit.
  QString LevelItemText(int level) const;
  TLagTableTexts TableTexts() const;
  // Product title, " - " and the game type's title; no value for a code without a title.
  std::optional<QString> GameCaption(int typeGames) const;
  // The game's name alone; empty for a code that names none.
  QString GameTitle(int typeGames) const;
  // The names, messages and Arabic flag the manager shows on the shell's behalf.
  void ApplyToManager(TAcgManager& manager) const;
  // The game's own texts, in the current language.
  std::string GameText(TAcgText id) const;
};

// Upper-cases a to z only; every other character, Arabic letters included, stays as it is.
QString UpperAscii(QString text);
// The name of the system's user-interface language as QLocale reports it.
QString SystemUiLanguageName();

}  // namespace zelvar
