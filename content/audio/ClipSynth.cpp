// Writes the app's sound clips as 16-bit mono WAV files: short effects and the background loop, each
// made from a few tones and noise bursts so the client ships sounds of its own. Every clip is WAV data
// whatever its file name says; the media backend recognises the data, not the name.
//
//     clipsynth <output folder> <file name>...
//
// Writes exactly the named clips, and fails on a name it has no recipe for.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

// Converts the recipes' seconds to sample counts and is also written into the WAV header, so pitch
// and duration stay right only while both use this value. A 0.05 s note becomes 1102 samples, the
// fraction being dropped.
constexpr int SampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Noise };

// One sound in a clip: a tone gliding from startHz to endHz (or noise), with a quick attack and an
// exponential decay.
struct Note {
    // Seconds from the start of the clip; notes may overlap, and their samples are then added
    // together.
    double at;
    double length;
    // Noise ignores both frequencies, so the recipes give 0 for them.
    double startHz;
    double endHz;
    Wave wave;
    double gain;
};

struct Clip {
    const char* fileName;
    // Seconds of output, which alone fix the size of the file: a note running past this is cut
    // off, and time without notes stays silent.
    double length;
    std::vector<Note> notes;
};

// Gives one sample of the waveform. The phase counts whole cycles rather than radians, so only its
// fractional part matters. Square peaks at 0.6 while the others can reach 1, so an equal gain
// gives it a lower peak.
double oscillator(Wave wave, double phase, std::minstd_rand& noise) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(2.0 * std::numbers::pi * phase);
    case Wave::Square:
        return phase - std::floor(phase) < 0.5 ? 0.6 : -0.6;
    case Wave::Triangle:
        // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then back down.
        return 4.0 * std::abs(phase - std::floor(phase + 0.5)) - 1.0;
    case Wave::Noise:
        return std::uniform_real_distribution<double>(-1.0, 1.0)(noise);
    }
    return 0.0;
}

// Adds every note into one buffer that starts silent. The sum is not limited here and can leave
// the range -1 to 1; writeWav clamps it.
std::vector<double> render(const Clip& clip) {
    std::vector<double> mix(std::size_t(clip.length * SampleRate), 0.0);
    // The fixed seed, restarted for each clip, makes the noise independent of which other clips
    // are rendered. The notes of one clip share the generator, so adding a noise note changes the
    // noise of those after it.
    std::minstd_rand noise(7);
    for (const Note& note : clip.notes) {
        const std::size_t first = std::size_t(note.at * SampleRate);
        const std::size_t count = std::size_t(note.length * SampleRate);
        double phase = 0.0;
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = double(i) / SampleRate;
            const double progress = t / note.length;
            const double hz = note.startHz + (note.endHz - note.startHz) * progress;
            // The phase is summed step by step because the frequency changes. Using hz * t instead
            // would glide twice as far: a note from 1800 to 1200 Hz would end up sounding at 600
            // Hz.
            phase += hz / SampleRate;
            // Rises from zero over the first 5 ms, about 110 samples, since a sudden start would
            // be heard as a click.
            const double attack = std::min(1.0, t / 0.005);
            // Depends on progress, not on time, so short and long notes alike fall to about 2%
            // (e^-4) by their end.
            const double decay = std::exp(-4.0 * progress);
            mix[first + i] += note.gain * attack * decay * oscillator(note.wave, phase, noise);
        }
    }
    return mix;
}

// Writes the lowest bytes first, as WAV requires, whatever the byte order of the machine. The
// sample rate 22050 is 0x5622, so its four bytes are 22 56 00 00.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

// Writes a 44-byte header and then the samples. A failed open or write leaves the stream in its
// failed state, so the steps between need no checks and the result is tested once at the end.
bool writeWav(const std::string& path, const std::vector<double>& samples) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own field and the four bytes before it: 44 - 8 = 36 header
    // bytes, plus the samples.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, SampleRate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // 16-bit mono and must change together with the sample format.
    put(out, SampleRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (double sample : samples) {
        // Overlapping notes can exceed full scale: in plane-crash.wav, noise at 0.8 and a square
        // at 0.4 * 0.6 could reach 1.04 before the envelope. Without the clamp, large sums would
        // wrap round in 16 bits and change sign.
        const double clamped = std::max(-1.0, std::min(1.0, sample));
        // Scaling by 32000 stays inside the 16-bit limit of 32767. Going through int16_t keeps the
        // two's complement pattern of negative samples, so -1 is written as FF FF.
        put(out, std::uint32_t(std::int16_t(std::lround(clamped * 32000.0))) & 0xFFFF, 2);
    }
    return bool(out);
}

