// Audio players on SDL's dummy driver: clips by resource path and their lengths, a player counts
// as playing until its clip's length has passed on the engine clock, overlapping plays of one
// clip take channels of their own, missing clips play nothing and log once, music is one at a
// time.

#include "engine/media/audio_source.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/media/audio.h"
#include "engine/media/audio_clip.h"
#include "engine/media/mixer_library.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit PCM WAV file of a soft tone.
void WriteWav(const fs::path& file, float seconds, int rate = 22050) {
  const uint32_t samples = uint32_t(seconds * float(rate));
  const uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(uint32_t(rate));
  u32(uint32_t(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (uint32_t i = 0; i < samples; ++i) {
    u16(uint16_t(int16_t(3000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
  }
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AudioSourceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Headless, as the app runs its tests: set before anything opens the device.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    root = fs::temp_directory_path() / ("drelmoor_audio_test_" + std::to_string(::getpid()));
    fs::create_directories(root / "Audios");
    WriteWav(root / "Audios" / "beep.wav", 0.5f);
    WriteWav(root / "Audios" / "long.wav", 3.0f);
    // Over a megabyte: measured at load, decoded on first play.
    WriteWav(root / "Audios" / "drone.wav", 25.0f);
    std::ofstream(root / "Audios" / "broken.wav") << "not a sound at all";
  }
  static void TearDownTestSuite() { fs::remove_all(root); }

  AudioSourceTest() { e.resources().assetsRoot(root.string()); }
  void Step(float dt) { e.Step(dt); }
  AudioSource* NewSource(const char* name = "player") {
    return GameObject::Create(name)->AddComponent<AudioSource>();
  }

  static inline fs::path root;
  Engine e;
};

TEST_F(AudioSourceTest, ClipsLoadByResourcePathWithTheirLengthAndAreCached) {
  auto beep = AudioClip::Load("Audios/beep");
  ASSERT_TRUE(beep);
  EXPECT_NEAR(beep->length(), 0.5f, 0.01f);
  EXPECT_EQ(beep->name(), "Audios/beep");
  EXPECT_EQ(AudioClip::Load("Audios/beep"), beep);
  EXPECT_EQ(Audio::Get().driver(), "dummy");
}

TEST_F(AudioSourceTest, PlayerIsPlayingUntilTheClipsLengthHasPassed) {
  AudioSource* p = NewSource();
  p->clip = AudioClip::Load("Audios/beep");
  ASSERT_TRUE(p->clip);
  Step(0.1f);
  EXPECT_FALSE(p->isPlaying());
  p->Play();
  EXPECT_TRUE(p->isPlaying());
  for (int i = 0; i < 4; ++i) {
    Step(0.1f);
    EXPECT_TRUE(p->isPlaying()) << "after " << (i + 1) * 0.1 << " s";
  }
  EXPECT_NEAR(p->time(), 0.4f, 1e-3f);
  Step(0.11f);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(Audio::Get().busyChannels(), 0);
}

TEST_F(AudioSourceTest, LoopingPlayerPlaysUntilStopped) {
  AudioSource* p = NewSource();
  p->clip = AudioClip::Load("Audios/beep");
  p->loop = true;
  p->Play();
  for (int i = 0; i < 20; ++i) Step(0.1f);
  EXPECT_TRUE(p->isPlaying());
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(AudioSourceTest, OverlappingPlaysOfOneClipSoundOnChannelsOfTheirOwn) {
  const int before = Audio::Get().busyChannels();
  AudioSource* p = NewSource();
  auto beep = AudioClip::Load("Audios/long");
  p->PlayOneShot(beep);
  Step(0.1f);
  p->PlayOneShot(beep, 0.5f);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_EQ(Audio::Get().busyChannels(), before + 2);

  // The mixer really sounds them together (a clip long enough to outlast any stall here).
  auto drone = AudioClip::Load("Audios/drone");
  ASSERT_TRUE(drone);
  EXPECT_NEAR(drone->length(), 25, 0.01f);
  const int mixing = Mix().Playing(-1);
  AudioSource* q = NewSource();
  q->PlayOneShot(drone);
  q->PlayOneShot(drone);
  EXPECT_EQ(Mix().Playing(-1), mixing + 2);
  q->Stop();
  EXPECT_EQ(Mix().Playing(-1), mixing);

  // Two players of one clip, and more plays than the mixer had channels at first.
  std::vector<AudioSource*> crowd;
  const int channels = Audio::Get().channelCount();
  for (int i = 0; i < channels + 4; ++i) {
    crowd.push_back(NewSource());
    crowd.back()->clip = beep;
    crowd.back()->Play();
  }
  EXPECT_EQ(Audio::Get().busyChannels(), before + 2 + channels + 4);
  EXPECT_GT(Audio::Get().channelCount(), channels);
  for (AudioSource* s : crowd) EXPECT_TRUE(s->isPlaying());

  // The first shot ends 0.1 s before the second.
  for (int i = 0; i < 29; ++i) Step(0.1f);
  EXPECT_TRUE(p->isPlaying());
  Step(0.11f);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(AudioSourceTest, MissingClipPlaysNothingAndLogsOnce) {
  const fs::path logFile = root / "missing.log";
  SetLogFile(logFile.string());
  EXPECT_EQ(AudioClip::Load("Audios/nothingHere"), nullptr);
  EXPECT_EQ(AudioClip::Load("Audios/nothingHere"), nullptr);
  EXPECT_EQ(AudioClip::Load("Audios/broken"), nullptr);
  EXPECT_EQ(AudioClip::Load("Audios/broken"), nullptr);
  SetLogFile("");
  AudioSource* p = NewSource();
  p->clip = AudioClip::Load("Audios/nothingHere");
  p->Play();
  p->PlayOneShot(nullptr);
  EXPECT_FALSE(p->isPlaying());

  const std::string log = ReadAll(logFile);
  EXPECT_NE(log.find("nothingHere"), std::string::npos);
  EXPECT_EQ(log.find("nothingHere"), log.rfind("nothingHere"));
  EXPECT_NE(log.find("broken"), std::string::npos);
  EXPECT_EQ(log.find("broken"), log.rfind("broken"));
}

TEST_F(AudioSourceTest, MusicIsOneAtATime) {
  AudioSource* bgm = NewSource("bgm");
  AudioSource* boss = NewSource("boss");
  for (AudioSource* s : {bgm, boss}) {
    s->music = true;
    s->loop = true;
    s->clip = AudioClip::Load("Audios/long");
  }
  bgm->Play();
  bgm->volume(0.3f);
  Step(0.1f);
  EXPECT_TRUE(bgm->isPlaying());
  boss->Play();
  EXPECT_TRUE(boss->isPlaying());
  EXPECT_FALSE(bgm->isPlaying());
  bgm->Stop();  // does not stop the music that replaced it
  EXPECT_TRUE(boss->isPlaying());
  boss->Stop();
  EXPECT_EQ(Audio::Get().musicToken(), 0u);
}

TEST_F(AudioSourceTest, TimeInTheBackgroundDoesNotCountAgainstASound) {
  AudioSource* p = NewSource();
  p->clip = AudioClip::Load("Audios/beep");
  p->Play();
  Step(0.2f);
  e.NotifyPause(true);
  for (int i = 0; i < 10; ++i) Step(0.1f);
  e.NotifyPause(false);
  EXPECT_TRUE(p->isPlaying());
  Step(0.2f);
  EXPECT_TRUE(p->isPlaying());
  Step(0.11f);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndPlayOnAwakeStartsWhenTheObjectRuns) {
  AudioSource* p = NewSource();
  p->volume(3);
  EXPECT_EQ(p->volume(), 1);
  p->volume(-1);
  EXPECT_EQ(p->volume(), 0);
  p->volume(std::nanf(""));
  EXPECT_EQ(p->volume(), 0);

  GameObject* o = GameObject::Create("ambience");
  o->SetActive(false);
  AudioSource* a = o->AddComponent<AudioSource>();
  a->clip = AudioClip::Load("Audios/beep");
  a->playOnAwake = true;
  Step(0.1f);
  EXPECT_FALSE(a->isPlaying());
  o->SetActive(true);
  Step(0.1f);
  EXPECT_TRUE(a->isPlaying());
}

TEST_F(AudioSourceTest, DeviceOpensAgainAfterTheAppShutSdlDown) {
  AudioSource* p = NewSource();
  p->clip = AudioClip::Load("Audios/long");
  p->Play();
  SDL_Quit();  // what the app does at the end of a run
  p->Stop();
  auto again = AudioClip::Load("Audios/long");
  ASSERT_TRUE(again);
  EXPECT_EQ(Audio::Get().driver(), "dummy");
  const int mixing = Mix().Playing(-1);
  p->clip = again;
  p->Play();
  EXPECT_TRUE(p->isPlaying());
  EXPECT_EQ(Mix().Playing(-1), mixing + 1);
}

TEST_F(AudioSourceTest, PlaysWaitForAHeldDeviceAndStartWhenItOpensIfStillDue) {
  SDL_Quit();  // a fresh start: nothing open
  Audio& audio = Audio::Get();
  audio.HoldDevice();
  ASSERT_TRUE(audio.held());
  AudioSource* bgm = NewSource("bgm");
  bgm->music = true;
  bgm->loop = true;
  bgm->clip = AudioClip::Load("Audios/long");
  AudioSource* longShot = NewSource("long");
  AudioSource* shortShot = NewSource("short");
  AudioSource* stopped = NewSource("stopped");
  stopped->loop = true;
  stopped->clip = AudioClip::Load("Audios/beep");
  bgm->Play();
  bgm->volume(0.4f);
  longShot->PlayOneShot(AudioClip::Load("Audios/long"));
  shortShot->PlayOneShot(AudioClip::Load("Audios/beep"));
  stopped->Play();
  Step(0.6f);  // the short one's time runs out before the device opens
  stopped->Stop();
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO)) << "a held device opened";
  EXPECT_TRUE(longShot->isPlaying());

  audio.ReleaseDevice();
  EXPECT_FALSE(audio.held());
  EXPECT_EQ(audio.driver(), "dummy");
  EXPECT_EQ(Mix().PlayingMusic(), 1);
  EXPECT_EQ(Mix().VolumeMusic(-1), 51);  // the volume set while it waited (0.4 of 128)
  EXPECT_EQ(Mix().Playing(-1), 1) << "only the long shot is still due";
  EXPECT_EQ(audio.busyChannels(), 1);
  // A play that waited is stopped on the channel it got.
  longShot->Stop();
  EXPECT_EQ(Mix().Playing(-1), 0);
  bgm->Stop();
  EXPECT_EQ(Mix().PlayingMusic(), 0);
}

// Every mixer function the game calls is there in the library it loads; a library without
// them names the first one missing and fills nothing.
TEST(MixerLibraryTest, TheGamesMixerHasEveryFunctionAndAnotherLibrarySaysWhatIsMissing) {
  MixerLibrary mixer;
  std::string error;
  ASSERT_TRUE(LoadMixerLibrary(DRELMOOR_MIXER_LIBRARY, mixer, error)) << error;
#define DRELMOOR_MIXER_BOUND(name) EXPECT_NE(mixer.name, nullptr) << #name;
  DRELMOOR_MIXER_FUNCTIONS(DRELMOOR_MIXER_BOUND)
#undef DRELMOOR_MIXER_BOUND

  MixerLibrary other;
  EXPECT_FALSE(LoadMixerLibrary("libz.so.1", other, error));
  EXPECT_EQ(error, "libz.so.1 has no function Mix_Init");
  EXPECT_EQ(other.Init, nullptr);
  EXPECT_FALSE(LoadMixerLibrary("libdrelmoor-no-such-mixer.so.0", other, error));
  EXPECT_NE(error.find("cannot load libdrelmoor-no-such-mixer.so.0"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
