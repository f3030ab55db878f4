// Everything the game needs from the platform. The Qt shell implements it once; tests and the
// simulator implement it with fixed clocks and scripted answers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "uAcgConst.h"
#include "uAcgSockets.h"

namespace zelvar {

struct TAcgDealSummary;
class TAcgManager;
class TAcgNetwork;

// Why a Tarneeb deal is dealt again.
enum class TAcgThrowIn {
  BidsTooLow,   // the 41 bids come to less than 11
  NoStrongBid,  // Professional rules: no bid of five or more
  AllPassed,    // 63: nobody bid seven or more
};

struct TAcgDateTime {
  int Year = 2000;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// What the Trex kingdom chooser shows, by kingdom code 1..5.
struct TAcgKingdomChoice {
  std::string ImageFolder;     // the current deck's pictures
  std::array<bool, 6> Used{};  // kingdoms the owner has already played
  std::array<std::string, 6> Labels;
  bool Arabic = false;
};

// What the Tarneeb trump dialog shows: the suit names by suit 1..4.
struct TAcgSuitChoice {
  std::array<std::string, 5> Labels;
  bool Arabic = false;
};

// The texts the game puts on the table and in its messages; the shell's language module holds
// them in English and Arabic.
enum class TAcgText : std::uint8_t {
  Club,
  Diamonds,  // the suit and the Trex kingdom share one name
  Spades,
  Hearts,
  HeartKing,
  Queen,
  Collection,
  Trex,
  SettingsError,
  CannotPlayCard,  // a refused Trex lay
  MakeSureCard,    // a refused Trex pass
  OpenPortError,
  SeatTaken,
  IndexPlayCaption,
  CommunicationError,  // a join that could not reach the master
  MasterLeft,          // the master closed the game or the link dropped
  Pass,                // the 63 bid dialog's pass
  // Why a join ended, as the master says or the client finds.
  TableFull,
  WrongPassword,
  SeatInUse,
  NoSeatInTime,  // the master closed a connection that greeted but never asked for a seat
  MasterSilent,  // the master did not answer the greeting or the join
};

// A question's answer comes back here, later or at once.
using TAcgAnswer = std::function<void(int answer)>;

class TAcgHost {
 public:
  virtual ~TAcgHost() = default;

  // Runs the step once the pause is over, from the event loop (Qt: a single-shot timer), and
  // answers true. A host that does not wait (tests, the simulator) answers false and keeps
  // nothing: the turn driver then runs the step at once, in its own loop.
  virtual bool After(int milliseconds, const std::function<void()>& step) = 0;
  virtual TAcgDateTime LocalNow() = 0;
  // A text in the language the person chose.
  virtual std::string Text(TAcgText id) = 0;
  // A new GUID in the 38-character braced registry form.
  virtual std::string NewGuidText() = 0;
  // A draw of the system's entropy to stir each shuffle with; 0 where matches must replay alike
  // (tests, the simulator, tournaments).
  virtual std::uint32_t Entropy() { return 0; }

  // "Error: " is already in front of the text.
  virtual void ShowErrorBox(const std::string& text) = 0;
  // The self-closing message dialog.
  virtual void ShowAcgMessage(const std::string& text, bool arabic) = 0;
  // The follow-suit warning, naming the led suit.
  virtual void ShowWarning(const std::string& suitName, bool arabic) = 0;
  // The Trex kingdom chooser: the chosen code, or 0 when it was closed without a choice.
  virtual void ShowSelectTricks(const TAcgKingdomChoice& choice, TAcgAnswer answer) = 0;
  // The Tarneeb bid dialog: the chosen bid, or -1 for a pass. The reference is the seat's score
  // in the 41 variants and the highest bid so far in the 63 variant.
  virtual void ShowIndexPlay(bool is63, int reference, const std::string& caption, bool arabic,
                             TAcgAnswer answer) = 0;
  // The Tarneeb trump dialog: the chosen suit, or 0 when it was closed without a choice.
  virtual void ShowSelectKindCard(const TAcgSuitChoice& choice, TAcgAnswer answer) = 0;
  // The winner dialog; closed runs once it is closed with OK. onStatistics runs for each press
  // of its Statistics button while it stays open.
  virtual void ShowWinner(const std::string& text, bool arabic,
                          const std::function<void()>& onStatistics,
                          const std::function<void()>& closed) = 0;
  // The deal just counted, on the table until the person is done with it or a few seconds
  // have passed; closed runs then. A host with nobody at the table closes it at once.
  virtual void ShowDealSummary(const TAcgDealSummary& /*summary*/,
                               const std::function<void()>& closed) {
    closed();
  }
  // A Tarneeb deal is thrown in: the table says why for a moment, while the game goes on.
  virtual void ShowThrownIn(TAcgThrowIn /*why*/, int /*bidsTotal*/) {}

  // Network play. A host that plays on a network answers the protocol's role for the kind asked,
  // and the role asks for its sockets below. A host without a network answers no role, one
  // without sockets (the plain simulator) no socket: the game then reports that the port could
  // not be opened, or the master not reached.
  virtual std::unique_ptr<TAcgNetwork> NewNetwork(TAcgManager& manager, TAcgTypeConnection kind);
  virtual std::unique_ptr<TAcgServerSocket> NewServerSocket() { return nullptr; }
  virtual std::unique_ptr<TAcgClientSocket> NewClientSocket() { return nullptr; }
  // The master started afresh: a client closes the winner and bid dialogs it has open.
  virtual void CloseRemoteDialogs() {}
};

}  // namespace zelvar
