// The simulator's host: no waiting, no display, a fixed or real clock, nil or random GUIDs.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "core/uAcgHost.h"

namespace zelvar::sim {

// The game's texts in English, for the hosts that show nothing to a person.
std::string EnglishText(TAcgText id);

// A rule of the game broken during play; the simulator stops at the first one.
struct TSimBreach : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TSimHost : public TAcgHost {
 public:
  std::optional<TAcgDateTime> FixedClock;
  bool NilGuids = false;
  // Called with the winner text when a match ends.
  std::function<void(const std::string&)> OnWinner;
  // While set, the game stops where it would go on: every step after a pause is dropped.
  bool Stopped = false;

  // Called at every pause, where the game rests between two steps.
  std::function<void()> OnPause;

  // No pause waits: the turn driver runs the next step at once.
  bool After(int, const std::function<void()>&) override {
    if (OnPause) OnPause();
    return Stopped;
  }
  TAcgDateTime LocalNow() override;
  std::string Text(TAcgText id) override { return EnglishText(id); }
  std::string NewGuidText() override;
  void ShowErrorBox(const std::string& text) override { throw TSimBreach(text); }
  void ShowAcgMessage(const std::string&, bool) override {}
  void ShowWarning(const std::string& suitName, bool) override {
    throw TSimBreach("a computer broke the follow-suit rule in " + suitName);
  }
  void ShowSelectTricks(const TAcgKingdomChoice&, TAcgAnswer) override {
    throw TSimBreach("the kingdom chooser was shown with no person at the table");
  }
  void ShowIndexPlay(bool, int, const std::string&, bool, TAcgAnswer) override {
    throw TSimBreach("the bid dialog was shown with no person at the table");
  }
  void ShowSelectKindCard(const TAcgSuitChoice&, TAcgAnswer) override {
    throw TSimBreach("the trump dialog was shown with no person at the table");
  }
  void ShowWinner(const std::string& text, bool, const std::function<void()>&,
                  const std::function<void()>& closed) override {
    if (OnWinner) OnWinner(text);
    closed();
  }
  // Network play: the wire protocol's roles; the LAN mode hands its sockets in here.
  std::unique_ptr<TAcgNetwork> NewNetwork(TAcgManager& manager, TAcgTypeConnection kind) override;
  std::function<std::unique_ptr<TAcgServerSocket>()> ServerSockets;
  std::unique_ptr<TAcgServerSocket> NewServerSocket() override {
    return ServerSockets ? ServerSockets() : nullptr;
  }

 private:
  std::mt19937_64 FGuidSource{std::random_device{}()};
};

// Reads "YYYY-MM-DD HH:MM:SS"; nothing when the text is not such a moment.
std::optional<TAcgDateTime> ParseClock(const std::string& text);

}  // namespace zelvar::sim
