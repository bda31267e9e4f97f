// cafe-synth: renders the café's sound effects and its background music loop
// at 22050 Hz mono and encodes them as MP3 (LAME), the one compressed format
// that SDL_mixer and every phone browser decode. Each file carries a LAME tag
// with the encoder's delay and padding, so gapless decoders (mpg123, the
// browsers) give back exactly the rendered samples and the music loops
// without a gap. `--wav` writes 16-bit PCM WAV files instead, for listening
// to or measuring the raw render.
//
// Every sound is built from sine oscillators, filtered noise and ringing
// resonators. Noise comes from a fixed-seed generator (one seed per file,
// derived from its name), so every run writes the same bytes and changing one
// sound leaves the others untouched.
//
// Usage: cafe-synth [--wav] OUTPUT_DIR

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <lame/lame.h>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// Partials above this are dropped so nothing folds back below the Nyquist limit.
constexpr double kTopFreq = kRate * 0.43;

using Buffer = std::vector<double>;
using Curve = std::function<double(double)>;

std::size_t samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }
double seconds_of(std::size_t n) { return static_cast<double>(n) / kRate; }
double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }
double midi_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
double smoothstep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3.0 - 2.0 * x);
}

// SplitMix64: small, fast and exactly defined, so the noise is identical on
// every platform.
class Rng {
public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  // Uniform white noise in [-1, 1).
  double noise() { return range(-1.0, 1.0); }

private:
  std::uint64_t state_;
};

// FNV-1a, used to give each file its own noise seed.
std::uint64_t seed_of(std::string_view name) {
  std::uint64_t h = 0xCBF29CE484222325ULL;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ULL;
  }
  return h;
}

// Second-order filter (RBJ cookbook forms); can be retuned every sample for sweeps.
class Biquad {
public:
  enum class Kind { LowPass, HighPass, BandPass };

  Biquad(Kind kind, double freq, double q) : kind_(kind) { tune(freq, q); }

  void tune(double freq, double q) {
    freq = std::clamp(freq, 10.0, kRate * 0.45);
    const double w = kTwoPi * freq / kRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (kind_) {
    case Kind::LowPass:
      b0 = (1.0 - cw) / 2.0;
      b1 = 1.0 - cw;
      b2 = b0;
      break;
    case Kind::HighPass:
      b0 = (1.0 + cw) / 2.0;
      b1 = -(1.0 + cw);
      b2 = b0;
      break;
    case Kind::BandPass: // 0 dB at the centre
      b0 = alpha;
      b1 = 0.0;
      b2 = -alpha;
      break;
    }
    const double a0 = 1.0 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cw / a0;
    a2_ = (1.0 - alpha) / a0;
  }

