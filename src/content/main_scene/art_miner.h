#pragma once
// Resource paths of the miner's and the drill bit's animation frames (SVG files under
// assets/Texture/player/). Every frame is 200x160 pixels with the miner facing left, his body
// centred across the frame and the soles of his boots 5 pixels above its bottom edge.

namespace drelmoor::content::art {

// The folder of the default frames; each skin has the same frames in a folder of its own.
inline constexpr const char* kMinerFolder = "Texture/player/";
inline constexpr int kMinerSkins = 2;
inline constexpr const char* kMinerSkinFolders[kMinerSkins] = {"Texture/player/skin1/",
                                                               "Texture/player/skin2/"};

// "Idle1": standing still, the pickaxe at rest.
inline constexpr const char* kMinerStand = "Texture/player/stand";
// "Idle": breathing in, breathing out, a blink.
inline constexpr const char* kMinerIdle[] = {"Texture/player/idle0", "Texture/player/idle1",
                                             "Texture/player/idle2"};
// "DigAnim": the pickaxe raised, over the head, striking the ground in front, coming back.
inline constexpr const char* kMinerDig[] = {"Texture/player/dig0", "Texture/player/dig1",
                                            "Texture/player/dig2", "Texture/player/dig3"};

// The drill bit's three frames of its spin by skin (the default's are art::kBitFrames).
inline constexpr int kBitFrameCount = 3;
inline constexpr int kDrillSkins = 2;
inline constexpr const char* kBitSkinFrames[kDrillSkins][kBitFrameCount] = {
    {"Texture/drill/skin1/bit0", "Texture/drill/skin1/bit1", "Texture/drill/skin1/bit2"},
    {"Texture/drill/skin2/bit0", "Texture/drill/skin2/bit1", "Texture/drill/skin2/bit2"}};

}  // namespace drelmoor::content::art
