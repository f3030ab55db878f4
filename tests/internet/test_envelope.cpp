// Envelopes and sessions without a relay: the master's table of sessions and a client's one,
// handing envelopes to each other as the relay would, and a third party doing what it likes.
#include <gtest/gtest.h>

#include <functional>

#include "internet/uArSessions.h"

namespace zelvar {
namespace {

using THost = TArHostEvent::TKind;
using TGuest = TArGuestEvent::TKind;

// One master table and one guest aimed at its code, sharing a clock that each test moves forward
// by hand.
class Sessions : public ::testing::Test {
 protected:
  // The master answers the client's hello, the client its welcome; the session is open.
  int Join(TArGuestSession& guest) {
    // Returns 0 when the master sends no answer, for instance when its hello budget is spent;
    // callers check for that.
    const TArHostEvent answer = host.Receive(guest.NewHello(), now);
    EXPECT_EQ(answer.Kind, THost::Answer);
    if (!answer.Send) return 0;
    const TArGuestEvent welcomed = guest.Receive(answer.Send->Envelope, now);
    EXPECT_EQ(welcomed.Kind, TGuest::Opened);
    const TArHostEvent opened = host.Receive(welcomed.Send, now);
    EXPECT_EQ(opened.Kind, THost::Opened);
    return opened.Session;
  }
  // Dereferences the seal result, so the guest must already have an open session.
  std::string FromGuest(const std::string& text) { return *guest.Seal(TArPacket::Text, text, now); }
  std::string FromHost(int session, const std::string& text) {
    return host.Seal(session, TArPacket::Text, text, now)->Envelope;
  }