  double operator()(double x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

private:
  Kind kind_;
  double b0_ = 0.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double z1_ = 0.0, z2_ = 0.0;
};

// A single ringing mode: a two-pole resonator whose impulse response is a
// sine of unit amplitude falling by 1/e every `decay` seconds.
class Resonator {
public:
  Resonator(double freq, double decay) {
    const double w = kTwoPi * std::min(freq, kTopFreq) / kRate;
    const double r = std::exp(-1.0 / (decay * kRate));
    c1_ = 2.0 * r * std::cos(w);
    c2_ = -r * r;
    gain_ = std::sin(w);
  }
  double operator()(double x) {
    const double y = gain_ * x + c1_ * y1_ + c2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

private:
  double c1_ = 0.0, c2_ = 0.0, gain_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

struct Mode {
  double freq;  // Hz
  double decay; // seconds to fall by 1/e
  double amp;
};

void mix(Buffer& b, std::size_t i, double v) {
  if (i < b.size()) b[i] += v;
}

// Linear attack, then exponential decay; zero before t = 0.
double strike(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// A smooth rise and fall over [0, 1]: sin^p of half a period.
double hump(double u, double p = 1.0) {
  if (u <= 0.0 || u >= 1.0) return 0.0;
  return std::pow(std::sin(kPi * u), p);
}

// An oscillator with a pitch curve and an amplitude curve (both functions of
// the time since `start`), summing the given harmonic amplitudes.
void add_tone(Buffer& b, double start, double dur, const Curve& freq, const Curve& env,
              std::initializer_list<double> harmonics = {1.0}) {
  const std::size_t s0 = samples(start);
  const std::size_t n = samples(dur);
  double phase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = seconds_of(i);
    const double f = freq(t);
    double v = 0.0;
    int k = 1;
    for (double h : harmonics) {
      if (f * k < kTopFreq) v += h * std::sin(kTwoPi * k * phase);
      ++k;
    }
    mix(b, s0 + i, env(t) * v);
    phase += f / kRate;
    phase -= std::floor(phase);
  }
}

// A sine whose pitch slides from f0 towards f1 (time constant `glide`), struck
// with a fast attack and exponential decay: thuds, plops and pops.
void add_glide(Buffer& b, double start, double f0, double f1, double glide, double decay, double gain,
               std::initializer_list<double> harmonics = {1.0}) {
  add_tone(
      b, start, decay * 8.0, [=](double t) { return f1 + (f0 - f1) * std::exp(-t / glide); },
      [=](double t) { return gain * strike(t, 0.0015, decay); }, harmonics);
}

// Sums decaying sine partials that all start at `start` (bells, chimes, metal).
void add_partials(Buffer& b, double start, const std::vector<Mode>& modes, double gain,
                  double attack = 0.001) {
  const std::size_t s0 = samples(start);
  for (const Mode& m : modes) {
    if (m.freq >= kTopFreq) continue;
    const std::size_t n = samples(attack + m.decay * 8.0);
    for (std::size_t i = 0; i < n; ++i) {
      const double t = seconds_of(i);
      mix(b, s0 + i, gain * m.amp * strike(t, attack, m.decay) * std::sin(kTwoPi * m.freq * t));
    }
  }
}

// Filtered noise with an amplitude curve. With `centre`, the filter is retuned
// every sample to follow it (sweeps and wobbles).
void add_noise(Buffer& b, Rng& rng, double start, double dur, Biquad filter, const Curve& env,
               const Curve& centre = nullptr, double q = 1.0) {
  const std::size_t s0 = samples(start);
  const std::size_t n = samples(dur);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = seconds_of(i);
    if (centre) filter.tune(centre(t), q);
    mix(b, s0 + i, env(t) * filter(rng.noise()));
  }
}

// A knock or clink: a few milliseconds of noise ringing a bank of modes.
void add_knock(Buffer& b, Rng& rng, double start, const std::vector<Mode>& modes, double gain,
               double excite = 0.002) {
  std::vector<Resonator> bank;
  double longest = 0.0;
  for (const Mode& m : modes) {
    bank.emplace_back(m.freq, m.decay);
    longest = std::max(longest, m.decay);
  }
  const std::size_t s0 = samples(start);
  const std::size_t burst = std::max<std::size_t>(1, samples(excite));
  const std::size_t n = burst + samples(longest * 8.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double x = i < burst ? rng.noise() * (1.0 - static_cast<double>(i) / burst) : 0.0;
    double y = 0.0;
    for (std::size_t k = 0; k < bank.size(); ++k) y += modes[k].amp * bank[k](x);
    mix(b, s0 + i, gain * y);
  }
}

// Wood creaking: stick-slip friction as a train of impulses at a wandering
// rate, each one ringing the resonant body. The level rises and falls over `dur`.
void add_creak(Buffer& b, Rng& rng, double start, double dur, double rate0, double rate1,
               const std::vector<Mode>& body, double gain) {
  std::vector<Resonator> bank;
  double longest = 0.0;
  for (const Mode& m : body) {
    bank.emplace_back(m.freq, m.decay);
    longest = std::max(longest, m.decay);
  }
  const std::size_t s0 = samples(start);
  const std::size_t n = samples(dur);
  const std::size_t total = n + samples(longest * 8.0);
  double phase = 0.0;
  double drift = 0.0;
  for (std::size_t i = 0; i < total; ++i) {
    double x = 0.0;
    if (i < n) {
      const double t = seconds_of(i);
      const double u = t / dur;
      drift += 0.002 * (rng.noise() - drift); // slow random wander of the rate
      const double rate =
          (rate0 + (rate1 - rate0) * u) * (1.0 + 0.18 * std::sin(kTwoPi * 2.3 * t) + 2.5 * drift);
      phase += std::max(rate, 5.0) / kRate;
      if (phase >= 1.0) {
        phase -= 1.0;
        x = hump(u, 0.6) * rng.range(0.6, 1.0);
      }
    }
    double y = 0.0;
    for (std::size_t k = 0; k < bank.size(); ++k) y += body[k].amp * bank[k](x);
    mix(b, s0 + i, gain * y);
  }
}

void lowpass(Buffer& b, double freq, double q = 0.707) {
  Biquad f(Biquad::Kind::LowPass, freq, q);
  for (double& v : b) v = f(v);
}

void highpass(Buffer& b, double freq, double q = 0.707) {
  Biquad f(Biquad::Kind::HighPass, freq, q);
  for (double& v : b) v = f(v);
}

// Linear fades at both ends so no file starts or stops on a step.
void fade_ends(Buffer& b, double in, double out) {
  const std::size_t ni = std::min(b.size(), samples(in));
  const std::size_t no = std::min(b.size(), samples(out));
  for (std::size_t i = 0; i < ni; ++i) b[i] *= static_cast<double>(i) / ni;
  for (std::size_t i = 0; i < no; ++i) b[b.size() - 1 - i] *= static_cast<double>(i) / no;
}

double peak_of(const Buffer& b) {
  double p = 0.0;
  for (double v : b) p = std::max(p, std::abs(v));
  return p;
}

double rms_of(const Buffer& b) {
  double s = 0.0;
  for (double v : b) s += v * v;
  return b.empty() ? 0.0 : std::sqrt(s / static_cast<double>(b.size()));
}

void normalize(Buffer& b, double peak_db) {
  const double p = peak_of(b);
  if (p <= 0.0) return;
  const double g = db_to_gain(peak_db) / p;
  for (double& v : b) v *= g;
}

// ---------------------------------------------------------------------------
// Sound effects. Each builder returns the raw mix; main() removes DC, fades
// the ends and sets the level.

// A locked door: the handle rattles against the latch, two dull clunks.
Buffer make_locked(Rng& rng) {
  Buffer b(samples(0.45));
  const std::array<std::array<double, 3>, 2> hits = {{{0.0, 1.0, 1.0}, {0.15, 0.8, 0.92}}};
  for (const auto& [at, g, ps] : hits) {
    add_glide(b, at, 160.0 * ps, 95.0 * ps, 0.03, 0.045, 0.9 * g, {1.0, 0.5, 0.2});
    add_knock(b, rng, at, {{420 * ps, 0.03, 1.0}, {1130 * ps, 0.025, 0.6}, {1870 * ps, 0.035, 0.35}}, 0.8 * g,
              0.004);
    // Loose metal in the latch chattering after each clunk.
    for (int k = 1; k <= 3; ++k) {
      add_knock(b, rng, at + 0.022 * k + rng.range(0.0, 0.006),
                {{2650 * ps, 0.012, 1.0}, {3900 * ps, 0.008, 0.5}}, 0.25 * g / k, 0.001);
    }
  }
  return b;
}

// A crisp little UI click: a bright tick and the softer release behind it.
Buffer make_click(Rng& rng) {
  Buffer b(samples(0.1));
  add_noise(b, rng, 0.0, 0.02, Biquad(Biquad::Kind::HighPass, 3000, 0.7),
            [](double t) { return 0.7 * strike(t, 0.0003, 0.0025); });
  add_knock(b, rng, 0.0, {{2300, 0.010, 1.0}, {4100, 0.006, 0.5}}, 1.0, 0.0008);
  add_knock(b, rng, 0.028, {{1750, 0.008, 1.0}, {3300, 0.005, 0.4}}, 0.35, 0.0006);
  return b;
}

// "Got an item": two bright rising notes, a fifth apart.
Buffer make_item(Rng&) {
  Buffer b(samples(0.75));
  for (const auto& [at, note, g] : std::array<std::array<double, 3>, 2>{{{0.0, 84, 0.75}, {0.11, 91, 1.0}}}) {
    const double f = midi_hz(static_cast<int>(note));
    add_partials(b, at, {{f, 0.32, 1.0}, {2 * f, 0.16, 0.35}, {3 * f, 0.08, 0.12}, {f / 2, 0.2, 0.15}}, g,
                 0.002);
  }
  return b;
}

// A lock opening: the bolt clicks back, then a rising sparkle.
Buffer make_unlock(Rng& rng) {
  Buffer b(samples(0.9));
  add_knock(b, rng, 0.0, {{1900, 0.012, 1.0}, {3300, 0.008, 0.6}}, 0.8, 0.001);
  add_glide(b, 0.035, 320, 180, 0.02, 0.03, 0.6, {1.0, 0.4});
  add_knock(b, rng, 0.035, {{850, 0.03, 1.0}, {1400, 0.02, 0.5}}, 0.6, 0.003);
  const std::array<int, 4> notes = {88, 91, 96, 100}; // E6 G6 C7 E7
  for (std::size_t k = 0; k < notes.size(); ++k) {
    const double f = midi_hz(notes[k]);
    add_partials(b, 0.12 + 0.065 * k, {{f, 0.22, 1.0}, {2 * f, 0.1, 0.25}, {3 * f, 0.05, 0.08}},
                 0.45 + 0.1 * k, 0.002);
  }
  add_noise(b, rng, 0.12, 0.5, Biquad(Biquad::Kind::HighPass, 5000, 0.7),
            [](double t) { return 0.06 * hump(t / 0.5, 2.0); });
  return b;
}

// A wooden door swinging open: a long creak, then it settles with a soft thump.
Buffer make_door(Rng& rng) {
  Buffer b(samples(1.1));
  add_knock(b, rng, 0.0, {{1500, 0.01, 1.0}, {2600, 0.006, 0.4}}, 0.3, 0.001);
  add_creak(b, rng, 0.05, 0.75, 55, 140, {{620, 0.02, 1.0}, {1340, 0.015, 0.6}, {2200, 0.01, 0.3}}, 0.9);
  add_glide(b, 0.85, 95, 60, 0.04, 0.1, 1.0, {1.0, 0.4, 0.15});
  add_noise(b, rng, 0.85, 0.2, Biquad(Biquad::Kind::LowPass, 400, 0.7),
            [](double t) { return 0.8 * strike(t, 0.002, 0.035); });
  add_knock(b, rng, 0.85, {{230, 0.04, 1.0}, {510, 0.025, 0.5}}, 0.4, 0.004);
  return b;
}

// Something sliding: gritty friction noise sweeping upwards, then a soft stop.
Buffer make_slide(Rng& rng) {
  Buffer b(samples(0.6));
  double grain = 0.0;
  Rng grit(rng.next());
  const auto env = [&grain, &grit](double t) {
    grain += 0.01 * (grit.noise() - grain); // slowly wandering roughness
    return 0.9 * hump(t / 0.5, 0.7) * (0.7 + 3.0 * grain);
  };
  add_noise(
      b, rng, 0.0, 0.5, Biquad(Biquad::Kind::BandPass, 700, 2.0), env,
      [](double t) { return 700.0 * std::pow(2600.0 / 700.0, t / 0.5); }, 2.0);
  add_noise(b, rng, 0.0, 0.5, Biquad(Biquad::Kind::LowPass, 250, 0.7),
            [](double t) { return 0.6 * hump(t / 0.5, 0.8); });
  add_knock(b, rng, 0.49, {{520, 0.025, 1.0}, {1150, 0.015, 0.4}}, 0.35, 0.003);
  return b;
}

// A small metal accessory on a nail: a ringing clink with a slow beat, a
// bounce, and a last tiny rattle.
Buffer make_acc(Rng& rng) {
  Buffer b(samples(0.6));
  const std::vector<Mode> ring = {
      {1820, 0.20, 1.0}, {1829, 0.20, 0.7}, {3120, 0.14, 0.35}, {4970, 0.10, 0.45}, {7150, 0.06, 0.25}};
  add_knock(b, rng, 0.0, ring, 0.5, 0.001);
  add_knock(b, rng, 0.0, {{950, 0.015, 1.0}}, 0.4, 0.002);
  add_knock(b, rng, 0.08, ring, 0.22, 0.001);
  add_knock(b, rng, 0.13, ring, 0.1, 0.001);
  return b;
}

// Paper rustle: a few crinkly band-passed bursts.
Buffer make_paper(Rng& rng) {
  Buffer b(samples(0.5));
  double at = 0.0;
  for (int k = 0; k < 6; ++k) {
    const double centre = rng.range(2200, 4800);
    const double decay = rng.range(0.012, 0.03);
    const double g = rng.range(0.45, 1.0) * (1.0 - 0.08 * k);
    add_noise(b, rng, at, decay * 6.0, Biquad(Biquad::Kind::BandPass, centre, 1.5),
              [=](double t) { return g * strike(t, 0.004, decay); });
    // Sharp crinkles inside the burst.
    Biquad hp(Biquad::Kind::HighPass, 3000, 0.7);
    const std::size_t s0 = samples(at);
    const std::size_t n = samples(decay * 4.0);
    for (std::size_t i = 0; i < n; ++i) {
      const double x = rng.unit() < 0.01 ? rng.noise() * 2.0 * g : 0.0;
      mix(b, s0 + i, hp(x));
    }
    at += rng.range(0.045, 0.085);
  }
  return b;
}

// A cabinet door: the wooden knock of the catch, then a short, tight creak.
Buffer make_cabi(Rng& rng) {
  Buffer b(samples(0.6));
  add_knock(b, rng, 0.0, {{190, 0.05, 1.0}, {410, 0.035, 0.7}, {780, 0.02, 0.4}, {1450, 0.012, 0.25}}, 0.9,
            0.003);
  add_glide(b, 0.0, 140, 100, 0.02, 0.04, 0.5, {1.0, 0.3});
  add_creak(b, rng, 0.09, 0.36, 180, 260, {{900, 0.015, 1.0}, {1750, 0.01, 0.5}, {2900, 0.006, 0.2}}, 0.7);
  return b;
}

// A soft plop: a round tone falling in pitch.
Buffer make_drop(Rng&) {
  Buffer b(samples(0.35));
  add_tone(
      b, 0.0, 0.34, [](double t) { return 220.0 + 680.0 * std::exp(-t / 0.04); },
      [](double t) { return strike(t, 0.002, 0.07); }, {1.0, 0.15});
  return b;
}

// A crunchy bite: three crackling bursts over a low jaw thud.
Buffer make_bite1(Rng& rng) {
  Buffer b(samples(0.45));
  const std::array<std::array<double, 2>, 3> bites = {{{0.0, 1.0}, {0.11, 0.8}, {0.21, 0.6}}};
  for (const auto& [at, g] : bites) {
    Biquad band(Biquad::Kind::BandPass, 2200, 0.8);
    const std::size_t s0 = samples(at);
    const std::size_t n = samples(0.09);
    for (std::size_t i = 0; i < n; ++i) {
      const double t = seconds_of(i);
      const double crackle = rng.unit() < 0.08 ? rng.noise() * 3.0 : 0.0;
      mix(b, s0 + i, g * strike(t, 0.002, 0.03) * band(crackle + 0.3 * rng.noise()));
    }
    add_glide(b, at, 190, 140, 0.02, 0.03, 0.35 * g, {1.0, 0.4});
    add_noise(b, rng, at, 0.08, Biquad(Biquad::Kind::LowPass, 1200, 0.7),
              [body = 0.3 * g](double t) { return body * strike(t, 0.002, 0.02); });
  }
  return b;
}

// Pouring: a wobbling stream of band-passed noise with bubbles rising through it.
Buffer make_water(Rng& rng) {
  Buffer b(samples(1.2));
  double wander = 0.0;
  Rng flow(rng.next());
  add_noise(
      b, rng, 0.0, 1.2, Biquad(Biquad::Kind::BandPass, 900, 2.0),
      [](double t) { return 0.35 * smoothstep(t / 0.06) * smoothstep((1.2 - t) / 0.25); },
      [&wander, &flow](double t) {
        wander += 0.004 * (flow.noise() - wander);
        return 900.0 + 300.0 * std::sin(kTwoPi * 7.0 * t) + 4000.0 * wander;
      },
      2.0);
  for (int k = 0; k < 32; ++k) {
    const double at = rng.range(0.02, 0.95);
    const double f0 = rng.range(450, 1400);
    const double decay = rng.range(0.015, 0.035);
    const double g = rng.range(0.15, 0.4);
    add_tone(
        b, at, decay * 6.0, [=](double t) { return f0 * (1.0 + 6.0 * t); },
        [=](double t) { return g * strike(t, 0.001, decay); });
  }
  return b;
}

// A gulp: a low tone that swells up in pitch and drops away, with a wet click.
Buffer make_gulp(Rng& rng) {
  Buffer b(samples(0.38));
  add_tone(
      b, 0.0, 0.36,
      [](double t) {
        if (t < 0.07) return 150.0 + 130.0 * smoothstep(t / 0.07);
        return 280.0 - 165.0 * smoothstep((t - 0.07) / 0.18);
      },
      [](double t) { return smoothstep(t / 0.02) * std::exp(-std::max(0.0, t - 0.06) / 0.08); },
      {1.0, 0.5, 0.3, 0.15});
  lowpass(b, 900);
  add_knock(b, rng, 0.06, {{1200, 0.01, 1.0}, {1900, 0.006, 0.4}}, 0.2, 0.001);
  return b;
}

// Cloth: one soft, smooth whoosh.
Buffer make_cloth(Rng& rng) {
  Buffer b(samples(0.5));
  add_noise(
      b, rng, 0.0, 0.46, Biquad(Biquad::Kind::LowPass, 500, 0.7),
      [](double t) { return hump(t / 0.46, 1.5); },
      [](double t) { return 500.0 + 1500.0 * hump(t / 0.46, 2.0); }, 0.7);
  add_noise(b, rng, 0.0, 0.46, Biquad(Biquad::Kind::BandPass, 3000, 0.7),
            [](double t) { return 0.15 * hump(t / 0.46, 2.0); });
  return b;
}

// A lever with a ratchet: clicks slowing and dropping in pitch, then a clunk.
Buffer make_lever(Rng& rng) {
  Buffer b(samples(0.75));
  double at = 0.0;
  for (int k = 0; k < 7; ++k) {
    const double s = std::pow(0.93, k);
    add_knock(b, rng, at, {{2900 * s, 0.012, 1.0}, {4700 * s, 0.008, 0.5}, {1200 * s, 0.02, 0.4}},
              0.8 - 0.05 * k, 0.0008);
    at += 0.06 * (1.0 + 0.12 * k);
  }
  add_glide(b, at, 200, 120, 0.02, 0.04, 0.8, {1.0, 0.4});
  add_knock(b, rng, at, {{620, 0.04, 1.0}, {1400, 0.02, 0.4}}, 0.6, 0.003);
  return b;
}

// A soft touch: a short, muted pop.
Buffer make_soft(Rng& rng) {
  Buffer b(samples(0.15));
  add_tone(
      b, 0.0, 0.15, [](double t) { return 470.0 + 90.0 * std::exp(-t / 0.02); },
      [](double t) { return strike(t, 0.003, 0.035); }, {1.0, 0.2});
  add_noise(b, rng, 0.0, 0.05, Biquad(Biquad::Kind::LowPass, 800, 0.7),
            [](double t) { return 0.3 * strike(t, 0.001, 0.01); });
  lowpass(b, 1800);
  return b;
}

// Cutlery: quick high clinks of a fork and a knife on a plate.
Buffer make_cutlery(Rng& rng) {
  Buffer b(samples(0.6));
  const std::array<std::array<double, 3>, 3> clinks = {
      {{0.0, 1.0, 1.0}, {0.07, 0.55, 1.07}, {0.17, 0.75, 0.96}}};
  for (const auto& [at, g, s] : clinks) {
    add_knock(b, rng, at,
              {{2630 * s, 0.11, 0.6},
               {3890 * s, 0.09, 1.0},
               {5420 * s, 0.06, 0.7},
               {7010 * s, 0.045, 0.5},
               {8830 * s, 0.03, 0.3}},
              0.6 * g, 0.0008);
  }
  return b;
}

// A telephone key beep: two pure tones together (the "5" key pair).
Buffer make_phone(Rng&) {
  Buffer b(samples(0.2));
  add_tone(
      b, 0.0, 0.14, [](double) { return 770.0; },
      [](double t) {
        return std::min({1.0, t / 0.004, (0.14 - t) / 0.004});
      });
  add_tone(
      b, 0.0, 0.14, [](double) { return 1336.0; },
      [](double t) {
        return 0.9 * std::min({1.0, t / 0.004, (0.14 - t) / 0.004});
      });
  return b;
}

// The handset lifted or put down: a hollow plastic clack, a second one and a rattle.
Buffer make_phonemove(Rng& rng) {
  Buffer b(samples(0.3));
  const std::array<std::array<double, 3>, 3> clacks = {
      {{0.0, 1.0, 1.0}, {0.055, 0.6, 1.08}, {0.09, 0.25, 1.15}}};
  for (const auto& [at, g, s] : clacks) {
    add_knock(b, rng, at,
              {{980 * s, 0.02, 1.0}, {1650 * s, 0.015, 0.7}, {2450 * s, 0.01, 0.5}, {3700 * s, 0.006, 0.3}},
              g, 0.002);
    add_glide(b, at, 220 * s, 150 * s, 0.01, 0.025, 0.5 * g, {1.0, 0.3});
  }
  return b;
}

// An old telephone bell: a hammer trilling between two small bells.
Buffer make_ring(Rng& rng) {
  Buffer b(samples(1.2));
  const std::array<double, 2> bases = {1180, 1265};
  std::vector<std::vector<Resonator>> bells;
  for (double f : bases)
    bells.push_back({Resonator(f, 0.35), Resonator(f * 2.76, 0.2), Resonator(f * 5.4, 0.1)});
  const std::array<double, 3> amps = {1.0, 0.5, 0.15};
  const std::size_t period = samples(0.04);
  const std::size_t trill_end = samples(0.95);
  Biquad tick(Biquad::Kind::HighPass, 4000, 0.7);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const bool hit = i < trill_end && i % period == 0;
    const std::size_t which = (i / period) % 2;
    const double force = hit ? rng.range(0.8, 1.0) : 0.0;
    double y = 0.0;
    for (std::size_t bell = 0; bell < bells.size(); ++bell) {
      const double x = bell == which ? force : 0.0;
      for (std::size_t k = 0; k < amps.size(); ++k) y += amps[k] * bells[bell][k](x);
    }
    y += 0.3 * tick(hit ? force : 0.0); // the hammer's own tap
    b[i] = y;
  }
  return b;
}

// A footstep on a wooden stair: a low thud and a slow, low creak of the tread.
Buffer make_stair(Rng& rng) {
  Buffer b(samples(0.5));
  add_glide(b, 0.0, 110, 55, 0.04, 0.09, 1.0, {1.0, 0.5, 0.25});
  add_noise(b, rng, 0.0, 0.2, Biquad(Biquad::Kind::LowPass, 350, 0.7),
            [](double t) { return 0.8 * strike(t, 0.002, 0.03); });
  add_knock(b, rng, 0.0, {{160, 0.06, 1.0}, {340, 0.04, 0.7}, {720, 0.02, 0.4}}, 0.5, 0.004);
  add_creak(b, rng, 0.06, 0.3, 70, 110, {{480, 0.025, 1.0}, {1050, 0.015, 0.5}}, 0.45);
  return b;
}

// ---------------------------------------------------------------------------
// Music: a gentle café loop. Electric piano chords, a marimba melody, a round
// bass and brushed drums over eight bars of swung eighths. Every note is mixed
// into the loop modulo its length, so tails ring over into the start and the
// loop joins without a seam.

// Electric piano: a two-operator FM tone with a short bright tine at the strike.
Buffer ep_note(double f, double hold, double vel) {
  Buffer b(samples(hold + 0.6));
  const double release = 0.09;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = seconds_of(i);
    const double env =
        std::min(1.0, t / 0.004) * std::exp(-t / 1.1) * (t < hold ? 1.0 : std::exp(-(t - hold) / release));
    const double index = 1.1 * std::exp(-t / 0.3) + 0.25;
    double v = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * t));
    if (f * 7.0 < kTopFreq) v += 0.12 * std::exp(-t / 0.05) * std::sin(kTwoPi * f * 7.0 * t);
    b[i] = vel * env * v;
  }
  fade_ends(b, 0.0, 0.01);
  return b;
}

