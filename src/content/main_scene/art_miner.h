#pragma once
// Resource paths of the miner's animation frames (SVG files under assets/Texture/player/). Every
// frame is 200x160 pixels with the miner facing left, his body centred across the frame and the
// soles of his boots 5 pixels above its bottom edge.

namespace drelmoor::content::art {

// "Idle1": standing still, the pickaxe at rest.
inline constexpr const char* kMinerStand = "Texture/player/stand";
// "Idle": breathing in, breathing out, a blink.
inline constexpr const char* kMinerIdle[] = {"Texture/player/idle0", "Texture/player/idle1",
                                             "Texture/player/idle2"};
// "DigAnim": the pickaxe raised, over the head, striking the ground in front, coming back.
inline constexpr const char* kMinerDig[] = {"Texture/player/dig0", "Texture/player/dig1",
                                            "Texture/player/dig2", "Texture/player/dig3"};

}  // namespace drelmoor::content::art