// Eight bars of a slow I-vi-IV-V arpeggio over a soft bass: loops without a seam because every note
// has faded before the clip ends.
Clip backgroundLoop() {
    // The length must equal the eight bars of 2 seconds laid out below.
    Clip clip{"background.mp3", 16.0, {}};
    const double chords[4][3] = {{261.63, 329.63, 392.00},
                                 {220.00, 261.63, 329.63},
                                 {174.61, 220.00, 261.63},
                                 {196.00, 246.94, 293.66}};
    for (int bar = 0; bar < 8; ++bar) {
        // Four chords over eight bars, so the progression is played twice.
        const double* chord = chords[bar % 4];
        const double start = bar * 2.0;
        // The bass is the chord's first note an octave down. At 1.9 s it ends before the next bar,
        // and the last one stops at 15.9 s, inside the clip.
        clip.notes.push_back({start, 1.9, chord[0] / 2.0, chord[0] / 2.0, Wave::Triangle, 0.25});
        for (int step = 0; step < 8; ++step) {
            // Steps 0 to 2 climb the chord, 3 to 5 repeat it an octave higher, and 6 and 7 return
            // to its first two notes. The first bar's fourth step is 261.63 * 2 = 523.26 Hz.
            const double hz = chord[step % 3] * (step >= 3 && step < 6 ? 2.0 : 1.0);
            clip.notes.push_back({start + step * 0.25, 0.24, hz, hz, Wave::Sine, 0.18});
        }
    }
    return clip;
}