  std::int64_t now = 1000;
  TArKeyPair masterKeys = TArKeyPair::New();
  // The code is derived from the master's public key; a guest holding it accepts only answers made
  // with that key.
  std::string code = GameCodeOf(masterKeys.Public);
  TArHostSessions host{masterKeys};
  TArKeyPair clientKeys = TArKeyPair::New();
  TArGuestSession guest{clientKeys, code};
};

TEST_F(Sessions, TextsGoBothWaysAndTheMasterKnowsTheClientsKey) {
  const int session = Join(guest);
  ASSERT_NE(session, 0);
  // The client's public key reaches the master through the handshake alone.
  EXPECT_EQ(host.ClientKey(session), clientKeys.Public);
  const TArHostEvent in = host.Receive(FromGuest("Zelvar_ZizuRerer=01;"), now);
  EXPECT_EQ(in.Kind, THost::Text);
  EXPECT_EQ(in.Text, "Zelvar_ZizuRerer=01;");
  const TArGuestEvent out = guest.Receive(FromHost(session, "32=1;"), now);
  EXPECT_EQ(out.Kind, TGuest::Text);
  EXPECT_EQ(out.Text, "32=1;");
}

// Each case spoils what reaches the master after one good envelope; the spoiled one is dropped
// for its reason, and the session goes on unless envelopes went missing.
TEST_F(Sessions, ASpoiledEnvelopeToTheMasterIsDroppedForItsReason) {
  struct TCase {
    const char* What;
    std::function<std::string(const std::string& first, const std::string& second)> Spoil;
    TArDrop Drop;
  };
  // Joined at 609 so that it holds a real session of its own, with its own key.
  TArGuestSession stranger{TArKeyPair::New(), code};
  const TCase cases[] = {
      {"replayed", [](const std::string& first, const std::string&) { return first; },
       TArDrop::Replayed},
      {"a byte of the text altered",
       [](const std::string&, std::string second) {
         // One bit past the header: the envelope still parses, but its seal fails.
         second[SealedHeaderBytes + 2] ^= 1;
         return second;
       },
       TArDrop::BadSeal},
      {"its counter altered",
       [](const std::string&, std::string second) {
         // The last header byte lies in the counter, which the seal covers, so this fails as
         // BadSeal and not as a lookup failure.
         second[SealedHeaderBytes - 1] ^= 4;
         return second;
       },
       TArDrop::BadSeal},
      {"its session altered",
       [](const std::string&, std::string second) {
         // A changed session is looked up before any seal is checked, so the drop is
         // UnknownSession.
         second[KindBytes] ^= 1;
         return second;
       },
       TArDrop::UnknownSession},
      {"sealed with another session's key",
       [&](const std::string&, const std::string& second) {
         std::string other = *stranger.Seal(TArPacket::Text, "13=5;", now);
         // The lookup now finds the guest's session, but the seal was made with the stranger's
         // key.
         other.replace(KindBytes, 24, second, KindBytes, 24);  // its session and counter
         return other;
       },
       TArDrop::BadSeal},
      {"cut short",
       [](const std::string&, const std::string& second) {
         return second.substr(0, second.size() - 1);
       },
       TArDrop::BadSeal},
      {"no more than a header",
       [](const std::string&, const std::string& second) {
         // A header with nothing sealed after it counts as Malformed, not as a bad seal.
         return second.substr(0, SealedHeaderBytes);
       },
       TArDrop::Malformed},
      {"too large",
       [](const std::string&, const std::string& second) {
         // Adding MaxEnvelopeBytes exceeds the limit whatever the size of second.
         return second + std::string(MaxEnvelopeBytes, 'x');
       },
       TArDrop::TooLarge},
      {"another version",
       [](const std::string&, std::string second) {
         second[0] = 2;
         return second;
       },
       TArDrop::Malformed},
  };
  Join(stranger);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    now += 1000;  // a player comes back a few times a second at most
    // Joining again under the same key replaces the previous case's session, so each case starts
    // from a fresh counter.
    const int session = Join(guest);
    const std::string first = FromGuest("13=1;");
    const std::string second = FromGuest("13=2;");
    ASSERT_EQ(host.Receive(first, now).Kind, THost::Text);
    const TArHostEvent spoiled = host.Receive(c.Spoil(first, second), now);
    EXPECT_EQ(spoiled.Kind, THost::Dropped);
    EXPECT_EQ(spoiled.Drop, c.Drop);
    // A dropped envelope neither advances the counter nor ends the session, so second is still
    // taken; in the replay case first arrives twice.
    const TArHostEvent next = host.Receive(second, now);
    EXPECT_EQ(next.Kind, THost::Text) << "the session goes on";
    EXPECT_EQ(next.Session, session);
  }
}

TEST_F(Sessions, EnvelopesOutOfOrderEndTheSessionAndTheClientStartsAgain) {
  const int session = Join(guest);
  const std::string first = FromGuest("13=1;");
  const std::string second = FromGuest("13=2;");
  // Arriving before first, second shows a gap; the master closes the session and sends the client
  // an envelope telling it to start again.
  const TArHostEvent early = host.Receive(second, now);
  EXPECT_EQ(early.Kind, THost::Closed) << "the first one went missing";
  EXPECT_EQ(early.Session, session);
  EXPECT_TRUE(early.Text.empty()) << "nothing after a hole reaches the game";
  ASSERT_TRUE(early.Send);
  // The closed session is forgotten, so the late first no longer finds it.
  EXPECT_EQ(host.Receive(first, now).Drop, TArDrop::UnknownSession);
  EXPECT_EQ(guest.Receive(early.Send->Envelope, now).Kind, TGuest::Again);
  EXPECT_NE(Join(guest), session) << "a new session is a new connection";
}

TEST_F(Sessions, AClientDropsWhatTheMasterDidNotSealForItsSession) {
  const int session = Join(guest);
  TArGuestSession other{TArKeyPair::New(), code};
  const int otherSession = Join(other);
  const std::string first = FromHost(session, "32=1;");
  ASSERT_EQ(guest.Receive(first, now).Kind, TGuest::Text);
  const std::string second = FromHost(session, "32=2;");
  std::string altered = second;
  // One bit near the end, inside the sealed text.
  altered[altered.size() - 3] ^= 0x20;
  std::string crossed = FromHost(otherSession, "32=3;");
  crossed.replace(KindBytes, 24, second, KindBytes, 24);  // the session and counter expected
  // first was already taken at 645, so a second delivery is a replay.
  EXPECT_EQ(guest.Receive(first, now).Drop, TArDrop::Replayed);
  EXPECT_EQ(guest.Receive(altered, now).Drop, TArDrop::BadSeal);
  EXPECT_EQ(guest.Receive(crossed, now).Drop, TArDrop::BadSeal) << "one seat cannot read another's";
  // Addressed correctly, but this guest holds no such session.
  EXPECT_EQ(guest.Receive(FromHost(otherSession, "32=4;"), now).Drop, TArDrop::UnknownSession);
}

// Someone on the relay answers the client's hello with its own key, or replays the master's
// welcome: the client hears neither.
TEST_F(Sessions, OnlyTheMasterTheCodeNamesIsHeard) {
  TArHostSessions forger{TArKeyPair::New()};
  const std::string hello = guest.NewHello();
  const TArHostEvent forged = forger.Receive(hello, now);
  ASSERT_TRUE(forged.Send);
  // The forger's answer is made with a key other than the one the code names.
  EXPECT_EQ(guest.Receive(forged.Send->Envelope, now).Drop, TArDrop::WrongHost);

  const TArHostEvent real = host.Receive(hello, now);
  ASSERT_TRUE(real.Send);
  std::string swapped = real.Send->Envelope;  // the master's key with the forger's ephemeral
  swapped.replace(KindBytes + 48, 32, forged.Send->Envelope, KindBytes + 48, 32);
  // With the master's key in place the key check passes, but the seal no longer matches.
  EXPECT_EQ(guest.Receive(swapped, now).Drop, TArDrop::BadSeal);

  // A new hello supersedes the old one, so the answer to the old hello is refused.
  guest.NewHello();
  EXPECT_EQ(guest.Receive(real.Send->Envelope, now).Drop, TArDrop::UnknownSession)
      << "a welcome for an older hello";
  EXPECT_FALSE(guest.IsOpen());
}

TEST_F(Sessions, AReturningKeyReplacesItsOldSession) {
  const int first = Join(guest);
  const std::string stale = FromGuest("13=1;");
  TArGuestSession again{clientKeys, code};
  const TArHostEvent answer = host.Receive(again.NewHello(), now);
  // The same key in a new guest object: to the master this is the same player coming back.
  const TArHostEvent opened = host.Receive(again.Receive(answer.Send->Envelope, now).Send, now);
  EXPECT_EQ(opened.Kind, THost::Opened);
  EXPECT_NE(opened.Session, first);
  // Replaced gives the old session's number; the envelope it sends tells the old guest its session
  // is Closed.
  EXPECT_EQ(opened.Replaced, first);
  ASSERT_TRUE(opened.Send);
  EXPECT_EQ(guest.Receive(opened.Send->Envelope, now).Kind, TGuest::Closed);
  EXPECT_EQ(host.Receive(stale, now).Drop, TArDrop::UnknownSession);
}

TEST_F(Sessions, HeartbeatsKeepASessionAndSilenceEndsIt) {
  const int session = Join(guest);
  const int heartbeat = 100;
  const int silence = 300;
  now += heartbeat;
  // After one heartbeat interval without traffic, the master sends one heartbeat for the single
  // session.
  TArHostTick tick = host.Tick(now, heartbeat, silence);
  ASSERT_EQ(tick.Send.size(), 1u);
  EXPECT_TRUE(tick.Silent.empty());
  EXPECT_EQ(guest.Receive(tick.Send[0].Envelope, now).Kind, TGuest::Alive);
  // One past the silence limit; the guest sent nothing back, so its session is reported silent.
  now += silence + 1;
  tick = host.Tick(now, heartbeat, silence);
  EXPECT_EQ(tick.Silent, std::vector<int>{session});
  ASSERT_EQ(tick.Send.size(), 1u);
  EXPECT_EQ(guest.Receive(tick.Send[0].Envelope, now).Kind, TGuest::Again)
      << "told to start again, in case it only went deaf";
}

TEST_F(Sessions, AFloodIsCutOffBeforeTheGameSeesIt) {
  TArHostLimits limits;
  // A fresh table with default limits, so the hellos at 713 meet an unspent budget.
  TArHostSessions small{masterKeys, limits};
  int answered = 0;
  for (int n = 0; n < 100; ++n) {
    TArGuestSession someone{TArKeyPair::New(), code};
    answered += small.Receive(someone.NewHello(), now).Kind == THost::Answer;
  }
  // The clock stands still, so no budget refills and exactly HelloBurst hellos are answered.
  EXPECT_EQ(answered, static_cast<int>(limits.HelloBurst)) << "hellos beyond the budget";
  EXPECT_LE(small.Sessions(), limits.MaxSessions);

  // A player who had a session comes back through the flood of hellos.
  const int first = Join(guest);
  ASSERT_NE(first, 0);
  for (int n = 0; n < 100; ++n)
    host.Receive(TArGuestSession(TArKeyPair::New(), code).NewHello(), now);
  EXPECT_EQ(host.Receive(TArGuestSession(TArKeyPair::New(), code).NewHello(), now).Drop,
            TArDrop::Flood);
  const int session = Join(guest);
  EXPECT_NE(session, first);

  int texts = 0;
  int flood = 0;
  int backlog = 0;
  // All 1000 texts arrive at the same instant: the first EnvelopeBurst pass the rate limit, and of
  // those only MaxBacklog reach the game as Text, the rest being dropped as Backlog; every one
  // beyond the burst is dropped as Flood.
  for (int n = 0; n < 1000; ++n) {
    const TArHostEvent event = host.Receive(FromGuest("x"), now);
    texts += event.Kind == THost::Text;
    flood += event.Drop == TArDrop::Flood;
    backlog += event.Drop == TArDrop::Backlog;
  }
  EXPECT_EQ(texts, static_cast<int>(limits.MaxBacklog)) << "the game handled none of them";
  EXPECT_EQ(texts + backlog, static_cast<int>(limits.EnvelopeBurst));
  EXPECT_EQ(flood, 1000 - static_cast<int>(limits.EnvelopeBurst));
  // One Handled per delivered text frees the backlog; a second later the envelope budget has
  // refilled too.
  for (int n = 0; n < texts; ++n) host.Handled(session);
  now += 1000;
  EXPECT_EQ(host.Receive(FromGuest("13=1;"), now).Kind, THost::Text) << "a second later";
}

}  // namespace
}  // namespace zelvar
