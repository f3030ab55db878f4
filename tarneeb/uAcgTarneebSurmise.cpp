#include "tarneeb/uAcgTarneebSurmise.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "tarneeb/uAcgTarneeb.h"

namespace zelvar {

namespace {

constexpr int Pass = -1;
constexpr int TricksInDeal = 13;
constexpr int LowestBid41 = 2;
constexpr int LowestBid63 = 7;
constexpr int LongTrump = 5;        // from here on the trump suit is valued card by card
constexpr int DistributionCap = 5;  // ruffing values lift a weak estimate no higher than this
constexpr int DealerPosition = 4;

const TAcgSuitProfile NoSuit{};

// --- Side suits ----------------------------------------------------------------------------------

struct TSideHolding {
  bool (*Holds)(const TAcgSuitProfile& s);
  int (*Value)(const TAcgSuitProfile& s);
};

// The first matching line counts; a suit with none of these is worth nothing.
constexpr TSideHolding SideHoldings[] = {
    {[](const TAcgSuitProfile& s) { return s.TenCount == 5; },
     [](const TAcgSuitProfile& s) { return s.Count; }},
    {[](const TAcgSuitProfile& s) { return s.QueenCount == 3; },
     [](const TAcgSuitProfile& s) { return s.Count > 5 ? 5 : 3; }},
    {[](const TAcgSuitProfile& s) { return s.QueenCount == 2 && s.HasAce && s.HasKing; },
     [](const TAcgSuitProfile&) { return 2; }},
    {[](const TAcgSuitProfile& s) { return s.QueenCount == 2 && s.HasAce; },
     [](const TAcgSuitProfile& s) { return s.Count >= 3 ? 2 : 1; }},
    {[](const TAcgSuitProfile& s) { return s.HasKing && s.HasQueen; },
     [](const TAcgSuitProfile&) { return 1; }},
    {[](const TAcgSuitProfile& s) { return s.HasAce; }, [](const TAcgSuitProfile&) { return 1; }},
};

int HoldingValue(const TAcgSuitProfile& s) {
  for (const TSideHolding& line : SideHoldings) {
    if (line.Holds(s)) return line.Value(s);
  }
  return 0;
}

// --- One evaluation ------------------------------------------------------------------------------

// The hand seen with one candidate trump. The switch lets a borderline holding count a trick
// every second time it comes up, so two half-tricks make one.
class TEstimate {
 public:
  TEstimate(TAcgManager& m, const TAcgHandProfile& hand, int trump)
      : M(m),
        Hand(hand),
        TrumpSuit(trump),
        Trump(trump >= SuitClub && trump <= SuitHeart ? hand.Suits[trump] : NoSuit),
        Side(SideSuitValue(hand, trump)) {}

  int AlternateHalf() {
    Switch = !Switch;
    return Switch ? 0 : 1;
  }
  void Log(const std::string& text) { M.AddLog(text, true); }
  void Log(const char* label, int d) { Log(std::string(label) + std::to_string(d)); }
  bool IsSide(int suit) const { return suit != TrumpSuit; }

