// The six sounds, synthesized: soft bell tones for the match, brushed noise for the cards.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "uAssets.h"

namespace zelvar::assets {

namespace {

// Every time in seconds becomes a sample index by multiplying by this rate and truncating, e.g. a
// start of 0.09 s lands on sample 1984 (0.09 × 22050 = 1984.5).
constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;
// WriteWave scales each file so that its loudest sample reaches this fraction of full scale,
// however many notes were summed into it.
constexpr double peak = 0.6;  // of full scale: pleasant, never harsh

using Samples = std::vector<double>;

// Sets the sound's minimum length only. The Add functions grow the buffer when a sound runs past
// its end, e.g. Silence(0.9) gives 19845 zeroed samples.
Samples Silence(double seconds) { return Samples(std::size_t(seconds * rate), 0.0); }

// A bell-like note: a quick attack and a long fade, with a touch of its octave.
void AddNote(Samples& out, double at, double frequency, double seconds, double level) {
  const auto start = std::size_t(at * rate);
  const auto length = std::size_t(seconds * rate);
  // Growing keeps the samples already summed and zero-fills the rest, so the loop below never
  // indexes past the end.
  if (out.size() < start + length) out.resize(start + length, 0.0);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = double(i) / rate;
    // The attack ramps linearly over 6 ms (about 132 samples). Whatever the note's length, the
    // fade falls to exp(-4.5), about 1.1%, by its last sample.
    const double attack = std::min(1.0, t / 0.006);
    const double fade = std::exp(-4.5 * t / seconds);
    // The second term is the octave, at twice the frequency and a quarter of the amplitude. Notes
    // are added, not written, so overlapping notes sum into chords.
    const double tone = std::sin(2 * pi * frequency * t) + 0.25 * std::sin(4 * pi * frequency * t);
    out[start + i] += level * attack * fade * tone;
  }
}

// Brushed noise: a card sliding over the cloth. Brightness sets how much hiss gets through.
void AddBrush(Samples& out, double at, double seconds, double level, double brightness,
              std::uint32_t seed) {
  const auto start = std::size_t(at * rate);
  const auto length = std::size_t(seconds * rate);
  if (out.size() < start + length) out.resize(start + length, 0.0);
  // A fixed seed makes each burst identical on every run. Callers pass different seeds so that no
  // two bursts share their noise.
  std::uint32_t state = seed;
  double low = 0;
  double lower = 0;
  for (std::size_t i = 0; i < length; ++i) {
    state = state * 1664525u + 1013904223u;
    const double noise = double(state >> 8) / double(1u << 24) * 2 - 1;
    // low is a one-pole low-pass whose coefficient is brightness, so a larger value lets more hiss
    // through. lower follows low more slowly, and low minus lower keeps only the band between the
    // two.
    low += brightness * (noise - low);
    lower += 0.08 * (low - lower);
    const double t = double(i) / length;
    // t runs from 0 to just under 1 across the burst. The power 0.6 moves the sine's peak early,
    // to t ≈ 0.315, where t^0.6 = 0.5.
    const double envelope = std::sin(pi * std::pow(t, 0.6));  // swells and dies away
    out[start + i] += level * envelope * (low - lower);
  }
}

// A soft knock: a low thump under a short tick.
void AddKnock(Samples& out, double at, double level) {
  const auto start = std::size_t(at * rate);
  // The knock always lasts 0.09 s, which is 1984 samples.
  const auto length = std::size_t(0.09 * rate);
  if (out.size() < start + length) out.resize(start + length, 0.0);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = double(i) / rate;
    // A 150 Hz thump with an 18 ms decay under a 1900 Hz tick with a 3 ms decay. The tick is mixed
    // in at 0.35.
    const double thump = std::sin(2 * pi * 150 * t) * std::exp(-t / 0.018);
    const double tick = std::sin(2 * pi * 1900 * t) * std::exp(-t / 0.003);
    out[start + i] += level * (thump + 0.35 * tick);
  }
}

