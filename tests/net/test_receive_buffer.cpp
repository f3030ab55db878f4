/*
 * Tests TAcgReceiveBuffer, which collects text read from a connection and cuts it at
 * MessageDelimiter into messages raised through OnMessage. On ClearMarker it drops what came
 * before the marker and raises OnClear. Append returns false once unterminated text grows past
 * MaxPendingText. The tests pin the order of events across split reads, and when a handler
 * appends, resets or destroys the buffer during dispatch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/uAcgSockets.h"
#include "protocol/uAcgReceiveBuffer.h"

namespace zelvar {
namespace {

const std::string Delimiter(MessageDelimiter);
const std::string Clear(ClearMarker);

// Ends text with the delimiter, so it reads as one whole message.
std::string Message(const std::string& text) { return text + Delimiter; }

// A buffer that writes down what it raises, in order: "clear" or the message's text.
struct TRecordedBuffer {
  // The buffer's handlers capture this, so a TRecordedBuffer must not be copied or moved.
  TAcgReceiveBuffer Buffer;
  std::vector<std::string> Events;

  TRecordedBuffer() {
    Buffer.OnClear = [this] { Events.push_back("clear"); };
    Buffer.OnMessage = [this](std::string_view text) { Events.emplace_back(text); };
  }
};

struct StreamCase {
  const char* Name;
  std::vector<std::string> Reads;
  std::vector<std::string> Events;
  std::string Pending;
};

// Pending is whatever follows the last complete message. Within one Append a marker voids every
// message before it, so in the last case two markers give a single clear and only "c". A marker
// cut across reads cannot void the "a" raised before it arrived.
TEST(ReceiveBuffer, CutsTheMastersStreamIntoMessages) {
  const StreamCase cases[] = {
      {"two messages in one read", {Message("a;1") + Message("b;2")}, {"a;1", "b;2"}, ""},
      {"a message over two reads", {"hel", "lo" + Delimiter}, {"hello"}, ""},
      {"the delimiter cut in two",
       {"hello" + Delimiter.substr(0, 5), Delimiter.substr(5) + "wor"},
       {"hello"},
       "wor"},
      {"an empty message", {Message("")}, {""}, ""},
      {"the marker and the next state in one read",
       {Message("stale") + Clear + Message("fresh")},
       {"clear", "fresh"},
       ""},
      {"the marker drops a half-read message",
       {"half a mess", "age" + Clear + "new"},
       {"clear"},
       "new"},
      {"the marker cut in two",
       {Message("a") + Clear.substr(0, 6), Clear.substr(6) + Message("b")},
       {"a", "clear", "b"},
       ""},
      {"only the last marker counts",
       {Message("a") + Clear + Message("b") + Clear + Message("c")},
       {"clear", "c"},
       ""},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRecordedBuffer recorded;
    for (const std::string& read : c.Reads) EXPECT_TRUE(recorded.Buffer.Append(read));
    EXPECT_EQ(recorded.Events, c.Events);
    EXPECT_EQ(recorded.Buffer.Pending(), c.Pending);
  }
}

// One byte per read, each marker is complete before the next message arrives, so each raises its
// own clear. "stale" never got its delimiter and is dropped.
TEST(ReceiveBuffer, AStreamReadOneByteAtATimeGivesTheSameMessages) {
  const std::string stream =
      Message("a") + "stale" + Clear + Message("b") + Message("c") + Clear + Message("d") + "e";
  TRecordedBuffer recorded;
  for (const char byte : stream) recorded.Buffer.Append(std::string(1, byte));
  const std::vector<std::string> expected = {"a", "clear", "b", "c", "clear", "d"};
  EXPECT_EQ(recorded.Events, expected);
  EXPECT_EQ(recorded.Buffer.Pending(), "e");
}

// Text appended from inside a handler is accepted, but it is raised only after the messages
// already queued.
TEST(ReceiveBuffer, MessagesAppendedByAHandlerFollowInOrder) {
  TRecordedBuffer recorded;
  bool innerAnswer = false;
  std::size_t eventsAfterInner = 0;
  recorded.Buffer.OnMessage = [&](std::string_view text) {
    recorded.Events.emplace_back(text);
    if (text != "first") return;
    innerAnswer = recorded.Buffer.Append(Message("third"));
    eventsAfterInner = recorded.Events.size();
  };
  EXPECT_TRUE(recorded.Buffer.Append(Message("first") + Message("second")));
  EXPECT_TRUE(innerAnswer);
  EXPECT_EQ(eventsAfterInner, 1u);
  const std::vector<std::string> expected = {"first", "second", "third"};
  EXPECT_EQ(recorded.Events, expected);
}

// A marker appended from a handler voids "stale", which was buffered but not yet raised.
TEST(ReceiveBuffer, AMarkerReadByAHandlerVoidsTheMessagesBeforeIt) {
  TRecordedBuffer recorded;
  recorded.Buffer.OnMessage = [&](std::string_view text) {
    recorded.Events.emplace_back(text);
    if (text == "first") recorded.Buffer.Append(Clear + Message("fresh"));
  };
  recorded.Buffer.Append(Message("first") + Message("stale"));
  const std::vector<std::string> expected = {"first", "clear", "fresh"};
  EXPECT_EQ(recorded.Events, expected);
}

// Reset inside a handler stops the rest of the dispatch and empties Pending.
TEST(ReceiveBuffer, AHandlerMayResetOrDestroyTheBuffer) {
  {
    TRecordedBuffer recorded;
    recorded.Buffer.OnMessage = [&](std::string_view text) {
      recorded.Events.emplace_back(text);
      recorded.Buffer.Reset();
    };
    recorded.Buffer.Append(Message("first") + Message("second") + "part");
    EXPECT_EQ(recorded.Events, std::vector<std::string>{"first"});
    EXPECT_EQ(recorded.Buffer.Pending(), "");
  }
  std::vector<std::string> events;
  auto buffer = std::make_unique<TAcgReceiveBuffer>();
  buffer->OnMessage = [&](std::string_view text) {
    events.emplace_back(text);
    // Destroying the buffer from its own handler must be survivable, and the outer Append still
    // returns true.
    buffer.reset();
  };
  EXPECT_TRUE(buffer->Append(Message("bye") + Message("after")));
  EXPECT_EQ(events, std::vector<std::string>{"bye"});
  EXPECT_EQ(buffer, nullptr);
}

// Only unterminated text counts toward the bound, summed across reads. MaxPendingText bytes are
// accepted and one more is refused, while a terminated message may be longer.
TEST(ReceiveBuffer, RefusesMoreThanTheBoundWithoutAnEnd) {
  struct BoundCase {
    const char* Name;
    std::vector<std::string> Reads;
    bool LastAnswer;
  };
  const std::string bound(MaxPendingText, 'x');
  const BoundCase cases[] = {
      {"exactly the bound", {bound}, true},
      {"one byte more", {bound + "x"}, false},
      {"one byte more over two reads", {bound.substr(1), "xx"}, false},
      {"a long message that ends", {Message(bound + "x")}, true},
      {"after a message, a tail within the bound", {Message("a") + bound}, true},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TAcgReceiveBuffer buffer;
    bool answer = true;
    for (const std::string& read : c.Reads) answer = buffer.Append(read);
    EXPECT_EQ(answer, c.LastAnswer);
  }
}

}  // namespace
}  // namespace zelvar