// Marimba: a wooden bar with its tuned fourth-and-tenth overtones; higher
// bars die away faster.
Buffer marimba_note(double f, double vel) {
  const double decay = std::clamp(0.45 * std::sqrt(440.0 / f), 0.15, 0.6);
  Buffer b(samples(decay * 7.0));
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = seconds_of(i);
    double v = strike(t, 0.002, decay) * std::sin(kTwoPi * f * t);
    if (f * 3.93 < kTopFreq) v += 0.18 * strike(t, 0.002, decay * 0.25) * std::sin(kTwoPi * f * 3.93 * t);
    if (f * 9.2 < kTopFreq) v += 0.05 * strike(t, 0.001, decay * 0.08) * std::sin(kTwoPi * f * 9.2 * t);
    b[i] = vel * v;
  }
  fade_ends(b, 0.0, 0.01);
  return b;
}

// Bass: a round tone with a little second and third harmonic so it carries on
// small speakers.
Buffer bass_note(double f, double hold, double vel) {
  Buffer b(samples(hold + 0.4));
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = seconds_of(i);
    const double env =
        std::min(1.0, t / 0.01) * std::exp(-t / 0.9) * (t < hold ? 1.0 : std::exp(-(t - hold) / 0.06));
    const double p = kTwoPi * f * t;
    b[i] = vel * env * (std::sin(p) + 0.35 * std::sin(2 * p) + 0.12 * std::sin(3 * p));
  }
  fade_ends(b, 0.0, 0.01);
  return b;
}

