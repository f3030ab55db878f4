// The two sockets of network play as the game sees them. The shell's sockets run on the event
// loop and report through these callbacks. Texts are UTF-8 here; the sockets carry them in the
// Windows-1256 code page on the wire, so that every peer reads Arabic names alike.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zelvar {

// Ends every message from the master.
inline constexpr std::string_view MessageDelimiter = "!@#$%^&*^$@%&^";
// Sent alone by the master: the client drops whatever it has not handled yet.
inline constexpr std::string_view ClearMarker = "@$^#%^*$^@%&!&";
// A peer that sends this much without ending a message is not playing: it is disconnected.
inline constexpr std::size_t MaxPendingText = 1u << 20;

// One open connection of the server, for as long as it stays open.
using TAcgConnection = std::int32_t;

enum class TAcgSocketError : std::uint8_t { TimedOut, Refused, HostNotFound, Other };

class TAcgServerSocket {
 public:
  virtual ~TAcgServerSocket() = default;

  std::function<void(TAcgConnection)> OnClientConnect;
  std::function<void(TAcgConnection)> OnClientDisconnect;
  // Everything one read notification delivered from that connection.
  std::function<void(TAcgConnection, std::string_view text)> OnClientRead;
  // The time set by SetDeadline passed for that connection.
  std::function<void(TAcgConnection)> OnDeadline;

  // Listens on every address of the machine; false when the port cannot be opened.
  virtual bool Open(int port) = 0;
  // Stops listening and closes every connection, without raising OnClientDisconnect.
  virtual void Close() = 0;
  virtual bool Active() const = 0;
  virtual void SendText(TAcgConnection connection, std::string_view text) = 0;
  // Closes one connection; OnClientDisconnect follows.
  virtual void Disconnect(TAcgConnection connection) = 0;
  // This machine's address as the other players type it.
  virtual std::string LocalAddress() const = 0;
  // OnDeadline is raised for the connection once that many milliseconds pass, unless the
  // deadline is set again first; 0 or less clears it. A socket without timers never raises it.
  virtual void SetDeadline(TAcgConnection, int /*milliseconds*/) {}
  // The table's notice for players looking for a game on the network, sent again and again
  // until it changes; an empty one stops it. A socket without discovery ignores it.
  virtual void Announce(std::string_view /*notice*/) {}
  // The machine's name as the network knows it.
  virtual std::string HostName() const { return {}; }
  // The client's long-term public key (hex) on the Internet relay; empty on the LAN.
  virtual std::string PeerKey(TAcgConnection) const { return {}; }
};

class TAcgClientSocket {
 public:
  virtual ~TAcgClientSocket() = default;

  std::function<void()> OnConnect;
  std::function<void()> OnDisconnect;
  std::function<void(TAcgSocketError)> OnError;
  // One whole message of the master, its delimiter removed.
  std::function<void(std::string_view text)> OnReadString;
  // The master's clear marker arrived.
  std::function<void()> OnClearString;
  // The time set by SetDeadline passed.
  std::function<void()> OnDeadline;

  // Starts connecting and returns at once: OnConnect or OnError tells how it went.
  virtual void Open(const std::string& address, int port) = 0;
  // Closes the connection, without raising OnDisconnect.
  virtual void Close() = 0;
  virtual bool Active() const = 0;
  virtual void SendText(std::string_view text) = 0;
  // As the server's: OnDeadline once that many milliseconds pass; 0 or less clears it.
  virtual void SetDeadline(int /*milliseconds*/) {}
};

}  // namespace zelvar
