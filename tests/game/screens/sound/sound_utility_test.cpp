// The sound service: clips loaded once, a pool of players per sound that grows to the largest
// overlap, muting, missing clips, and a holder that survives scene loads.

#include "game/screens/sound/sound_utility.h"

#include <gtest/gtest.h>

#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "game/screens/sound/sound_id.h"
#include "sound_fixture.h"

namespace drelmoor {
namespace {

using SoundUtilityTest = SoundFixture;

// Exercises the static sound service, in which Play finds the clip for an id and starts the first
// idle player in that id's pool, adding one under a shared holder when all are busy. Clips, pools
// and the mute flag are static, so the fixture clears them before and after each test. Playing
// counts an id's running players, and its lookup creates an empty pool for an id that had none.
int Playing(const std::string& sid) {
  int n = 0;
  for (auto& s : SoundUtility::sources[sid]) n += s && s->isPlaying();
  return n;
}

TEST_F(SoundUtilityTest, OverlappingPlaysAddPlayersAndALaterPlayReusesTheFirst) {
  for (int i = 0; i < 3; ++i) SoundUtility::Play(SoundId::digGround, false, 1);
  // Bound by reference, so the later size checks see the live pool and not a copy.
  auto& list = SoundUtility::sources[SoundId::digGround];
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(Playing(SoundId::digGround), 3);
  for (auto& s : list) EXPECT_EQ(s->gameObject()->parent(), SoundUtility::parent.get());
  engine::AudioSource* first = list[0].get();

  Pass(0.5f);  // digGround lasts 0.18 s
  EXPECT_EQ(Playing(SoundId::digGround), 0);
  SoundUtility::Play(SoundId::digGround, false, 0.5f);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_FLOAT_EQ(first->volume(), 0.5f);
  EXPECT_FALSE(list[1]->isPlaying());
  // Each sound keeps its own pool.
  SoundUtility::Play(SoundId::TNT, true, 1);
  EXPECT_EQ(SoundUtility::sources[SoundId::TNT].size(), 1u);
  EXPECT_TRUE(SoundUtility::sources[SoundId::TNT][0]->loop);
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(SoundUtilityTest, StopSilencesEveryPlayerOfOneSoundOnly) {
  SoundUtility::Play(SoundId::digHole, false, 1);
  SoundUtility::Play(SoundId::digHole, false, 1);
  SoundUtility::Play(SoundId::TNT, false, 1);
  SoundUtility::Stop(SoundId::digHole);
  EXPECT_EQ(Playing(SoundId::digHole), 0);
  EXPECT_EQ(Playing(SoundId::TNT), 1);
  SoundUtility::Stop("neverPlayed");  // nothing to stop
  // count is used because indexing would insert the key and hide whether Stop had created a pool.
  EXPECT_EQ(SoundUtility::sources.count("neverPlayed"), 0u);
}

TEST_F(SoundUtilityTest, MutedEffectsRefuseNewPlaysButLetPlayingOnesFinish) {
  SoundUtility::Play(SoundId::digHole, false, 1);
  SoundUtility::isMule = true;
  SoundUtility::Play(SoundId::digHole, false, 1);
  SoundUtility::Play(SoundId::clicknormal, false, 1);
  // The refused play adds no second player, and the first one keeps running.
  EXPECT_EQ(SoundUtility::sources[SoundId::digHole].size(), 1u);
  EXPECT_EQ(Playing(SoundId::digHole), 1);
  EXPECT_EQ(SoundUtility::sources[SoundId::clicknormal].size(), 0u);
  SoundUtility::isMule = false;
  SoundUtility::Play(SoundId::clicknormal, false, 1);
  EXPECT_EQ(Playing(SoundId::clicknormal), 1);
}

TEST_F(SoundUtilityTest, AnIdWithoutAClipPlaysNothingAndIsLookedUpAgain) {
  EXPECT_EQ(SoundUtility::Take("noSuchSound"), nullptr);
  // A failed lookup leaves no null entry behind, so the next Take searches again.
  EXPECT_EQ(SoundUtility::clips.count("noSuchSound"), 0u);
  SoundUtility::Play("noSuchSound", false, 1);
  EXPECT_TRUE(SoundUtility::sources["noSuchSound"].empty());

  auto clip = SoundUtility::Take(SoundId::goldLast);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "Audios/lastGold");
  EXPECT_EQ(SoundUtility::clips.at(SoundId::goldLast), clip);
  EXPECT_EQ(SoundUtility::Take(SoundId::goldLast), clip);
}

TEST_F(SoundUtilityTest, ThePlayersHolderSurvivesASceneLoad) {
  e.RegisterScene("Other", [] { engine::GameObject::Create("thing"); });
  SoundUtility::Play(SoundId::digMenual1, false, 1);
  engine::GameObject* holder = SoundUtility::parent.get();
  ASSERT_NE(holder, nullptr);
  // Loading a scene replaces the objects of the previous one; the holder and the players below it
  // must not go with them.
  ASSERT_TRUE(e.LoadSceneNow("Other"));
  EXPECT_EQ(SoundUtility::parent.get(), holder);
  ASSERT_EQ(SoundUtility::sources[SoundId::digMenual1].size(), 1u);
  EXPECT_TRUE(SoundUtility::sources[SoundId::digMenual1][0]);
  // Calling it again must keep the existing holder, or new players would gather under a different
  // parent from the old ones.
  SoundUtility::_init();
  EXPECT_EQ(SoundUtility::parent.get(), holder);
}

TEST_F(SoundUtilityTest, FindNoPlayGivesTheFirstIdlePlayer) {
  EXPECT_EQ(SoundUtility::findNoPlay({}), -1);
  SoundUtility::Play(SoundId::digHole, false, 1);
  SoundUtility::Play(SoundId::digHole, false, 1);
  // The list is a copy, but its entries refer to the same players, so stopping one here stops it
  // in the pool.
  auto list = SoundUtility::sources[SoundId::digHole];
  EXPECT_EQ(SoundUtility::findNoPlay(list), -1);
  list[1]->Stop();
  EXPECT_EQ(SoundUtility::findNoPlay(list), 1);
  list[0]->Stop();
  // With both players idle the lower index wins, which is why a later play reuses the first
  // player.
  EXPECT_EQ(SoundUtility::findNoPlay(list), 0);
}

}  // namespace
}  // namespace drelmoor