Buffer kick_note() {
  Buffer b(samples(0.5));
  add_glide(b, 0.0, 95, 48, 0.03, 0.12, 1.0, {1.0, 0.2});
  fade_ends(b, 0.0, 0.01);
  return b;
}

// Brush on the snare: a quick swish on the backbeat.
Buffer brush_swish(Rng& rng) {
  Buffer b(samples(0.4));
  add_noise(b, rng, 0.0, 0.4, Biquad(Biquad::Kind::BandPass, 3200, 0.6),
            [](double t) { return strike(t, 0.02, 0.09); });
  fade_ends(b, 0.0, 0.01);
  return b;
}

// Brush circling on the head: a soft continuous stir, one per beat.
Buffer brush_stir(Rng& rng, double len) {
  Buffer b(samples(len));
  add_noise(b, rng, 0.0, len, Biquad(Biquad::Kind::BandPass, 3800, 0.6),
            [len](double t) { return hump(t / len, 1.5); });
  return b;
}

// A light tap of the brush tip, like a quiet ride pattern.
Buffer brush_tap(Rng& rng) {
  Buffer b(samples(0.12));
  add_noise(b, rng, 0.0, 0.12, Biquad(Biquad::Kind::HighPass, 6000, 0.7),
            [](double t) { return strike(t, 0.001, 0.015); });
  fade_ends(b, 0.0, 0.01);
  return b;
}

