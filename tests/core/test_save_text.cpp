/*
 * Tests for the key=value codec and for how a game is written to and read back from save text. The
 * codec tests check that pairs split at ';' and the first '=', that numbers and flags read as 0 or
 * false on anything malformed, and that a written value cannot close its pair early. The save
 * tests build one mid-trick Tarneeb game in the fixture, then check that saving writes it, that
 * loading restores it, and that loading rejects unsound edits while keeping the running game. A
 * randomized run then mutates saves and plays each accepted one on under the simulator's rule
 * checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/uAcgPairs.h"
#include "sim/uSimRunner.h"
#include "support/Fixtures.h"
#include "support/RecordingGame.h"
#include "support/TestHost.h"

namespace zelvar {
namespace {

using test::Holders;
using test::LayOrderedDeck;

// --- The codec

TEST(Pairs, TakePairWalksTheTextAndDropsAnUnfinishedTail) {
  // "noequals" still yields a pair with an empty key and value, while "tail" has no closing ';'
  // and is dropped; the text is consumed either way.
  std::string_view text = "a=1;b=x=y;noequals;c=;tail";
  std::vector<std::pair<std::string, std::string>> pairs;
  while (const auto pair = TakePair(text)) pairs.emplace_back(pair->Key, pair->Value);
  // "b=x=y" splits at the first '=', so its value keeps the second one.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"a", "1"}, {"b", "x=y"}, {"", ""}, {"c", ""}};
  EXPECT_EQ(pairs, expected);
  EXPECT_TRUE(text.empty());
}

// A number reads as 0 unless the whole text is one signed decimal that fits in int32; a single
// leading '+' is allowed, but spaces and doubled signs are not. A flag is true for any nonzero
// number or for "true" in the two cases shown.
TEST(Pairs, NumbersAndFlagsReadLeniently) {
  struct Case {
    std::string_view text;
    std::int32_t number;
    bool flag;
  };
  const Case cases[] = {
      {"12", 12, true},
      {"-1", -1, true},
      {"0", 0, false},
      {"+5", 5, true},
      {"", 0, false},
      {"abc", 0, false},
      {"12a", 0, false},
      {" 3", 0, false},
      {"--1", 0, false},
      {"+-1", 0, false},
      {"2147483647", 2147483647, true},
      {"2147483648", 0, false},
      {"-2147483649", 0, false},
      {"TRUE", 0, true},
      {"true", 0, true},
      {"False", 0, false},
      {"yes", 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadInt(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(ReadBool(c.text), c.flag) << '"' << c.text << '"';
  }
}

// With no caret the index is left as it was and the whole value is returned. A non-numeric index
// before a caret reads as 0, as in "x^5" turning 9 into 0.
TEST(Pairs, TakeIndexSplitsAtTheFirstCaretAndOtherwiseKeepsTheIndex) {
  struct Case {
    std::string_view value;
    std::int32_t indexBefore;
    std::int32_t index;
    std::string_view rest;
  };
  const Case cases[] = {
      {"7^12", 0, 7, "12"},
      {"3^4^5", 0, 3, "4^5"},
      {"x^5", 9, 0, "5"},
      {"12", 3, 3, "12"},
  };
  for (const Case& c : cases) {
    std::int32_t index = c.indexBefore;
    EXPECT_EQ(TakeIndex(c.value, index), c.rest) << c.value;
    EXPECT_EQ(index, c.index) << c.value;
  }
}

// MakePair strips every ';' from the value but keeps '='. TakePair splits only at the first '=',
// so the whole remainder comes back as one value and no second pair appears.
TEST(Pairs, AWrittenValueCannotEndItsPairEarly) {
  const std::string text = MakePair("16", "a;b=c;24=9;");
  EXPECT_EQ(text, "16=ab=c24=9;");
  std::string_view rest = text;
  const auto pair = TakePair(rest);
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->Key, "16");
  EXPECT_EQ(pair->Value, "ab=c24=9");
  EXPECT_FALSE(TakePair(rest));
}

// --- The saved game

constexpr std::string_view FirstCardsOfADeal =
    "08=1^1;09=1^-1;10=1^1;11=1^1;12=1^-1;13=1^0;14=1^0;15=1^0;"
    "08=2^2;09=2^0;10=2^2;11=2^1;12=2^-1;13=2^0;14=2^0;15=2^0;";

// The deal state and match block of the game LayMidTrick lays out.
constexpr std::string_view MidTrickTail =
    "32=2;33=4;34=3;35=1;36=3;20=0;21=0;22=1;23=0;28=7;29=0;30=0;31=-1;53=4;54=3;57=0;"
    "580=0;581=0;582=0;583=0;584=0;585=0;67=3;04=06;"
    "59=2;68=0;69=-1;"
    "60=1^-1;61=1^4;62=1^3;63=1^4;64=1^-2;65=1^0;66=1^7;"
    "60=2^-1;61=2^1;62=2^3;63=2^-3;64=2^9;65=2^0;66=2^0;"
    "16=Karim;17=Walid;18=Fadi;19=Maya;24=1;25=7;26=7;27=0;";

// Deals the ordered deck round the table: card i to seat 1 + (i - 1) mod 4, only South face up.
void DealRoundTheTable(TAcgManager& game) {
  LayOrderedDeck(game.Cards);
  for (int i = 1; i <= CardsInDeck; ++i) {
    // The state is the seat: cards 1 and 5 go to seat 1, and card 52 goes to seat 4.
    game.Cards[i].State = static_cast<std::uint8_t>(1 + (i - 1) % SeatCount);
    game.Cards[i].FaceDown = game.Cards[i].State != scSouth;
  }
}

// A Tarneeb match after two deals, in the second trick of the third: East led the six of clubs,
// South followed with the seven, West is to play.
void LayMidTrick(TAcgManager& game) {
  game.SetTypePlay(tpTarneeb);
  game.SetStatePlay(spSpades);
  game.TrumpSuit = SuitSpade;
  game.FirstSeat = scNorth;
  // Each recorded deal is added to the scores, giving East 4 + -3 = 1 and South -2 + 9 = 7; the
  // tail's "24=1;25=7;26=7;27=0;" shows these four totals.
  game.RecordDeal({0, 4, -2, 0, 7});
  game.FirstSeat = scEast;
  game.RecordDeal({0, -3, 9, 0, 0});
  game.MatchFirstSeat = scWest;
  DealRoundTheTable(game);
  game.LevelDraw = ldPlay;
  game.CurrentSeat = scEast;
  // Cards 1 to 4 make up the first trick, led by East. The current seat is set back to East
  // afterwards so that cards 5 and 6 open the second trick with East's lead and South's reply.
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(game.PlayCard(i)) << i;
  game.CollectTrick();
  game.CurrentSeat = scEast;
  ASSERT_TRUE(game.PlayCard(5));
  ASSERT_TRUE(game.PlayCard(6));
  // These bids and West's taken trick are set directly, after play, so that the saved text carries
  // them.
  game.Bids[scSouth] = 7;
  game.Bids[scEast] = -1;
  game.Taken[scWest] = 1;
}

// The mid-trick game's cards dealt afresh: every card in its hand again, nothing played yet.
std::string Redealt() {
  std::string pairs;
  for (int i = 1; i <= CardsInDeck; ++i) {
    pairs += "10=" + std::to_string(i) + "^" + std::to_string(1 + (i - 1) % SeatCount) + ";";
  }
  // Also clears key 53 and keys 20 to 23, the played count and per-seat taken counts named in the
  // refusal cases below, so the text matches a deal with no trick played.
  return pairs + "53=0;20=0;21=0;22=0;23=0;";
}

// The deck gathered in the cutter's hand, waiting for the cut.
std::string HeldBy(int cutter) {
  std::string pairs;
  for (int i = 1; i <= CardsInDeck; ++i) {
    pairs += "10=" + std::to_string(i) + "^" + std::to_string(cutter) + ";";
  }
  return pairs + "53=0;20=0;21=0;22=0;23=0;";
}

// Every card of the deck once in the hand pile, each in a known place.
bool WholeDeck(const TAcgManager& game) {
  // Indexed by card number. A repeated number means some other card is missing, because all 52
  // slots are checked.
  std::array<bool, CardsInDeck + 1> seen{};
  for (int i = 1; i <= CardsInDeck; ++i) {
    const TAcgCard& card = game.Cards[i];
    if (card.Suit < SuitClub || card.Suit > SuitHeart || card.Rank < RankTwo ||
        card.Rank > RankAce || card.State > scTricks) {
      return false;
    }
    bool& once = seen[CardNumber(card.Suit, card.Rank)];
    if (once) return false;
    once = true;
  }
  return true;
}

class SaveText : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed random state makes every test's shuffles and computer choices repeat from run to
    // run.
    SetRandomState(0);
    LayMidTrick(m);
    midTrick = m.BuildSaveText();
  }

  test::TestHost host;
  TAcgManager m{host};
  std::string midTrick;
};

// Only the opening matters here. Fields 08 to 15 are written for card 1, then for card 2, each as
// "card^value"; key 10 carries the seat that DealRoundTheTable gave.
TEST_F(SaveText, WritesEveryCardFieldUnderItsKeyInOrder) {
  test::TestHost otherHost;
  TAcgManager dealt{otherHost};
  dealt.SetTypePlay(tpTrex);
  DealRoundTheTable(dealt);
  dealt.LevelDraw = ldSelect;
  dealt.FirstSeat = dealt.CurrentSeat = scEast;
  EXPECT_TRUE(dealt.BuildSaveText().starts_with(FirstCardsOfADeal));
}

TEST_F(SaveText, WritesThePlayedPileThenTheDealStateThenTheMatchBlock) {
  // The last field of card 52, then the first entry of the played pile: the two of clubs East led.
  EXPECT_NE(midTrick.find("15=52^0;44=1;45=1;46=0;47=1;48=1;49=-1;50=1;51=0;52=0;44=2;"),
            std::string::npos);
  // The save ends with the history text, and the history starts with its count of 2.
  EXPECT_TRUE(midTrick.ends_with(MidTrickTail)) << midTrick;
  EXPECT_TRUE(midTrick.ends_with(m.BuildHistoryText()));
  EXPECT_TRUE(m.BuildHistoryText().starts_with("59=2;"));
}

// A save is written only while a deal is in progress and a game type is chosen; otherwise the
// result is empty.
TEST_F(SaveText, NothingIsWrittenWithoutADealInProgress) {
  m.LevelDraw = ldNone;
  EXPECT_EQ(m.BuildSaveText(), "");
  m.LevelDraw = ldPlay;
  m.SetTypePlay(tpStandard);
  EXPECT_EQ(m.BuildSaveText(), "");
}

TEST_F(SaveText, AStateThatCouldNotLoadIsNotWritten) {
  // A duplicated card fails the same checks a load would make, so nothing is written.
  m.Cards[2] = m.Cards[1];
  EXPECT_EQ(m.BuildSaveText(), "");
}

TEST_F(SaveText, AGameSavedMidTrickLoadsToTheSameState) {
  test::TestHost otherHost;
  TAcgManager loaded{otherHost};
  test::RecordingGame game(loaded, tpTarneeb);
  // The save written by the loaded game must match the original byte for byte. RecordingGame shows
  // that West, the next to play, is offered exactly one turn and that no message reaches the host.
  ASSERT_TRUE(loaded.LoadSaveText(midTrick));
  EXPECT_EQ(loaded.BuildSaveText(), midTrick);
  EXPECT_EQ(loaded.TypePlay(), tpTarneeb);
  EXPECT_EQ(loaded.LevelDraw, ldPlay);
  EXPECT_EQ(loaded.CurrentSeat, scWest);
  const auto trick = loaded.GetTrickCards();
  EXPECT_EQ(trick.Count, 2);
  EXPECT_EQ(trick.Order[1], 5);
  EXPECT_EQ(trick.Order[2], 6);
  EXPECT_EQ(loaded.PlayedCount(), 4);
  EXPECT_EQ(loaded.GetPlayedCard(4).State, scNorth);
  EXPECT_EQ(loaded.HistoryCount, 2);
  EXPECT_EQ(loaded.GetHistoryRecord(2).Points[scSouth], 9);
  EXPECT_EQ(loaded.GetScore(scNorth), 7);
  EXPECT_EQ(loaded.GetBid(scEast), -1);
  EXPECT_EQ(game.Turns, std::vector<int>{scWest});
  EXPECT_TRUE(otherHost.Messages.empty());
}

TEST_F(SaveText, KeysMayComeInAnyOrder) {
  // The deal-state block moved in front of the hand pile.
  const auto stateStart = midTrick.find("32=");
  // Adds 6 for the length of "04=06;", so the moved block ends just after it.
  const auto stateEnd = midTrick.find("04=06;") + 6;
  const std::string reordered = midTrick.substr(stateStart, stateEnd - stateStart) +
                                midTrick.substr(0, stateStart) + midTrick.substr(stateEnd);
  ASSERT_NE(reordered, midTrick);
  test::TestHost otherHost;
  TAcgManager loaded{otherHost};
  ASSERT_TRUE(loaded.LoadSaveText(reordered));
  EXPECT_EQ(loaded.BuildSaveText(), midTrick);
}

TEST_F(SaveText, ASeatNameCannotSmugglePairsIntoASave) {
  // The ';' characters are stripped, so "24=999" stays inside the name, and East's score keeps its
  // saved 1.
  m.SeatNames[scEast] = "Ka;rim;24=999;";
  const std::string text = m.BuildSaveText();
  EXPECT_NE(text.find("16=Karim24=999;"), std::string::npos);
  ASSERT_TRUE(m.LoadSaveText(text));
  EXPECT_EQ(m.GetSeatName(scEast), "Karim24=999");
  EXPECT_EQ(m.GetScore(scEast), 1);
}

TEST_F(SaveText, ATextWithoutPairsGivesAFreshGame) {
  // "32=2" has no closing ';', so none of these texts holds a finished pair. Each one gives an
  // empty game, not a refusal.
  for (const std::string text : {"", "nothing to read", "32=2"}) {
    LayMidTrick(m);
    host.Messages.clear();
    EXPECT_TRUE(m.LoadSaveText(text)) << text;
    EXPECT_EQ(m.LevelDraw, ldNone);
    EXPECT_EQ(m.CurrentSeat, 0);
    EXPECT_EQ(m.HistoryCount, 0);
    EXPECT_EQ(m.GetScore(scSouth), 0);
    EXPECT_EQ(m.BuildSaveText(), "");
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_TRUE(WholeDeck(m));
  }
}

TEST_F(SaveText, AnUnsoundTextKeepsTheRunningGame) {
  struct Case {
    const char* why;
    // Later pairs override earlier ones, so each case alters a single field of the sound save.
    std::string pairs;  // appended: a later pair overrides the saved one
  };
  const Case cases[] = {
      {"start page", "32=1;"},
      {"no game type", "32=0;"},
      {"no deal", "33=0;"},
      {"stage never entered", "33=5;"},
      {"nobody to play", "34=0;"},
      {"current seat", "34=5;"},
      {"first seat", "35=0;"},
      {"first seat", "35=7;"},
      {"match first seat", "67=5;"},
      {"trump", "54=5;"},
      {"trump", "54=-1;"},
      {"contract", "36=10;"},
      {"history count", "59=1001;"},
      {"history count", "59=-1;"},
      {"played count", "53=53;"},
      {"played count", "53=-1;"},
      {"played count with no room for the hands", "53=52;"},
      {"played count not in whole tricks", "53=3;"},
      {"taken", "20=14;"},
      {"taken", "22=-1;"},
      {"taken more tricks than were played", "20=1;"},
      {"bid", "28=14;"},
      {"bid", "31=-2;"},
      {"score", "24=2147483647;"},
      {"scores that are not the history's sums", "24=2;"},
      {"history points", "63=1^201;24=198;"},
      {"East's led card back in the hand", "10=5^1;"},
      {"a card nobody holds", "10=9^0;"},
      {"a card laid in a trick deal", "10=9^11;"},
      {"the trick out of turn", "13=5^2;13=6^1;"},
      {"not the next seat to play", "34=4;"},
      {"an empty played copy", "44=2;45=0;48=0;"},
      {"a played copy twice", "44=2;45=1;48=1;"},
      {"a played copy of a card in a hand", "44=2;45=9;"},
      {"a played copy without its seat", "44=2;47=0;"},
      {"the last trick not marked", "10=1^6;"},
      {"a Trex contract in Tarneeb", "36=6;"},
      {"Tarneeb cards under a Trex game", "32=3;"},
      {"card twice", "11=2^2;"},
      {"no suit", "11=2^0;"},
      {"suit", "11=2^5;"},
      {"rank", "08=2^14;"},
      {"no rank", "08=2^0;"},
      {"card state", "10=2^12;"},
      {"card state", "10=2^-1;"},
      {"state beyond a byte", "10=2^265;"},
      {"played by", "14=2^5;"},
      {"two cards of East in the trick", "10=9^7;"},
      {"played state", "44=3;47=12;"},
      {"played suit", "44=3;48=5;"},
      {"history owner", "61=1^5;"},
      {"history contract", "62=1^10;"},
      {"unused record", "62=1000^10;"},
  };
  for (const Case& c : cases) {
    host.Messages.clear();
    // Each refusal reports one host message and a log line, and the running game's own save is
    // unchanged.
    EXPECT_FALSE(m.LoadSaveText(midTrick + c.pairs)) << c.why << ": " << c.pairs;
    EXPECT_EQ(host.Messages, std::vector<std::string>{"Error in the settings"}) << c.why;
    EXPECT_TRUE(m.AllLog.back().starts_with("Saved game refused")) << c.why;
    EXPECT_EQ(m.BuildSaveText(), midTrick) << c.why;
  }
  // Edges that a sound game reaches.
  for (const std::string pairs : {"67=0;", "54=0;", "36=0;", "59=0;24=0;25=0;26=0;27=0;",
                                  "62=1001^10;", "20=1;22=0;", "28=13;30=-1;"}) {
    EXPECT_TRUE(m.LoadSaveText(midTrick + pairs)) << pairs;
  }
}

TEST_F(SaveText, ALoadResumesTheDealAtItsStage) {
  struct Case {
    const char* stage;
    std::string pairs;
    // The first seat RecordingGame was offered a turn after the load.
    int offeredTurn;  // seat whose turn trick play resumes at, 0 for none
    int newDeal;      // seat the deal starts with, 0 for none
    TAcgLevelDraw levelAfter;
  };
  const Case cases[] = {
      {"a computer to play", "", scWest, 0, ldPlay},
      {"the person to play", "10=6^2;13=6^0;34=2;", scSouth, 0, ldPlay},
      // West and North complete the trick; it waits to be resolved by the game component.
      {"a full trick", "10=7^9;13=7^3;10=8^10;13=8^4;34=1;", scEast, 0, ldPlay},
      {"the bidding", Redealt() + "33=3;34=4;", 0, scNorth, ldSelect},
      {"the deal animation", Redealt() + "33=2;34=4;", 0, scNorth, ldSelect},
      {"a computer's cut", HeldBy(scEast) + "33=1;35=2;34=2;", 0, scSouth, ldSelect},
      {"the person's cut", HeldBy(scSouth) + "33=1;35=3;34=3;", 0, 0, ldCut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    test::TestHost otherHost;
    TAcgManager loaded{otherHost};
    test::RecordingGame game(loaded, tpTarneeb);
    ASSERT_TRUE(loaded.LoadSaveText(midTrick + c.pairs));
    EXPECT_EQ(game.Turns.empty() ? 0 : game.Turns.front(), c.offeredTurn);
    EXPECT_EQ(game.Deals.empty() ? 0 : game.Deals.front(), c.newDeal);
    EXPECT_EQ(loaded.LevelDraw, c.levelAfter);
    EXPECT_TRUE(WholeDeck(loaded));
  }
}

TEST_F(SaveText, AComputerCutDealsThirteenCardsToEachSeat) {
  ASSERT_TRUE(m.LoadSaveText(midTrick + HeldBy(scEast) + "33=1;35=2;34=2;"));
  std::string holders = Holders(m.Cards);
  // Sorting the holder string turns the check into a count of 13 cards per seat, whatever order
  // they were dealt in.
  std::sort(holders.begin(), holders.end());
  EXPECT_EQ(holders, std::string(13, '1') + std::string(13, '2') + std::string(13, '3') +
                         std::string(13, '4'));
}

TEST_F(SaveText, ThePersonsCutLeavesTheDeckBeforeSouth) {
  ASSERT_TRUE(m.LoadSaveText(midTrick + HeldBy(scSouth) + "33=1;35=3;34=3;"));
  // Every card stays in South's hand face down, waiting for the person to cut.
  for (int i = 1; i <= CardsInDeck; ++i) {
    EXPECT_EQ(m.Cards[i].State, scSouth) << i;
    EXPECT_TRUE(m.Cards[i].FaceDown) << i;
  }
}

// Mutated saves and random texts: whatever a load answers, the game stays whole.
TEST_F(SaveText, DamagedTextsNeverBreakTheGame) {
  // A fixed seed makes every round, and any failing text, repeat from run to run.
  std::mt19937 random(20261212);
  const auto below = [&](std::size_t n) {
    // Returns a uniform value in [0, n), or 0 when n is 0, so an empty text or list never forms an
    // empty range.
    return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const auto splitPairs = [](const std::string& text) {
    std::vector<std::string> pairs;
    std::size_t start = 0;
    // Each piece keeps its ';', so joining the pieces rebuilds the text; a trailing unfinished
    // piece is dropped.
    for (std::size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
      pairs.push_back(text.substr(start, end - start + 1));
    }
    return pairs;
  };
  const std::string bytes = "0123456789;=^-+ TtaZ\x01\xff";
  const std::vector<std::string> numbers = {"99999999999", "-1",  "2147483647", "-2147483648",
                                            "265",         "300", "1001",       "-999999999999"};
  const std::vector<std::string> seeds = {midTrick, midTrick + HeldBy(scEast) + "33=1;35=2;34=2;",
                                          midTrick + Redealt() + "33=3;"};
  const auto mutate = [&](std::string& text) {
    auto pairs = splitPairs(text);
    // Cases 0, 1, 4 and 6 edit the text directly and return. Cases 2, 3 and 5 rework the pair list
    // and fall through to rebuild the text from it.
    switch (below(7)) {
      case 0:
        if (!text.empty()) text[below(text.size())] = bytes[below(bytes.size())];
        return;
      case 1: text.resize(below(text.size() + 1)); return;
      case 2:
        if (pairs.size() > 1) std::swap(pairs[below(pairs.size())], pairs[below(pairs.size())]);
        break;
      case 3:
        if (!pairs.empty()) {
          const std::string copy = pairs[below(pairs.size())];
          pairs.insert(pairs.begin() + static_cast<std::ptrdiff_t>(below(pairs.size())), copy);
        }
        break;
      case 4: {
        // Replaces a run of digits, searching from a random offset, with an extreme or
        // out-of-range number, to probe the range checks.
        const auto at = text.find_first_of("0123456789", below(text.size() + 1));
        if (at == std::string::npos) return;
        const auto end = text.find_first_not_of("0123456789", at);
        text.replace(at, end == std::string::npos ? std::string::npos : end - at,
                     numbers[below(numbers.size())]);
        return;
      }
      case 5:
        if (!pairs.empty()) {
          pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(below(pairs.size())));
        }
        break;
      default:
        text.clear();
        // Builds random text of up to 199 characters from the codec's separators, digits and a few
        // stray bytes.
        for (std::size_t length = below(200); length > 0; --length) {
          text += bytes[below(bytes.size())];
        }
        return;
    }
    text.clear();
    for (const auto& pair : pairs) text += pair;
  };
  // Computer players at every seat play each accepted game on for two deals, the simulator's
  // rule checks watching every card.
  std::ostringstream trace;
  sim::TSimRunner table({}, trace);
  TAcgManager& played = table.Manager();
  // A first load with no deals played on sets up a running game for the rounds to start from.
  ASSERT_TRUE(table.PlayOn(midTrick, 0));
  int loads = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = seeds[below(seeds.size())];
    for (std::size_t k = 1 + below(3); k > 0; --k) mutate(text);
    try {
      // Adds the result of each play-on to the count of accepted texts. A rule breach seen by the
      // simulator fails the test and shows the text that caused it.
      loads += table.PlayOn(text, 2);
    } catch (const sim::TSimBreach& breach) {
      FAIL() << breach.what() << " after loading " << text;
    }
    ASSERT_TRUE(WholeDeck(played)) << text;
    ASSERT_GE(played.HistoryCount, 0);
    ASSERT_LE(played.HistoryCount, MaxHistory);
    ASSERT_LE(played.LevelDraw, ldPlay);
    ASSERT_LE(played.PlayedCount(), CardsInDeck);
    // Whatever the game now holds, its own save loads back.
    if (const std::string again = played.BuildSaveText(); !again.empty()) {
      // Whatever state the game reached after a refused or accepted load, any save it writes must
      // itself load and play one deal on.
      ASSERT_TRUE(table.PlayOn(again, 1)) << again;
    }
  }
  // At least one mutated text must have been accepted, so the checks after play-on really ran.
  EXPECT_GT(loads, 0);
}

}  // namespace
}  // namespace zelvar