// The recipe table. Each inner group follows the field order of Note: start, length, first and
// last frequency, wave, gain. The file name is the lookup key, extension included, and the first
// match wins, so names must stay unique.
std::vector<Clip> clips() {
    using W = Wave;
    return {
        {"button-click.wav", 0.06, {{0.0, 0.05, 1800, 1200, W::Square, 0.5}}},
        {"input-click.mp3", 0.05, {{0.0, 0.04, 2400, 2000, W::Sine, 0.5}}},
        {"plane-takeoff.wav", 1.6, {{0.0, 1.6, 120, 420, W::Square, 0.35}, {0.0, 1.6, 0, 0, W::Noise, 0.2}}},
        {"plane-crash.wav", 1.0, {{0.0, 1.0, 0, 0, W::Noise, 0.8}, {0.0, 0.6, 110, 40, W::Square, 0.4}}},
        {"win.mp3",
         0.8,
         {{0.0, 0.2, 523, 523, W::Triangle, 0.5},
          {0.18, 0.2, 659, 659, W::Triangle, 0.5},
          {0.36, 0.44, 784, 784, W::Triangle, 0.5}}},
        {"lost.mp3", 0.8, {{0.0, 0.3, 392, 370, W::Triangle, 0.5}, {0.3, 0.5, 311, 262, W::Triangle, 0.5}}},
        {"place-bet.mp3", 0.15, {{0.0, 0.12, 900, 700, W::Sine, 0.5}, {0.0, 0.05, 0, 0, W::Noise, 0.2}}},
        {"stop-bet.mp3",
         0.4,
         {{0.0, 0.18, 660, 660, W::Square, 0.35}, {0.2, 0.2, 440, 440, W::Square, 0.35}}},
        {"highlight-win.wav",
         0.6,
         {{0.0, 0.6, 880, 1760, W::Sine, 0.4}, {0.0, 0.6, 1320, 2640, W::Sine, 0.2}}},
        {"ticking.wav", 0.08, {{0.0, 0.03, 3000, 3000, W::Square, 0.4}, {0.0, 0.02, 0, 0, W::Noise, 0.3}}},
        {"card-flip.mp3", 0.12, {{0.0, 0.1, 0, 0, W::Noise, 0.5}, {0.0, 0.06, 500, 300, W::Sine, 0.3}}},
        {"coin-drop-sound.mp3",
         0.3,
         {{0.0, 0.25, 2600, 2500, W::Sine, 0.45}, {0.05, 0.2, 3900, 3800, W::Sine, 0.2}}},
        {"coin-distribute.mp3",
         0.7,
         {{0.0, 0.2, 2600, 2500, W::Sine, 0.4},
          {0.15, 0.2, 2900, 2800, W::Sine, 0.4},
          {0.3, 0.2, 2400, 2300, W::Sine, 0.4},
          {0.45, 0.25, 3100, 3000, W::Sine, 0.4}}},
        {"dragon-shout.mp3", 0.9, {{0.0, 0.9, 180, 90, W::Square, 0.45}, {0.0, 0.9, 0, 0, W::Noise, 0.25}}},
        {"tiger-attack.mp3", 0.7, {{0.0, 0.7, 260, 120, W::Square, 0.45}, {0.0, 0.4, 0, 0, W::Noise, 0.35}}},
        {"coin-flip.mp3",
         0.5,
         {{0.0, 0.5, 1200, 1800, W::Triangle, 0.35}, {0.45, 0.05, 0, 0, W::Noise, 0.3}}},
        {"spin-wheel.mp3", 2.0, {{0.0, 2.0, 30, 6, W::Square, 0.3}, {0.0, 2.0, 0, 0, W::Noise, 0.1}}},
        {"diceplay.mp3",
         0.6,
         {{0.0, 0.08, 0, 0, W::Noise, 0.5},
          {0.15, 0.08, 0, 0, W::Noise, 0.45},
          {0.3, 0.08, 0, 0, W::Noise, 0.4},
          {0.45, 0.1, 0, 0, W::Noise, 0.35}}},
        {"spin-sound-slot.wav",
         1.2,
         {{0.0, 1.2, 14, 14, W::Square, 0.35}, {0.0, 1.2, 300, 300, W::Triangle, 0.15}}},
        {"racing-car-sound-effect.mp3",
         1.5,
         {{0.0, 1.5, 90, 260, W::Square, 0.4}, {0.0, 1.5, 0, 0, W::Noise, 0.15}}},
        // Ludo's six emoji, in the order of the emoji panel: a chirp, a laugh, a gasp, a grumble, a sob, a
        // coo.
        {"emoji-1.wav", 0.3, {{0.0, 0.25, 700, 1400, W::Sine, 0.45}}},
        {"emoji-2.wav",
         0.45,
         {{0.0, 0.1, 900, 800, W::Triangle, 0.45},
          {0.15, 0.1, 950, 850, W::Triangle, 0.45},
          {0.3, 0.12, 1000, 880, W::Triangle, 0.45}}},
        {"emoji-3.wav", 0.35, {{0.0, 0.3, 500, 1100, W::Triangle, 0.4}, {0.0, 0.08, 0, 0, W::Noise, 0.2}}},
        {"emoji-4.wav", 0.45, {{0.0, 0.4, 160, 110, W::Square, 0.35}}},
        {"emoji-5.wav", 0.6, {{0.0, 0.25, 620, 480, W::Sine, 0.4}, {0.28, 0.3, 560, 400, W::Sine, 0.4}}},
        {"emoji-6.wav", 0.5, {{0.0, 0.2, 660, 880, W::Sine, 0.4}, {0.2, 0.28, 880, 660, W::Sine, 0.4}}},
        backgroundLoop(),
    };
}

} // namespace

// Returns 2 for a wrong call and 1 when a clip has no recipe or cannot be written. It stops at the
// first failure, leaving the clips already written in place.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: clipsynth <output folder> <file name>...\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<Clip> recipes = clips();
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        const auto recipe = std::find_if(recipes.begin(), recipes.end(),
                                         [&](const Clip& clip) { return name == clip.fileName; });
        if (recipe == recipes.end()) {
            std::fprintf(stderr, "clipsynth: no recipe for %s\n", name.c_str());
            return 1;
        }
        // The output folder must exist already, because opening a file stream does not create
        // directories.
        const std::string path = folder + "/" + name;
        if (!writeWav(path, render(*recipe))) {
            std::fprintf(stderr, "clipsynth: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