// A small mono room: Schroeder reverb with damped combs and allpasses.
class Room {
public:
  Room() {
    for (std::size_t d : {558, 594, 638, 678, 711, 745}) combs_.push_back({Buffer(d, 0.0), 0, 0.0});
    for (std::size_t d : {278, 220, 170}) allpasses_.push_back({Buffer(d, 0.0), 0});
  }
  double operator()(double x) {
    double wet = 0.0;
    for (Comb& c : combs_) {
      const double out = c.line[c.pos];
      c.store = out * (1.0 - kDamp) + c.store * kDamp;
      c.line[c.pos] = x + c.store * kFeedback;
      c.pos = (c.pos + 1) % c.line.size();
      wet += out;
    }
    wet /= static_cast<double>(combs_.size());
    for (Allpass& a : allpasses_) {
      const double held = a.line[a.pos];
      a.line[a.pos] = wet + held * 0.5;
      a.pos = (a.pos + 1) % a.line.size();
      wet = held - wet;
    }
    return wet;
  }

private:
  static constexpr double kFeedback = 0.8;
  static constexpr double kDamp = 0.3;
  struct Comb {
    Buffer line;
    std::size_t pos;
    double store;
  };
  struct Allpass {
    Buffer line;
    std::size_t pos;
  };
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
};

