// Writes the seed corpora of the fuzz targets into a folder (fuzz/corpus holds what it wrote):
// saved games and state texts from simulated matches, and a few scripts and messages.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/uAcgPairs.h"
#include "core/uAcgSockets.h"
#include "protocol/uAcgMasterRole.h"
#include "sim/uSimRunner.h"

namespace {

using namespace zelvar;
namespace fs = std::filesystem;

// Indexed by variant number 0 to 4, the same number Sample casts to the simulated game, so each
// file is named after its match.
const char* const VariantNames[] = {"trex", "trex-company", "tarneeb41", "tarneeb41-company",
                                    "tarneeb63"};

// Writes in binary so the scripts' NULs and control bytes land unchanged.
void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Message(std::string_view text) {
  return std::string(text) + std::string(MessageDelimiter);
}

// What a master at the sampled refreshes of one match shows: its saved game, and the messages a
// client at West would have been sent.
struct TSample {
  std::string Save;
  std::string Stream;
};

// Seeding with the variant makes each variant's match, and so its samples, the same on every run.
// The handler calls the one already set and counts events. It keeps a sample at each listed count
// unless the manager is idle or its draw level is none, so fewer samples than counts may come
// back.
std::vector<TSample> Sample(int variant, const std::vector<int>& refreshes) {
  SetRandomState(static_cast<std::uint32_t>(variant));
  std::ostringstream trace;
  sim::TSimOptions options;
  options.Game = static_cast<sim::TSimGame>(variant);
  sim::TSimRunner table(options, trace);
  TAcgManager& m = table.Manager();
  std::vector<TSample> samples;
  int count = 0;
  const auto check = m.OnPostionMatrixEvent;
  m.OnPostionMatrixEvent = [&](bool refresh) {
    check(refresh);
    ++count;
    if (std::find(refreshes.begin(), refreshes.end(), count) == refreshes.end()) return;
    if (m.LevelDraw == ldNone || m.IsIdle()) return;
    samples.push_back({m.BuildSaveText(), Message(MakePair(keys::Greeting, keys::Yes)) +
                                              Message(m.BuildHistoryText()) +
                                              Message(MakePair(keys::SeatGranted, "3")) +
                                              Message(TAcgMasterRole(m).BuildSeatText(scWest))});
  };
  table.PlayMatch();
  return samples;
}

// Bytes in the order the master target reads them. First its variant byte, then its player-count
// byte, which is taken mod 3 plus one. Each move then adds op 6 (play the waited seat), player 0
// and a choice byte; move 3 gives choice 21.
std::string Script(int variant, int players, int moves) {
  std::string script{static_cast<char>(variant), static_cast<char>(players)};
  for (int move = 0; move < moves; ++move) script += {6, 0, static_cast<char>(move * 7)};
  return script;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds <corpus folder>\n";
    return 2;
  }
  const fs::path corpus = argv[1];
  for (int variant = 0; variant < 5; ++variant) {
    const std::string name = VariantNames[variant];
    const auto samples = Sample(variant, {40, 333});
    for (std::size_t n = 0; n < samples.size(); ++n) {
      const std::string suffix = name + "-" + std::to_string(n + 1);
      Write(corpus / "load" / (suffix + ".txt"), samples[n].Save);
      Write(corpus / "client" / suffix, std::string(1, '\1') + samples[n].Stream);
    }
    Write(corpus / "master" / name, Script(variant, 1 + variant % 3, 24));
    if (variant == 0 && !samples.empty()) {
      // The first two bytes seed the slicer: 7 and 0 give seed 7.
      Write(corpus / "receive_buffer" / "state", std::string("\7\0", 2) + samples[0].Stream);
      Write(corpus / "pairs" / "save", samples[0].Save.substr(0, 3000));
    }
  }
  const std::string clear(ClearMarker);
  // The bytes 0x35 and 0x12 give seed 0x1235. A clear marker falls mid-stream, and the stream ends
  // with at most six characters of a delimiter, leaving an unfinished message pending.
  Write(corpus / "receive_buffer" / "markers", "\x35\x12" + Message("40=01;") + "43=Kar" + clear +
                                                   Message("56=01;") + "37=1;" +
                                                   std::string(MessageDelimiter).substr(0, 6));
  Write(corpus / "client" / "questions", "\2" + Message("Zelvar_ZizuRerer=01;") +
                                             Message("37=4;32=2;33=4;68=-1;") + Message("40=01;") +
                                             clear + Message("43=Fadi;") + Message("56=01;"));
  // Variant byte 3 and player byte 2 start a three-player master. Each triple after that is op,
  // player, then a length or step count; for example, 3, 0, 64 runs 64 steps.
  Write(corpus / "master" / "messages",
        std::string("\3\2", 2) + std::string("\0\0\x1a", 3) + "38=5;39=7;40=3;41=01;38=-1;" +
            std::string("\3\0\x40", 3) + std::string("\1\1\x0c", 3) + "03=52846551;");
  Write(corpus / "pairs" / "messages", "Zelvar_ZizuRerer=01;03=52846553;37=3;38=-1;=;x;40=2^^3;");
  return 0;
}
