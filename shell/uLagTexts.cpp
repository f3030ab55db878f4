// The text table: every text in English and Arabic, in the order of TLagText. An English text
// that ends in a blank keeps it; "\n\r" is a line feed followed by a carriage return.
#include <array>

#include "shell/uLag.h"

namespace zelvar {

namespace {

// One row of the text table: its identifier and the two translations. The two pointers refer to
// string literals with static storage, so the table owns nothing and is never freed. TextIn
// decodes a pointer into a new QString on each call.
struct TLagEntry {
  TLagText Id;
  const char* English;
  const char* Arabic;
};

// clang-format off
constexpr std::array<TLagEntry, LagTextCount> LagTable{{
    {LagAbout, "About", "عن البرنامج"},
    {LagSelectCuttingCards, "Select Cutting Cards", "اختيار ورقة القطع"},
    {LagNetwork, "Network", "شبكة"},
    {LagPort, "Port", "البوابة"},
    {LagInternet, "Internet", "إنترنت"},
    {LagRefresh, "Refresh", "تحديث"},
    {LagPlayer, "Player", "اللاعبين"},
    {LagPlayerManager, "Player Manager", "مدير اللاعبين"},
    {LagRules, "Rules", "قوانين"},
    {LagMakeSureCard, "That card cannot be played now", "الرجاء التأكد من ورق اللعب"},
    {LagAlwaysContinueSaved, "Always continue saved game", "حفظ عند كل لعبة"},
    {LagAlwaysSaveOnExit, "Always save game on exit", "حفظ عند اغلاق اللعبة"},
    {LagProductTitle, "Zelvar Card Games ", "ألعاب الورق زلفار "},
    {LagCancel, "Cancel", "إلغاء الأمر"},
    {LagChangeAppearance, "Change Appearance", "خصائص المشاهدة"},
    {LagChooseGameToEnsure, "Choose your bid", "اختيار ضمان اللعب"},
    {LagComputerPlayerNames, "Computer Player Names", "اسم لعبين الحاسب"},
    {LagDisplayAnimations, "Display animations", "مشاهدة بحركة"},
    {LagExit, "Exit", "خروج"},
    {LagFast, "Fast", "سريع"},
    {LagFile, "File", "ملف"},
    {LagHelp, "Help", "مساعدة"},
    {LagLanguage, "Language", "اللغة"},
    {LagWebside, "ZKV Webside", "الموقع الالكتروني"},
    {LagNew, "New", "جديد"},
    {LagCloseGames, "Close Games", "اغلاق اللعبة"},
    {LagCreateGame, "Create Game", "انشاء لعبة"},
    {LagJoinGame, "Join Game", "انضم للعبة"},
    {LagCloseGame, "Close Game", "اغلاق اللعبة"},
    {LagOk, "Ok", "موافق"},
    {LagCreate, "Create", "إنشاء"},
    {LagJoin, "Join", "إنضم"},
    {LagCloseQuestion, "You are about to close the game. Are you sure you want to continue?", "انت على وشك أن تغلق اللعبة. هل أنت متأكد أنك تريد المتابعة"},
    {LagOnlineHelp, "Online Help", "مساعدة عبر الانترنيت"},
    {LagOptions, "Options", "خيارات"},
    {LagTarneeb41Rules, "Tarneeb 41 Rules", "قوانين طرنيب 41"},
    {LagMode, "Mode", "نمط"},
    {LagDescription, "Description", "وصف"},
    {LagSounds, "Sounds", "صوت"},
    {LagSave, "Save", "حفظ"},
    {LagLoad, "Load", "تحميل"},
    {LagShowClassifieds, "Show Classifieds", "إظهارالاعلانات"},
    {LagSlow, "Slow", "بطئ"},
    {LagAuto, "Auto", "تلقائي"},
    {LagEnglish, "English", "إنكليزي"},
    {LagArabic, "Arabic", "عربية"},
    {LagSolitaire, "Solitaire", "سوليتر"},
    {LagSpeed, "Speed", "سرعة اللعبة"},
    {LagStatistics, "Statistics", "إحصائيات"},
    {LagTarneeb41, "Tarneeb 41", "طرنيب 41"},
    {LagTarneeb41Company, "Tarneeb 41 Company", "طرنيب 41 شراكة"},
    {LagTarneeb63Company, "Tarneeb 63 Company", "طرنيب 63 شراكة"},
    {LagColonization, "Colonization", "استعمار"},
    {LagTrex, "Trex", "تركس"},
    {LagCannotPlayCard, "Can't play this Card", "لا يمكن ان تلعب هذه البطاقة"},
    {LagOpenPortError, "An error occurred during the open port", "حدث خطأ أثناء فتح منفذ"},
    {LagSeatTaken, "User player in the game", "اللاعب مستخدم في اللعبة"},
    {LagTrexCompany, "Trex Company", "تركس شراكة"},
    {LagGameType, "Game Type", "نوع اللعبة"},
    {LagSelectCardDeck, "Select Card Deck", "اختيار سطح الورق"},
    {LagLatestVersion, "Latest Version", "تحميل الاصدار الاخير"},
    {LagCheckForUpdates, "Check for Updates", "التحقق من التحديثات"},
    {LagNewUpdateQuestion, "New update? Would you like to update the version?", "يوجد تحديث جديد هل ترغب بتحديث النسخة؟"},
    {LagClassicDeck, "Classic Deck", "سطح تقليدي"},
    {LagHeartsDeck, "Hearts Deck", "سطح قلوب"},
    {LagSeasonsDeck, "Seasons Deck", "سطح فصول"},
    {LagOldishDeck, "Oldish Deck", "سطح قديم"},
    {LagSelectBackground, "Select Background", "خلفية الشاشة"},
    {LagClassic, "Classic", "تقليدي"},
    {LagProfessional, "Professional", "احترافي"},
    {LagSecurity11, "Total security more or equal to 11", "مجموع الضمان اكثر او يساوي 11"},
    {LagSecurity11Five, "Total security more or equal to 11\n\rMust be one of five or more security", "مجموع الضمان اكثر او يساوي 11\n\rيجب ان يكون احد الضمان خمسة او اكثر"},
    {LagNatural, "Natural", "طبيعي"},
    {LagNight, "Night", "ليل"},
    {LagTools, "Tools", "أدوات"},
    {LagShowdown, "Showdown", "كشف ورق اللعب"},
    {LagHidedown, "Hidedown", "اخفاء ورق اللعب"},
    {LagNewGames, "New Games", "لعبة جديدة"},
    {LagHelpAbout, "Help && About", "عن البرنامج"},
    {LagQuit, "Quit", "خروج"},
    {LagLoadAnotherGame, "Load another game", "تحميل اخر لعبة"},
    {LagPassword, "Password", "كلمة السر"},
    {LagPlayerSelect, "Player Select", "تحديد اللاعب"},
    {LagCode, "Code", "رمز"},
    {LagIP, "IP", "IP"},
    {LagClub, "Club", "أسباتي"},
    {LagSpades, "Spades", "بستوني"},
    {LagHearts, "Hearts", "كوبة"},
    {LagLevelSelect, "Level Select", "تحديد المستوي"},
    {LagLevel, "Level", "مستوى"},
    {LagHeartKing, "Heart King", "ختيار القلب"},
    {LagQueens, "Queens", "بنات"},
    {LagDiamonds, "Diamonds", "ديناري"},
    {LagCollection, "Collection", "لطش"},
    {LagSettingsError, "Error in the settings", "خطأ في الإعدادات"},
    {LagSpeedHint, "The pause after each card, and how long a finished trick stays on the table",
     "مدة التوقف بعد كل ورقة، ومدة بقاء الأكلة على الطاولة"},
    {LagCommunicationError, " Communication error ", " خطأ في الاتصال "},
    {LagMasterLeft, "The host has left the game", "غادر المضيف اللعبة"},
    {LagGameRules, "Rules of the Games", "قواعد الألعاب"},
    {LagPass, "Pass", "تمرير"},
    {LagExpert, "Expert", "خبير"},
    {LagHint, "Hint", "تلميح"},
    {LagDiscardQuestion, "You are about to leave the match in progress. Are you sure you want to continue?", "أنت على وشك ترك المباراة الجارية. هل أنت متأكد أنك تريد المتابعة؟"},
    {LagNoUpdateServer, "No update server is set, so there is nothing to check.", "لم يتم تعيين خادم للتحديثات، فلا يوجد ما يمكن التحقق منه."},
    {LagThrownIn, "The bids come to %1: dealt again", "مجموع الطلبات %1: يعاد التوزيع"},
    {LagAllPassed, "Every seat passed: dealt again", "مرر الجميع: يعاد التوزيع"},
    {LagDealSummary, "Deal %1", "التوزيعة %1"},
    {LagTaken, "Taken", "الأكلات"},
    {LagPoints, "This deal", "هذه التوزيعة"},
    {LagTotal, "Total", "المجموع"},
    {LagBid, "Bid", "الطلب"},
    {LagMatchOver, "The match is over", "انتهت المباراة"},
    {LagYouWon, "You won!", "لقد فزت!"},
    {LagYouLost, "You lost", "لقد خسرت"},
    {LagYourSideWon, "Your side won!", "فاز فريقك!"},
    {LagYourSideLost, "Your side lost", "خسر فريقك"},
    {LagDrawResult, "A draw", "تعادل"},
    {LagNewMatch, "New match", "مباراة جديدة"},
    {LagPlayed, "Played", "لعبت"},
    {LagWon, "Won", "فزت"},
    {LagUndo, "Undo", "تراجع"},
    {LagEast, "East", "شرق"},
    {LagSouth, "South", "جنوب"},
    {LagWest, "West", "غرب"},
    {LagNorth, "North", "شمال"},
    {LagYourCut, "Your cut: select a cutting card", "دورك في القطع: اختر ورقة القطع"},
    {LagCuts, "%1 cuts the deck", "%1 يقطع الورق"},
    {LagTakesTrick, "takes the trick", "يأخذ الأكلة"},
    {LagBadgeDealer, "The dealer", "الموزع"},
    {LagBadgeOwner, "The owner of this deal's contract", "صاحب مملكة هذه التوزيعة"},
    {LagBadgeDeclarer, "The declarer, whose bid stands", "صاحب الطلب الأعلى"},
    {LagHintWhy, "Average result of the best cards:", "متوسط نتيجة أفضل الأوراق:"},
    {LagPlace, "Place", "المركز"},
    {LagNoStrongBid, "No bid of five or more: dealt again", "لا يوجد طلب خمسة أو أكثر: يعاد التوزيع"},
    {LagFullScreen, "Full Screen", "ملء الشاشة"},
    {LagTableFull, "The table is full", "الطاولة ممتلئة"},
    {LagWrongPassword, "Wrong password", "كلمة السر خاطئة"},
    {LagSeatInUse, "That seat is taken", "هذا المقعد محجوز"},
    {LagNoSeatInTime, "No seat was asked for in time", "لم يُطلب مقعد في الوقت المحدد"},
    {LagMasterSilent, "The host does not answer; try again", "المضيف لا يجيب؛ حاول مرة أخرى"},
    {LagGamesOnNetwork, "Games on the network", "الألعاب على الشبكة"},
    {LagFreeSeats, "%1 free", "%1 شاغر"},
    {LagInternetServer, "Internet server", "خادم الإنترنت"},
    {LagInternetServerHint, "One address, or several separated by commas: nats://host:4222 or tls://host:4222",
     "عنوان واحد أو عدة عناوين تفصل بينها فواصل: nats://host:4222 أو tls://host:4222"},
    {LagNoInternetServer,
     "Enter the address of an Internet server first, such as nats://host:4222: ask the person who runs it, or run one as the README says",
     "أدخل أولاً عنوان خادم إنترنت، مثل nats://host:4222: اسأل من يديره، أو شغّل خادماً كما يشرح ملف README"},
    {LagNotGameCode, "That is not a game code: a code has 16 letters and digits, such as 7KQ2-M9XD-4HFA-PZ3C",
     "هذا ليس رمز لعبة: الرمز 16 حرفاً ورقماً، مثل 7KQ2-M9XD-4HFA-PZ3C"},
    {LagCopyGameCode, "Copy Game Code", "نسخ رمز اللعبة"},
    {LagGameCodeShown, "Game code %1: give it to your friends (Internet > Copy Game Code)",
     "رمز اللعبة %1: أعطه لأصدقائك (إنترنت > نسخ رمز اللعبة)"},
    {LagGameCodeCopied, "Game code copied", "تم نسخ رمز اللعبة"},
}};
// clang-format on

constexpr bool TableFollowsIds() {
  // Checks each row against its position, because TextIn finds a text by indexing with the
  // identifier rather than by searching. Missing rows are caught as well: a std::array given fewer
  // initialisers than LagTextCount value-initialises the rest, leaving Id 0 (LagAbout) at a
  // position above 0. Too many initialisers are already a compile error.
  for (std::size_t i = 0; i < LagTable.size(); ++i) {
    // Example: if LagNetwork (2) were listed before LagSelectCuttingCards (1), position 1 would
    // hold Id 2, the check would return false, and the build would stop.
    if (LagTable[i].Id != i) return false;
  }
  // Reached only when every position i holds the identifier i.
  return true;
}
// Evaluated at compile time, so a new TLagText value that is added without its row in the same
// place makes the build fail instead of showing the wrong text at run time.
static_assert(TableFollowsIds(), "the text table must list the texts in TLagText order");

}  // namespace

// Returns the text for id in the given language. Both parameters are checked, so any combination
// gives either a table text or an empty QString, and nothing is read outside the table.
QString TLag::TextIn(TLagText id, std::uint8_t language) {
  // TLagText has std::uint8_t as its base, so a cast can hold values up to 255. Without this
  // check, any value from LagTextCount upward would index past the end of LagTable.
  if (id >= LagTextCount) return {};
  // The language must already be resolved to English or Arabic. LanguageAuto (0), and any value
  // from 3 upward, falls to the default case and yields an empty text, so an Auto setting has to
  // go through EffectiveLanguage first.
  switch (language) {
    // The table's literals are stored as UTF-8, which is why fromUtf8 is used and not a Latin-1
    // conversion. The Arabic column depends on this to come out as Arabic letters, not as
    // individual bytes.
    case LanguageEnglish: return QString::fromUtf8(LagTable[id].English);
    case LanguageArabic: return QString::fromUtf8(LagTable[id].Arabic);
    // Empty is also what the member Text returns for a Language with no texts, since it defers to
    // this function.
    default: return {};
  }
}

}  // namespace zelvar
