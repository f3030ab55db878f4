// A client's table fed whatever a master might send, through the client's receive buffer and
// message handler, with the client's person acting on what the table shows after each message.
// The table must keep every value in range, whatever arrives.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/uFuzzTable.h"
#include "protocol/uAcgReceiveBuffer.h"

namespace zelvar::fuzz {
namespace {

constexpr TAcgSeat JoinSeats[] = {scEast, scWest, scNorth};

// What the person would do now: cut, or play the first card the table allows.
void Act(TAcgManager& m) {
  TAcgClientRole* client = ClientOf(m);
  if (client == nullptr || !client->HasSeat()) return;
  if (m.LevelDraw == ldCut) {
    client->SendCut(1);
    return;
  }
  const std::vector<int> plays = LegalPlays(m, client->AssignedSeat());
  if (!plays.empty()) client->RequestPlayCard(plays.front());
  client->BuildClientText();
  m.KingdomChoice();
}

}  // namespace
}  // namespace zelvar::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvar;
  fuzz::TFuzzInput input(data, size);
  fuzz::TFuzzTable table;
  TAcgManager& m = table.Manager;
  m.Network.JoinSeat = fuzz::JoinSeats[input.Byte() % 3];
  m.SetStateConnection(scNetwork);
  m.SetTypeConnection(tcClient);
  fuzz::TFuzzClient* socket = table.Host.Client;
  if (socket == nullptr || !socket->OnConnect) fuzz::Breach("the client opened no connection");
  socket->OnConnect();
  TAcgReceiveBuffer buffer;
  buffer.OnClear = [socket] { socket->OnClearString(); };
  buffer.OnMessage = [socket, &m](std::string_view text) {
    socket->OnReadString(text);
    fuzz::CheckInvariants(m, true);
    fuzz::Act(m);
    fuzz::CheckInvariants(m, true);
  };
  buffer.Append(input.Rest());
  fuzz::CheckInvariants(m, true);
  return 0;
}
