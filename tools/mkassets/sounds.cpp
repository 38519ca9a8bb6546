/*
 * Synthesises the game's sound effects from filtered noise, sines and a sawtooth, and returns them
 * as WAV files in memory. Each sound starts as a silent stereo buffer of fixed length; the Add
 * functions mix voices into it at start times in seconds, and emit then levels, trims and encodes
 * it. Voice levels therefore only set the balance within a sound, while the peak given to emit
 * sets its loudness. Sounds in one block share a seeded noise generator, so adding, reordering or
 * lengthening a noise voice changes those after it.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>

#include "image.h"  // Noise

namespace mkassets {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRate = static_cast<float>(kSampleRate);

// L and R must keep the same length, as Size reads only L.
struct Stereo {
  std::vector<float> L, R;
  explicit Stereo(float seconds)
      : L(static_cast<size_t>(seconds * kRate)), R(static_cast<size_t>(seconds * kRate)) {}
  size_t Size() const { return L.size(); }
  // Adds a mono signal at a pan position (-1 left .. 1 right), equal power.
  void Add(size_t i, float v, float pan = 0) {
    // Samples past the end are dropped, so a voice may outlast its buffer.
    if (i >= L.size()) return;
    // Pan runs over a quarter circle: the centre gives 45 degrees, where the factor of root 2
    // brings both gains to 1. Hard to one side, that channel gets 1.41 times v and the other
    // nothing.
    const float angle = (pan + 1) * kPi / 4;
    L[i] += v * std::cos(angle) * 1.41421356f;
    R[i] += v * std::sin(angle) * 1.41421356f;
  }
};

// RBJ biquad filter.
class Biquad {
 public:
  enum Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, float freq, float q) { Set(kind, freq, q); }
  // Replaces the coefficients but keeps the sample history, so a filter can be retuned in
  // mid-signal without restarting. q must not be zero.
  void Set(Kind kind, float freq, float q) {
    // The upper limit keeps the frequency below half the sample rate, where the formulas stop
    // being usable.
    const float w = 2 * kPi * std::clamp(freq, 20.0f, kRate * 0.45f) / kRate;
    const float alpha = std::sin(w) / (2 * q), c = std::cos(w);
    float b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
      case LowPass:
        b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
        break;
      case HighPass:
        b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
        break;
      case BandPass:
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
    }
    const float a0 = 1 + alpha;
    // Dividing by a0 here saves a division per sample; a1_ and a2_ are subtracted when the filter
    // runs.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
  }
  // Each call advances the history, so one filter serves one signal, fed in order.
  float operator()(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must be moved first, or both history slots would hold the same sample.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

size_t At(float seconds) {
  // Negative times become 0, so a slide that would begin before the buffer starts with it.
  return static_cast<size_t>(std::max(0.0f, seconds) * kRate);
}

// A card snapping onto the cloth: a short burst of filtered noise with a soft
// body thump; before it, the hiss of the card sliding.
void AddSnap(Stereo& s, Noise& rng, float start, float tone, float decay, float level, float pan,
             float slide) {
  Biquad band(Biquad::BandPass, tone, 0.9f), low(Biquad::LowPass, 5200, 0.7f);
  Biquad slideBand(Biquad::BandPass, tone * 1.6f, 0.6f);
  const size_t slideStart = At(start - slide), hit = At(start);
  // With slide = 0 this loop is empty and no hiss is heard.
  for (size_t i = slideStart; i < hit; ++i) {
    const float t = static_cast<float>(i - slideStart) /
                    std::max<float>(1, static_cast<float>(hit - slideStart));
    // Grows with the square of time, reaching 0.3 of the level just as the card lands.
    const float env = 0.3f * t * t * level;
    s.Add(i, slideBand(static_cast<float>(rng.Signed())) * env, pan);
  }
  // After seven decay times the noise is down to e^-7, about a thousandth, and can be cut.
  const size_t len = At(decay * 7);
  float phase = 0;
  for (size_t k = 0; k < len; ++k) {
    const float t = static_cast<float>(k) / kRate;
    // A ramp of 0.8 ms, so that the hit does not begin with a jump.
    const float attack = std::min(1.0f, t / 0.0008f);
    const float env = attack * std::exp(-t / decay);
    const float noise = low(band(static_cast<float>(rng.Signed()))) * 2.4f;
    // The pitch drops from 170 to 110 Hz in 30 ms. Summing phase step by step keeps the wave
    // continuous while the frequency moves.
    phase += 2 * kPi * (170.0f - 60.0f * std::min(1.0f, t / 0.03f)) / kRate;
    const float thump = std::sin(phase) * std::exp(-t / 0.018f) * 0.35f;
    s.Add(hit + k, (noise * env + thump * attack) * level, pan);
  }
}

// Air moving as a trick slides away: band-passed noise whose centre sweeps.
void AddSweep(Stereo& s, Noise& rng, float start, float length, float f0, float f1, float level,
              float pan0, float pan1) {
  // Two equal filters in series give a narrower band than one.
  Biquad band(Biquad::BandPass, f0, 1.4f), band2(Biquad::BandPass, f0, 1.4f);
  const size_t n = At(length), begin = At(start);
  for (size_t k = 0; k < n; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(n);
    // Retuned only every 32 samples, which saves the costly sine, cosine and power calls.
    if (k % 32 == 0) {
      // Moves by equal ratios, so the sweep sounds even: from 700 to 2600 Hz the halfway point is
      // about 1349 Hz, not 1650.
      const float f = f0 * std::pow(f1 / f0, t);
      band.Set(Biquad::BandPass, f, 1.4f);
      band2.Set(Biquad::BandPass, f, 1.4f);
    }
    // Quick swell, long tail.
    const float env = std::pow(std::sin(kPi * std::pow(t, 0.7f)), 2.0f);
    // The envelope above peaks where t^0.7 is one half, at t of about 0.37.
    const float v = band2(band(static_cast<float>(rng.Signed()))) * 3.2f;
    s.Add(begin + k, v * env * level, pan0 + (pan1 - pan0) * t);
  }
}

// A struck bell-like tone (celesta / mallet): a few partials, each decaying.
void AddMallet(Stereo& s, float start, float freq, float length, float level, float pan) {
  // amp is relative to the fundamental; decay is a fraction of the note's length. In a 1.3 s note
  // the fundamental's time constant is 0.715 s and the top partial's 0.065 s, so the strike is
  // bright and mellows quickly.
  struct Partial {
    float ratio, amp, decay;
  };
  static const Partial kPartials[] = {
      {1.0f, 1.0f, 0.55f}, {2.0f, 0.28f, 0.25f}, {3.0f, 0.10f, 0.12f}, {4.07f, 0.12f, 0.05f}};
  const size_t n = At(length), begin = At(start);
  for (size_t k = 0; k < n; ++k) {
    const float t = static_cast<float>(k) / kRate;
    const float attack = std::min(1.0f, t / 0.003f);
    float v = 0;
    for (const Partial& p : kPartials)
      v += p.amp * std::exp(-t / (p.decay * length)) * std::sin(2 * kPi * freq * p.ratio * t);
    // At the end of the note the fundamental still has about 16% of its strength, so the last 20
    // ms are ramped down to avoid a click.
    const float release = std::min(1.0f, static_cast<float>(n - k) / (0.02f * kRate));
    s.Add(begin + k, v * attack * release * level, pan);
  }
}

// A soft sustained tone (odd harmonics, gentle vibrato) for held chords.
void AddPad(Stereo& s, float start, float freq, float length, float level, float pan,
            float vibrato = 0.004f) {
  const size_t n = At(length), begin = At(start);
  float phase = 0;
  for (size_t k = 0; k < n; ++k) {
    const float t = static_cast<float>(k) / kRate;
    // The vibrato fades in over 0.3 s, so the note starts at its true pitch.
    const float f = freq * (1 + vibrato * std::sin(2 * kPi * 5.2f * t) * std::min(1.0f, t / 0.3f));
    phase += 2 * kPi * f / kRate;
    // The harmonics are taken from the same running phase, so they follow the vibrato exactly.
    const float v = std::sin(phase) + 0.22f * std::sin(3 * phase) + 0.07f * std::sin(5 * phase);
    const float attack = std::min(1.0f, t / 0.04f);
    const float release = std::min(1.0f, static_cast<float>(n - k) / (0.35f * kRate));
    s.Add(begin + k, v * attack * release * level, pan);
  }
}

// A muted brass-like note whose brightness opens and closes ("wah").
void AddWah(Stereo& s, float start, float freq, float length, float level, float pan,
            float bend = 0) {
  // The starting cutoff is never heard: the loop retunes the filter at k = 0, before the first
  // sample.
  Biquad filt(Biquad::LowPass, 400, 2.0f);
  const size_t n = At(length), begin = At(start);
  float phase = 0;
  for (size_t k = 0; k < n; ++k) {
    const float t = static_cast<float>(k) / kRate, u = t / length;
    // bend is in semitones, reached gradually: -0.6 ends the note 0.6 of a semitone lower.
    const float f = freq * std::pow(2.0f, bend * u / 12.0f) *
                    (1 + 0.006f * std::sin(2 * kPi * 5.0f * t) * std::min(1.0f, t / 0.25f));
    // Counted in cycles here, not radians; keeping the fraction in 0 to 1 lets the next line turn
    // it straight into a sawtooth from -1 to 1.
    phase += f / kRate;
    phase -= std::floor(phase);
    const float saw = 2 * phase - 1;
    // The cutoff opens from 350 Hz to 1850 Hz at u of about 0.38, is back at 350 Hz by 0.77 and
    // stays there.
    if (k % 16 == 0)
      filt.Set(Biquad::LowPass, 350 + 1500 * std::sin(kPi * std::min(1.0f, u * 1.3f)), 2.0f);
    const float attack = std::min(1.0f, t / 0.05f);
    const float release = std::min(1.0f, static_cast<float>(n - k) / (0.2f * kRate));
    s.Add(begin + k, filt(saw) * attack * release * level, pan);
  }
}

// Scales to the given peak, fades the very end and trims trailing silence.
void Finish(Stereo& s, float peak) {
  float maxAbs = 0;
  for (size_t i = 0; i < s.Size(); ++i)
    maxAbs = std::max({maxAbs, std::fabs(s.L[i]), std::fabs(s.R[i])});
  // A silent buffer keeps its full length and avoids a division by zero.
  if (maxAbs <= 0) return;
  const float gain = peak / maxAbs;
  size_t last = 0;
  for (size_t i = 0; i < s.Size(); ++i) {
    s.L[i] *= gain, s.R[i] *= gain;
    // Tested after the gain is applied, so what counts as silence depends on the final loudness.
    if (std::fabs(s.L[i]) > 0.0015f || std::fabs(s.R[i]) > 0.0015f) last = i;
  }
  // Keeps 10 ms after the last audible sample, which normally leaves the 8 ms fade clear of the
  // sound itself.
  const size_t end = std::min(s.Size(), last + At(0.01f));
  s.L.resize(end), s.R.resize(end);
  const size_t fade = std::min(end, At(0.008f));
  // Counts backwards from the end, so k = 0 sets the very last sample to zero.
  for (size_t k = 0; k < fade; ++k) {
    const float g = static_cast<float>(k) / static_cast<float>(fade);
    s.L[end - 1 - k] *= g, s.R[end - 1 - k] *= g;
  }
}

std::vector<uint8_t> EncodeWav(const Stereo& s) {
  std::vector<uint8_t> v;
  auto put16 = [&](uint32_t x) {
    v.push_back(static_cast<uint8_t>(x)), v.push_back(static_cast<uint8_t>(x >> 8));
  };
  auto put32 = [&](uint32_t x) { put16(x & 0xFFFF), put16(x >> 16); };
  // Four bytes per frame: two channels of 16 bits.
  const uint32_t dataBytes = static_cast<uint32_t>(s.Size()) * 4;
  v.insert(v.end(), {'R', 'I', 'F', 'F'});
  // The 36 bytes are those of the header after this field: 4 for the form type, 24 for the format
  // chunk and 8 for the data chunk's header.
  put32(36 + dataBytes);
  v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(16);
  put16(1);  // PCM
  put16(2);
  put32(kSampleRate);
  put32(kSampleRate * 4);
  put16(4);
  put16(16);
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  put32(dataBytes);
  // Triangular dither keeps quiet tails smooth; the noise is fixed, so the bytes are too.
  Noise dither(0xD17E);
  auto sample = [&](float x) {
    // The difference of two uniform draws lies between -1 and 1, in steps of the 16-bit output,
    // and is most often near 0.
    const float d = static_cast<float>(dither.Uniform() - dither.Uniform());
    const long q = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f + d);
    // Clamped again because the dither can carry a full-scale sample past the limit.
    return static_cast<uint16_t>(static_cast<int16_t>(std::clamp(q, -32767L, 32767L)));
  };
  for (size_t i = 0; i < s.Size(); ++i) {
    put16(sample(s.L[i]));
    put16(sample(s.R[i]));
  }
  return v;
}

// Twelve semitones double the frequency: Note(3) is about 523 Hz.
float Note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

}  // namespace

std::vector<std::pair<std::string, std::vector<uint8_t>>> SynthesiseSounds() {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
  auto emit = [&](const std::string& name, Stereo& s, float peak) {
    Finish(s, peak);
    out.emplace_back(name, EncodeWav(s));
  };

  {  // Three card flips: a plain snap, a longer slide, a quick double flick.
    Noise rng(101);
    Stereo a(0.2f);
    AddSnap(a, rng, 0.012f, 2600, 0.011f, 1.0f, -0.05f, 0.012f);
    emit("CARD_FLIP.WAV", a, 0.55f);
    Stereo b(0.25f);
    AddSnap(b, rng, 0.03f, 3300, 0.009f, 1.0f, 0.1f, 0.03f);
    emit("CARD_FLIP2.WAV", b, 0.55f);
    Stereo c(0.22f);
    AddSnap(c, rng, 0.02f, 2100, 0.008f, 0.55f, -0.15f, 0.015f);
    // Lands 30 ms after the softer first flick, without a slide.
    AddSnap(c, rng, 0.05f, 2300, 0.012f, 1.0f, -0.1f, 0.0f);
    emit("CARD_FLIP3.WAV", c, 0.55f);
  }
  {  // Three soft sweeps of a trick going to its pile.
    Noise rng(202);
    Stereo a(0.4f);
    AddSweep(a, rng, 0.0f, 0.30f, 700, 2600, 1.0f, -0.3f, 0.3f);
    emit("SIGN1.WAV", a, 0.42f);
    Stereo b(0.45f);
    AddSweep(b, rng, 0.0f, 0.36f, 2400, 800, 1.0f, 0.3f, -0.3f);
    emit("SIGN2.WAV", b, 0.42f);
    Stereo c(0.5f);
    AddSweep(c, rng, 0.0f, 0.30f, 900, 2000, 1.0f, 0.0f, 0.4f);
    // Starts just after the sweep ends at 0.30 s, at the side the sweep moved to.
    AddSnap(c, rng, 0.31f, 1900, 0.010f, 0.5f, 0.4f, 0.0f);
    emit("SIGN3.WAV", c, 0.42f);
  }
  {  // A riffle shuffle: the two halves flick together, faster then slower, then the bridge.
    Noise rng(303);
    // Even if every gap came out at its longest, the riffle would end near 1.05 s and the closing
    // snap by about 1.42 s, so all of it fits.
    Stereo s(1.5f);
    float t = 0.03f;
    const int cards = 46;
    Biquad hush(Biquad::BandPass, 3500, 0.5f);
    for (int i = 0; i < cards; ++i) {
      const float u = static_cast<float>(i) / (cards - 1);
      const float gap = 0.028f - 0.014f * std::sin(kPi * u);  // quickest in the middle
      // Odd and even cards come from opposite sides, drawing in from 0.35 to 0.21 as the halves
      // merge.
      const float pan = (i % 2 ? 0.35f : -0.35f) * (1 - 0.4f * u);
      const float tone = 2600 + 1800 * static_cast<float>(rng.Uniform());
      AddSnap(s, rng, t, tone, 0.0035f, 0.45f + 0.35f * static_cast<float>(rng.Uniform()), pan,
              0.0f);
      t += gap * (0.85f + 0.3f * static_cast<float>(rng.Uniform()));
    }
    // The flutter of air under the riffle.
    const size_t end = At(t);
    for (size_t k = At(0.02f); k < end; ++k) {
      const float u = static_cast<float>(k) / static_cast<float>(end);
      s.Add(k, hush(static_cast<float>(rng.Signed())) * 0.05f * std::sin(kPi * u));
    }
    AddSweep(s, rng, t + 0.03f, 0.22f, 1800, 700, 0.35f, 0.2f, -0.2f);
    AddSnap(s, rng, t + 0.27f, 1500, 0.014f, 0.9f, 0.0f, 0.0f);
    emit("SHUFFLE.WAV", s, 0.6f);
  }
  {  // The intro chime: a bright rising arpeggio ringing out.
    Stereo s(1.6f);
    const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
    // Each note starts 0.09 s later and is 0.09 s shorter, so all four end together at 1.3 s.
    for (int i = 0; i < 4; ++i)
      AddMallet(s, 0.09f * static_cast<float>(i), Note(notes[i]),
                1.3f - 0.09f * static_cast<float>(i), i == 3 ? 0.9f : 0.7f,
                -0.3f + 0.2f * static_cast<float>(i));
    emit("INTRO.WAV", s, 0.6f);
  }
  {  // Win: a rising run to a held major chord.
    Stereo s(2.2f);
    const int run[] = {-2, 3, 7, 10};  // G4 C5 E5 G5
    for (int i = 0; i < 4; ++i)
      AddMallet(s, 0.12f * static_cast<float>(i), Note(run[i]), 0.6f, 0.75f,
                -0.3f + 0.2f * static_cast<float>(i));
    // Four steps of 0.12 s, so the chord lands on the beat after the run.
    const float top = 0.48f;
    for (int n : {3, 7, 10, 15}) {
      AddMallet(s, top, Note(n), 1.5f, 0.45f, n == 15 ? 0.2f : -0.1f);
      AddPad(s, top, Note(n), 1.55f, 0.16f, (n % 2) ? 0.25f : -0.25f);
    }
    emit("WIN_GAME.WAV", s, 0.65f);
  }
  {  // Lose: three falling notes and a sagging last one.
    Stereo s(2.0f);
    // The 12 subtracted below plays these an octave lower: -2 becomes -14, about 196 Hz.
    const int fall[] = {-2, -3, -4};  // G4 F#4 F4
    for (int i = 0; i < 3; ++i)
      AddWah(s, 0.34f * static_cast<float>(i), Note(fall[i] - 12), 0.32f, 0.8f, 0.0f);
    // Starts at 3 x 0.34 s, in step with the others, and slides from about 165 to 159 Hz.
    AddWah(s, 1.02f, Note(-5 - 12), 0.85f, 0.8f, 0.0f, -0.6f);  // E4 sagging
    emit("LOSE_GAME.WAV", s, 0.42f);
  }
  return out;
}

}  // namespace mkassets