struct Chord {
  int bass_root;
  int bass_fifth;
  std::array<int, 4> voicing;
};

struct Note {
  double at;  // in eighths from the start of the bar
  double len; // in eighths
  int pitch;  // MIDI note
};

Buffer make_music(Rng& rng) {
  constexpr std::size_t kEighth = 8250; // about 80 beats per minute
  constexpr int kBars = 8;
  constexpr std::size_t kLoop = kEighth * 8 * kBars;
  constexpr double kSwing = 0.58; // where the off-beat eighth falls inside the beat

  // Position of an eighth-note count (may be fractional) in samples, with swing.
  const auto at = [&](int bar, double eighth) {
    const double e = bar * 8.0 + eighth;
    const double beat = std::floor(e / 2.0);
    const double frac = e / 2.0 - beat;
    const double f = frac < 0.5 ? frac / 0.5 * kSwing : kSwing + (frac - 0.5) / 0.5 * (1.0 - kSwing);
    return static_cast<std::size_t>(std::lround((beat + f) * 2.0 * kEighth));
  };
  const auto span = [&](int bar, double from, double len) {
    return seconds_of(at(bar, from + len) - at(bar, from));
  };

  Buffer loop(kLoop, 0.0);
  const auto place = [&loop](const Buffer& note, std::size_t pos, double gain) {
    for (std::size_t i = 0; i < note.size(); ++i) loop[(pos + i) % loop.size()] += gain * note[i];
  };

  // Cmaj7 Am7 Dm7 G7 | Fmaj7 Em7 Dm7 G7, in soft rootless voicings.
  const std::array<Chord, kBars> chords = {{
      {36, 43, {52, 55, 59, 62}},
      {45, 40, {52, 55, 60, 64}},
      {38, 45, {53, 57, 60, 64}},
      {43, 38, {53, 57, 59, 64}},
      {41, 36, {52, 57, 60, 67}},
      {40, 47, {50, 55, 59, 64}},
      {38, 45, {53, 57, 60, 64}},
      {43, 38, {53, 57, 59, 65}},
  }};

  const std::array<std::vector<Note>, kBars> melody = {{
      {{0, 2, 67}, {2, 2, 76}, {4, 1, 74}, {5, 1, 76}, {6, 2, 79}},
      {{0, 3, 81}, {3, 1, 79}, {4, 2, 76}, {6, 2, 72}},
      {{0, 2, 74}, {2, 2, 77}, {4, 2, 81}, {6, 1, 79}, {7, 1, 77}},
      {{0, 2, 76}, {2, 2, 74}, {4, 4, 71}},
      {{0, 2, 69}, {2, 2, 72}, {4, 2, 76}, {6, 2, 77}},
      {{0, 3, 79}, {3, 1, 76}, {4, 2, 74}, {6, 2, 71}},
      {{0, 2, 72}, {2, 2, 74}, {4, 2, 77}, {6, 2, 81}},
      {{0, 4, 79}, {4, 1, 77}, {5, 1, 76}, {6, 2, 74}},
  }};

  // Two comping rhythms for the piano, alternating bar by bar: {start, length, velocity}.
  const std::array<std::vector<std::array<double, 3>>, 2> comping = {{
      {{0, 3, 0.9}, {3, 2, 0.55}, {6, 2, 0.65}},
      {{0, 4, 0.9}, {5, 3, 0.6}},
  }};

  const Buffer kick = kick_note();
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    for (const auto& [start, len, vel] : comping[static_cast<std::size_t>(bar % 2)]) {
      for (int p : c.voicing) {
        place(ep_note(midi_hz(p), span(bar, start, len), vel * rng.range(0.9, 1.0)), at(bar, start), 0.25);
      }
    }
    place(bass_note(midi_hz(c.bass_root), span(bar, 0, 3), 1.0), at(bar, 0), 0.36);
    place(bass_note(midi_hz(c.bass_fifth), span(bar, 4, 3), 0.85), at(bar, 4), 0.36);

    for (const Note& n : melody[static_cast<std::size_t>(bar)]) {
      place(marimba_note(midi_hz(n.pitch), rng.range(0.85, 1.0)), at(bar, n.at), 0.6);
    }

    place(kick, at(bar, 0), 0.45);
    place(kick, at(bar, 4), 0.3);
    for (double beat : {2.0, 6.0}) place(brush_swish(rng), at(bar, beat), 0.4);
    for (int beat = 0; beat < 4; ++beat)
      place(brush_stir(rng, span(bar, beat * 2, 2)), at(bar, beat * 2), 0.08);
    for (int e = 0; e < 8; ++e) place(brush_tap(rng), at(bar, e), e % 2 == 1 ? 0.22 : 0.13);
  }

  // Master: warm low-pass and a little room. The loop is run through twice
  // and the second pass kept, so the filters' state at the end matches the
  // start and the loop stays seamless.
  Biquad warm(Biquad::Kind::LowPass, 6500, 0.707);
  Biquad dc(Biquad::Kind::HighPass, 25, 0.707);
  Room room;
  Buffer out(kLoop, 0.0);
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < kLoop; ++i) {
      const double dry = dc(warm(loop[i]));
      const double y = dry + 0.35 * room(dry);
      if (pass == 1) out[i] = y;
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// Output

void put_le(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

struct Effect {
  const char* name;
  Buffer (*make)(Rng&);
};

// In the order of the game's sound channels.
constexpr std::array<Effect, 21> kEffects = {{
    {"locked", make_locked},
    {"click", make_click},
    {"item", make_item},
    {"unlock", make_unlock},
    {"door", make_door},
    {"slide", make_slide},
    {"acc", make_acc},
    {"paper", make_paper},
    {"cabi", make_cabi},
    {"drop", make_drop},
    {"bite1", make_bite1},
    {"water", make_water},
    {"gulp", make_gulp},
    {"cloth", make_cloth},
    {"lever", make_lever},
    {"soft", make_soft},
    {"cutlery", make_cutlery},
    {"phone", make_phone},
    {"phonemove", make_phonemove},
    {"ring", make_ring},
    {"stair", make_stair},
}};

constexpr double kEffectPeakDb = -3.0;
constexpr double kMusicPeakDb = -9.0;

// Writes the whole file next to its final name and renames it into place, so
// an interrupted run never leaves a cut file behind.
bool write_atomically(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

std::vector<short> pcm16(const Buffer& b) {
  std::vector<short> out;
  out.reserve(b.size());
  for (double v : b) out.push_back(static_cast<short>(std::clamp(std::lround(v * 32767.0), -32768L, 32767L)));
  return out;
}

// Variable bit rate, quality 4 of LAME's 0 (best) .. 9 scale: transparent for
// these mono 22 kHz sounds at about a fifth of the WAV's size.
constexpr int kVbrQuality = 4;

// MP3 with a LAME tag as its first frame. Empty on an encoder failure.
std::string encode_mp3(const Buffer& b) {
  lame_global_flags* gf = lame_init();
  if (gf == nullptr) return {};
  lame_set_num_channels(gf, 1);
  lame_set_mode(gf, MONO);
  lame_set_in_samplerate(gf, kRate);
  lame_set_out_samplerate(gf, kRate);
  lame_set_VBR(gf, vbr_default);
  lame_set_VBR_quality(gf, kVbrQuality);
  lame_set_bWriteVbrTag(gf, 1);
  std::string out;
  if (lame_init_params(gf) >= 0) {
    const std::vector<short> pcm = pcm16(b);
    std::vector<unsigned char> buf(pcm.size() * 5 / 4 + 7200 + 8192);
    const int n = lame_encode_buffer(gf, pcm.data(), nullptr, static_cast<int>(pcm.size()), buf.data(),
                                     static_cast<int>(buf.size()));
    if (n >= 0) {
      out.append(reinterpret_cast<const char*>(buf.data()), static_cast<std::size_t>(n));
      const int tail = lame_encode_flush(gf, buf.data(), static_cast<int>(buf.size()));
      if (tail >= 0) {
        out.append(reinterpret_cast<const char*>(buf.data()), static_cast<std::size_t>(tail));
        // The encoder left room for the tag in the first frame; fill it in now
        // that the delay, padding and frame count are known.
        std::vector<unsigned char> tag(4096);
        const std::size_t tagSize = lame_get_lametag_frame(gf, tag.data(), tag.size());
        if (tagSize > 0 && tagSize <= tag.size() && tagSize <= out.size())
          out.replace(0, tagSize, reinterpret_cast<const char*>(tag.data()), tagSize);
        else
          out.clear();
      } else {
        out.clear();
      }
    }
  }
  lame_close(gf);
  return out;
}

std::string wav_bytes(const Buffer& b) {
  const auto data_bytes = static_cast<std::uint32_t>(b.size() * 2);
  std::string s;
  s.reserve(44 + data_bytes);
  s += "RIFF";
  put_le(s, 36 + data_bytes, 4);
  s += "WAVEfmt ";
  put_le(s, 16, 4);
  put_le(s, 1, 2); // PCM
  put_le(s, 1, 2); // mono
  put_le(s, kRate, 4);
  put_le(s, kRate * 2, 4); // bytes per second
  put_le(s, 2, 2);         // block align
  put_le(s, 16, 2);        // bits per sample
  s += "data";
  put_le(s, data_bytes, 4);
  for (short q : pcm16(b)) put_le(s, static_cast<std::uint32_t>(static_cast<std::uint16_t>(q)), 2);
  return s;
}

bool save(const std::filesystem::path& dir, const std::string& name, const Buffer& b, bool wav) {
  const std::string file = name + (wav ? ".wav" : ".mp3");
  const std::string bytes = wav ? wav_bytes(b) : encode_mp3(b);
  if (bytes.empty() || !write_atomically(dir / file, bytes)) {
    std::cerr << "cafe-synth: cannot write " << (dir / file).string() << "\n";
    return false;
  }
  const double rms = rms_of(b);
  std::printf("%-16s %6.3f s  %7zu bytes  peak %6.2f dBFS  rms %6.2f dBFS\n", file.c_str(),
              seconds_of(b.size()), bytes.size(), 20.0 * std::log10(peak_of(b)),
              rms > 0.0 ? 20.0 * std::log10(rms) : -999.0);
  return true;
}

} // namespace

int main(int argc, char** argv) {
  const bool wav = argc == 3 && std::string_view(argv[1]) == "--wav";
  if (argc != 2 && !wav) {
    std::cerr << "usage: cafe-synth [--wav] OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[argc - 1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "cafe-synth: cannot create " << dir.string() << ": " << ec.message() << "\n";
    return 1;
  }

  for (const Effect& e : kEffects) {
    Rng rng(seed_of(e.name));
    Buffer b = e.make(rng);
    highpass(b, 30);
    fade_ends(b, 0.001, 0.015);
    if (peak_of(b) <= 0.0) {
      std::cerr << "cafe-synth: " << e.name << " rendered silence\n";
      return 1;
    }
    normalize(b, kEffectPeakDb);
    if (!save(dir, e.name, b, wav)) return 1;
  }

  Rng rng(seed_of("music_cafe"));
  Buffer music = make_music(rng);
  normalize(music, kMusicPeakDb);
  if (!save(dir, "music_cafe", music, wav)) return 1;
  return 0;
}
