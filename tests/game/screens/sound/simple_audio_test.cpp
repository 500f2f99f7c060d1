// A scene player that plays sounds by id (the music player).

#include "game/screens/sound/simple_audio.h"

#include <gtest/gtest.h>

#include "engine/media/audio_clip.h"
#include "framework/world.h"
#include "game/screens/sound/sound_id.h"
#include "sound_fixture.h"

namespace drelmoor {
namespace {

// Plays music by sound id through a single AudioSource and checks what ends up on it. The fixture
// puts the source and an AudioAdapter on one object; one test has the adapter hand the source to
// an entity's SimpleAudio, the others set it directly.
class SimpleAudioTest : public SoundFixture {
 protected:
  SimpleAudioTest() {
    engine::GameObject* obj = engine::GameObject::Create("BGM");
    player = obj->AddComponent<engine::AudioSource>();
    adapter = obj->AddComponent<AudioAdapter>();
  }
  engine::AudioSource* player = nullptr;
  AudioAdapter* adapter = nullptr;
};

TEST_F(SimpleAudioTest, TheAdapterTakesThePlayerOnItsObject) {
  World world;
  auto entity = world.AddEntity();
  adapter->Add(entity);
  auto audio = entity->Get<SimpleAudio>();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->source.get(), player);
  EXPECT_FALSE(audio->isMute);
}

TEST_F(SimpleAudioTest, PlaysByIdUnlessMutedAndIgnoresMutedEffects) {
  SimpleAudio audio;
  audio.source = player;
  SoundUtility::isMule = true;  // the effects switch does not reach the music
  audio.Play(SoundId::bgm);
  ASSERT_NE(player->clip, nullptr);
  EXPECT_EQ(player->clip->name(), "Audios/BGM");
  EXPECT_TRUE(player->isPlaying());

  // Stopping first means that any playing seen afterwards comes from the muted call, which must
  // leave the clip unchanged as well.
  player->Stop();
  audio.isMute = true;
  audio.Play(SoundId::boss);
  EXPECT_EQ(player->clip->name(), "Audios/BGM");
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(SimpleAudioTest, AnIdWithoutAClipLeavesThePlayerSilent) {
  SimpleAudio audio;
  audio.source = player;
  audio.Play(SoundId::bgm);
  // The first track is still running here, so an unknown id has to clear the clip and stop it.
  audio.Play("noSuchMusic");
  EXPECT_EQ(player->clip, nullptr);
  EXPECT_FALSE(player->isPlaying());
  SimpleAudio unset;  // no player set in the scene
  unset.Play(SoundId::bgm);
}

}  // namespace
}  // namespace drelmoor