  TAcgManager& M;
  const TAcgHandProfile& Hand;
  const int TrumpSuit;
  const TAcgSuitProfile& Trump;
  const int Side;
  bool Switch = false;
};

// --- Five or more trumps -------------------------------------------------------------------------

struct TTrumpCase {
  const char* Label;
  bool (*Holds)(const TAcgSuitProfile& t);
  int (*Value)(TEstimate& e);
};

constexpr TTrumpCase TrumpCases[] = {
    {"Pro001", [](const TAcgSuitProfile& t) { return t.TenCount == 5; },
     [](TEstimate& e) { return e.Trump.Count + e.Side; }},
    {"Pro001", [](const TAcgSuitProfile& t) { return t.TenCount == 4 || t.QueenCount == 3; },
     [](TEstimate& e) {
       const int top = e.Trump.QueenCount == 3 ? e.Trump.Count - 1 : 0;
       return top + e.AlternateHalf() + e.Side;
     }},
    {"Pro002", [](const TAcgSuitProfile& t) { return t.QueenCount == 2; },
     [](TEstimate& e) { return e.Trump.Count - 2 + e.Side; }},
    {"Pro003", [](const TAcgSuitProfile& t) { return t.QueenCount == 1 && t.HasAce && t.HasJack; },
     [](TEstimate& e) {
       const int d = 2 + e.Side;
       return d == 4 ? 5 : d;
     }},
    {"Pro004", [](const TAcgSuitProfile& t) { return t.QueenCount == 1 && t.HasAce; },
     [](TEstimate& e) {
       const int s = 1 + e.Side;
       return s == 3 ? 5 : s + 1;
     }},
    {"Pro005", [](const TAcgSuitProfile&) { return true; },
     [](TEstimate& e) { return e.Side + e.Trump.TenCount; }},
};

int ValueTrumps(TEstimate& e) {
  for (const TTrumpCase& c : TrumpCases) {
    if (!c.Holds(e.Trump)) continue;
    e.Log(c.Label);
    return c.Value(e);
  }
  return 0;
}

// --- Short side suits ruff -----------------------------------------------------------------------

struct TShortAdd {
  const char* Label;  // nullptr: nothing more to log
  int Fixed;
  bool Alternates;  // adds AlternateHalf instead
};

struct TShortSuit {
  int Count;
  const char* Label;
  TShortAdd Ruffing;  // long trumps (more than seven) or a still-weak estimate
  TShortAdd Otherwise;
};

constexpr TShortSuit ShortSuits[] = {
    {0, "Pro008", {"Pro021", 2, false}, {"Pro022", 1, false}},
    {1, "Pro009", {"Pro023", 1, false}, {"Pro024", 0, true}},
    {2, "Pro010", {nullptr, 0, true}, {nullptr, 0, true}},
};

int AddDistribution(TEstimate& e, int d) {
  e.Log("Pro007");
  e.Log("Before: ", d);
  for (int suit = SuitClub; suit <= SuitHeart; ++suit) {
    if (!e.IsSide(suit)) continue;
    const int count = e.Hand.Suits[suit].Count;
    for (const TShortSuit& shape : ShortSuits) {
      if (shape.Count != count) continue;
      e.Log(shape.Label);
      const TShortAdd& add = e.Trump.Count > 7 || d < 5 ? shape.Ruffing : shape.Otherwise;
      if (add.Label) e.Log(add.Label);
      d += add.Alternates ? e.AlternateHalf() : add.Fixed;
    }
  }
  d = std::min(d, DistributionCap);
  e.Log("After: ", d);
  return d;
}

// --- Honours, when the trumps gave nothing -------------------------------------------------------

struct THonours {
  bool (*Holds)(const TAcgSuitProfile& s, const TAcgSuitProfile& trump);
  int Add;
  bool Alternates;  // adds AlternateHalf instead
};

constexpr THonours TrumpHonours[] = {
    {[](const TAcgSuitProfile& t, const TAcgSuitProfile&) {
       return t.HasAce && t.HasKing && t.HasQueen;
     },
     4, false},
    {[](const TAcgSuitProfile& t, const TAcgSuitProfile&) { return t.HasAce && t.HasKing; }, 2,
     false},
    {[](const TAcgSuitProfile& t, const TAcgSuitProfile&) { return t.HasAce && t.HasQueen; }, 2,
     false},
    {[](const TAcgSuitProfile& t, const TAcgSuitProfile&) {
       return t.HasKing && t.HasJack && t.Count >= 3;
     },
     2, false},
    {[](const TAcgSuitProfile& t, const TAcgSuitProfile&) { return t.HasAce; }, 1, false},
    {[](const TAcgSuitProfile& t, const TAcgSuitProfile&) {
       return t.HasKing && t.HasQueen && t.Count >= 3;
     },
     2, false},
    {[](const TAcgSuitProfile& t, const TAcgSuitProfile&) {
       return (t.HasKing || t.HasQueen) && t.Count >= 3;
     },
     1, false},
    {[](const TAcgSuitProfile& t, const TAcgSuitProfile&) { return t.TenCount >= 3; }, 1, false},
    {[](const TAcgSuitProfile& t, const TAcgSuitProfile&) { return t.QueenCount >= 2; }, 1, false},
};

constexpr THonours SideHonours[] = {
    {[](const TAcgSuitProfile& s, const TAcgSuitProfile&) {
       return s.QueenCount == 3 && s.Count <= 4;
     },
     2, false},
    {[](const TAcgSuitProfile& s, const TAcgSuitProfile& t) {
       return s.HasAce && s.HasKing && t.Count >= 4;
     },
     2, false},
    {[](const TAcgSuitProfile& s, const TAcgSuitProfile&) {
       return s.HasAce && s.HasKing && s.Count <= 3;
     },
     2, false},
    {[](const TAcgSuitProfile& s, const TAcgSuitProfile&) { return s.HasAce; }, 1, false},
    {[](const TAcgSuitProfile& s, const TAcgSuitProfile&) { return s.HasKing && s.Count == 3; }, 1,
     false},
    {[](const TAcgSuitProfile& s, const TAcgSuitProfile&) { return s.HasKing && s.Count == 4; }, 0,
     true},
};

template <std::size_t N>
int HonoursValue(TEstimate& e, const THonours (&lines)[N], const TAcgSuitProfile& s) {
  for (const THonours& line : lines) {
    if (line.Holds(s, e.Trump)) return line.Alternates ? e.AlternateHalf() : line.Add;
  }
  return 0;
}

int Fallback(TEstimate& e) {
  e.Log("Not Play card");
  e.Log("Pro031");
  e.Log("Before: ", 0);
  int d = HonoursValue(e, TrumpHonours, e.Trump);
  if (e.Trump.Count > 5 && d == 2) d = 3;
  e.Log("Center: ", d);
  for (int suit = SuitClub; suit <= SuitHeart; ++suit) {
    if (e.IsSide(suit)) d += HonoursValue(e, SideHonours, e.Hand.Suits[suit]);
  }
  e.Log("After: ", d);
  return d;
}

// --- The 63 auction ------------------------------------------------------------------------------

struct TAuction {
  int N;         // the tricks this hand offers, as a bid
  int E;         // the highest bid so far, 0 when nobody has bid
  int P;         // the partner's bid
  int Position;  // 1..4 in the bidding order, 4 for the dealer
};

// An opponent's 7 or 8 leads the auction.
constexpr bool LowOpposingLead(const TAuction& a) { return (a.E == 7 || a.E == 8) && a.E != a.P; }

struct TAuctionRule {
  const char* Label;  // nullptr: the rule has no label of its own
  bool (*Holds)(const TAuction& a);
  int (*Bid)(const TAuction& a);
};

// The first rule that holds decides.
constexpr TAuctionRule AuctionRules[] = {
    // Overbid by one.
    {nullptr, [](const TAuction& a) { return LowOpposingLead(a) && a.N == a.E; },
     [](const TAuction& a) { return a.N + 1; }},
    // The partner is in the auction too: take the lead just above the opponent.
    {nullptr, [](const TAuction& a) { return LowOpposingLead(a) && a.P >= 7 && a.N >= 7; },
     [](const TAuction& a) { return a.E + 1; }},
    // The partner's 7 leads: raise it to 8, except the dealer, after whom nobody bids.
    {nullptr, [](const TAuction& a) { return a.E == 7 && a.P == 7 && a.N >= 7; },
     [](const TAuction& a) { return a.Position == DealerPosition ? 0 : 8; }},
    // Do not compete with the partner.
    {"Pro035", [](const TAuction& a) { return a.P == 7 && a.N <= 8; },
     [](const TAuction&) { return 0; }},
    {"Pro036", [](const TAuction& a) { return a.P == 7 && a.N > 8; },
     [](const TAuction& a) { return a.N; }},
};

int Bid63(TEstimate& e, int d, int partner, int position) {
  TAuction a{std::min(d + 2, TricksInDeal), std::max(e.M.GetMaxBid(), 0), partner, position};
  if (a.N < LowestBid63 && e.Trump.Count >= 6) a.N = LowestBid63;
  for (const TAuctionRule& rule : AuctionRules) {
    if (!rule.Holds(a)) continue;
    if (rule.Label) e.Log(rule.Label);
    a.N = rule.Bid(a);
    break;
  }
  // The dealer after three passes opens at the lowest bid rather than overreach.
  if (a.N > LowestBid63 && a.E == 0 && a.Position == DealerPosition) a.N = LowestBid63;
  return a.N < LowestBid63 || a.E >= a.N ? Pass : a.N;
}

// --- The 41 bid ----------------------------------------------------------------------------------

struct TAdjust {
  const char* Label;
  bool (*Holds)(int key, int d);
  int (*Value)(int key, int d);
};

// Keyed by the number of trumps: no long trump suit, so the side suits carry the bid.
constexpr TAdjust ShortTrumpRules[] = {
    {"Pro025", [](int c, int) { return c >= 4; }, [](int c, int d) { return d + c - 4; }},
    {"Pro026", [](int c, int d) { return c == 0 && d > 2; }, [](int, int) { return 2; }},
    {"Pro027", [](int c, int d) { return c <= 3 && d > 3; }, [](int, int) { return 3; }},
};

// Keyed by the partner's bid in 41 Company: leave the big bid to the partner.
constexpr TAdjust PartnerRules[] = {
    {"Pro028", [](int p, int d) { return p > 5 && d <= 5; }, [](int, int) { return 3; }},
    {"Pro029", [](int p, int d) { return p == 5 && d > 5; }, [](int, int) { return 5; }},
    {"Pro030", [](int p, int d) { return p == 5 && d > 3; }, [](int, int) { return 3; }},
};

template <std::size_t N>
int Adjust(TEstimate& e, const TAdjust (&rules)[N], int key, int d) {
  for (const TAdjust& rule : rules) {
    if (!rule.Holds(key, d)) continue;
    e.Log(rule.Label);
    return rule.Value(key, d);
  }
  return d;
}

// The lowest bid the seat's bid dialog offers at this score.
int LowestBidAt(int score) { return OfferedBids(false, score).front(); }

int Bid41(TEstimate& e, int d, int partner, TAcgSeat seat) {
  if (d == 0) {
    e.Log("Pro011");
    e.Log("Before: ", 0);
    d = Adjust(e, ShortTrumpRules, e.Trump.Count, e.Side);
    e.Log("After: ", d);
  }
  if ((d == 4 || d == 8) && e.Switch) {
    e.Log("Pro012");
    ++d;
  }
  if (e.M.IsMulti) d = Adjust(e, PartnerRules, partner, d);
  const int bid = std::clamp(d, LowestBid41, TricksInDeal);
  const int lowest = LowestBidAt(e.M.GetScore(seat));
  if (lowest == LowestBid41) return bid;
  // Near the target the seat bids the least its score allows. In Professional a deal also
  // needs a bid of five, which seats held there could never make: they bid the hand instead.
  return e.M.RulesMode == 1 ? std::max(bid, lowest) : lowest;
}

}  // namespace

int SideSuitValue(const TAcgHandProfile& profile, int trump) {
  int value = 0;
  for (int suit = SuitClub; suit <= SuitHeart; ++suit) {
    if (suit != trump) value += HoldingValue(profile.Suits[suit]);
  }
  return value;
}

int BidPosition(const TAcgManager& m, TAcgSeat seat) {
  return (seat - m.FirstSeat + SeatCount - 1) % SeatCount + 1;
}

int PartnerBid(const TAcgManager& m, TAcgSeat seat) {
  if (!m.IsMulti || !IsHandState(seat)) return 0;
  return m.GetBid(PartnerSeat(seat));
}

int ComputerBid(TAcgManager& m, TAcgTarneeb& tarneeb, TAcgSeat seat) {
  m.AddLog("SurmiseResult", true);
  m.AddLog(m.GetSeatName(seat) + std::string(33, '-'), true);
  const int partner = PartnerBid(m, seat);
  const TAcgHandProfile hand = AnalyseHand(m, seat);
  const int trump = m.Is63 ? ChoosePreferredTrump(m, tarneeb, hand) : m.TrumpSuit;
  TEstimate e(m, hand, trump);
  int d = 0;
  if (e.Trump.Count >= LongTrump) {
    d = ValueTrumps(e);
    if (d >= 1 && d <= 3) {
      e.Log("Pro006");
      d += e.AlternateHalf();
    }
    if (d >= 1 && d <= 4) d = AddDistribution(e, d);
  }
  if (d == 0) d = Fallback(e);
  return m.Is63 ? Bid63(e, d, partner, BidPosition(m, seat)) : Bid41(e, d, partner, seat);
}

int ChoosePreferredTrump(TAcgManager&, TAcgTarneeb& tarneeb, const TAcgHandProfile& profile) {
  int choice = 0;
  int best = -1;
  for (int suit = SuitClub; suit <= SuitHeart; ++suit) {
    const TAcgSuitProfile& s = profile.Suits[suit];
    bool better = s.Count > best;
    if (!better && s.Count == best) {
      const TAcgSuitProfile& c = profile.Suits[choice];
      // Of two equal suits, keep the Ace on the side, where it wins a trick of its own.
      better = s.TenCount > c.TenCount || (s.TenCount == c.TenCount && c.HasAce && !s.HasAce);
    }
    if (better) {
      choice = suit;
      best = s.Count;
    }
  }
  tarneeb.SetPreferredTrump(profile.Seat, choice);
  return choice;
}

}  // namespace zelvar