bool WriteWave(const QString& fileName, Samples samples) {
  double loudest = 0;
  for (const double s : samples) loudest = std::max(loudest, std::abs(s));
  // An all-zero buffer gets a gain of 0 instead of a division by zero.
  const double gain = loudest > 0 ? peak / loudest : 0;
  // A few milliseconds of fade at the end, so the last sample lands on silence.
  const std::size_t tail = std::min<std::size_t>(samples.size(), rate / 200);
  for (std::size_t i = 0; i < tail; ++i) samples[samples.size() - 1 - i] *= double(i) / tail;

  QByteArray data;
  // WAV fields are little-endian, so each value is written low byte first.
  const auto put16 = [&data](std::uint16_t v) { data.append(char(v & 0xFF)).append(char(v >> 8)); };
  const auto put32 = [&](std::uint32_t v) {
    put16(std::uint16_t(v & 0xFFFF));
    put16(std::uint16_t(v >> 16));
  };
  // Two bytes per 16-bit mono sample. The RIFF size counts everything after its own first 8 bytes:
  // a 36-byte header plus the data.
  const auto bytes = std::uint32_t(samples.size() * 2);
  data.append("RIFF");
  put32(36 + bytes);
  data.append("WAVEfmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(rate);
  // The byte rate is 44100 bytes per second; a block is one 2-byte sample of 16 bits.
  put32(rate * 2);
  put16(2);
  put16(16);
  data.append("data");
  put32(bytes);
  for (const double s : samples) {
    // Clamped to [-1, 1] and scaled to ±32767. Casting through int16 keeps the two's-complement
    // bit pattern of negative samples.
    put16(std::uint16_t(std::int16_t(std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767))));
  }
  QFile file(fileName);
  // Succeeds only if the whole buffer was written.
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Notes of the major scale around the fifth octave.
constexpr double C4 = 261.63, G4 = 392.00, C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.50;

}  // namespace

bool SynthesizeSounds(const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  const QDir out(folder);

  Samples start = Silence(0.9);
  const double rising[] = {C5, E5, G5, C6};
  // Each note starts 0.09 s after the last, so the fourth starts at 0.27 s and ends at 0.82 s,
  // inside the 0.9 s buffer.
  for (int i = 0; i < 4; ++i) AddNote(start, 0.09 * i, rising[i], 0.55, 1.0);

  Samples winner = Silence(1.6);
  const double fanfare[] = {G4, C5, E5, G5};
  for (int i = 0; i < 4; ++i) AddNote(winner, 0.12 * i, fanfare[i], 0.35, 0.9);
  // The chord starts at 0.5 s and lasts 1.1 s, ending at exactly 1.6 s, the buffer's length.
  for (const double note : {C5, E5, G5, C6}) AddNote(winner, 0.5, note, 1.1, 0.6);

  Samples finish = Silence(0.9);
  const double falling[] = {E5, C5, G4, C4};
  for (int i = 0; i < 4; ++i) AddNote(finish, 0.11 * i, falling[i], 0.5, 1.0);

  Samples place = Silence(0.12);
  AddKnock(place, 0.0, 1.0);
  AddBrush(place, 0.0, 0.05, 0.4, 0.5, 7u);

  Samples deal = Silence(0.16);
  AddBrush(deal, 0.0, 0.15, 1.0, 0.35, 11u);

  Samples pickUp = Silence(0.24);
  AddBrush(pickUp, 0.0, 0.09, 0.8, 0.3, 13u);
  AddBrush(pickUp, 0.11, 0.11, 1.0, 0.4, 17u);

  // && stops at the first failed write, so the files after it are not written.
  return WriteWave(out.filePath(QStringLiteral("Start.wav")), start) &&
         WriteWave(out.filePath(QStringLiteral("Winner.wav")), winner) &&
         WriteWave(out.filePath(QStringLiteral("Finish.wav")), finish) &&
         WriteWave(out.filePath(QStringLiteral("CardPlace.wav")), place) &&
         WriteWave(out.filePath(QStringLiteral("CardDeal.wav")), deal) &&
         WriteWave(out.filePath(QStringLiteral("CardPickUp.wav")), pickUp);
}

}  // namespace zelvar::assets
