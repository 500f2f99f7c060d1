#pragma once
// The sound-effect service: clips are loaded once by id ("Audios/" + id) and cached, and each id
// keeps a pool of players so that an effect can overlap itself. The pool of an id grows to the
// largest number of overlapping plays of it and never shrinks. Players live under one holder
// object that survives scene loads. Everything runs on the frame thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace drelmoor {

class SoundUtility {
 public:
  // Clips by sound id; only ids whose clip exists are cached.
  static std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
  // The players created for each sound id, in creation order.
  static std::map<std::string, std::vector<engine::Ref<engine::AudioSource>>> sources;
  // The holder of the players; made on first use, kept across scene loads.
  static engine::ObjectRef parent;
  // Effects are muted: new plays are refused, effects already playing go on.
  static bool isMule;

  // Makes `parent` when there is none (or it has been destroyed).
  static void _init();
  // The clip of `sid`: the cached one, else loaded from "Audios/" + sid and cached when it
  // exists; null when there is none (looked up again next time).
  static std::shared_ptr<engine::AudioClip> Take(const std::string& sid);
  // Plays `sid` at volume `v` (0 to 1) on the first idle player of its pool, or on a new one
  // when all are busy. Nothing when muted or when the id has no clip.
  static void Play(const std::string& sid, bool loop, float v);
  // Stops every player of `sid`.
  static void Stop(const std::string& sid);
  // Index of the first player in `list` that is not playing, -1 when all are (or it is empty).
  static int findNoPlay(const std::vector<engine::Ref<engine::AudioSource>>& list);
};

}  // namespace drelmoor
