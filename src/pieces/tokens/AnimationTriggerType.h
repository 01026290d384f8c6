/*
 * Trigger names that BasicToken::playAnimation passes to each animator of a piece: Show on
 * appearing, Action with the hint glow, Die or DieExplosion at removal. They are plain strings, so
 * the compiler does not check a literal written elsewhere.
 */
#pragma once

/// The names of the pieces' clips.
namespace AnimationTriggerType {
inline constexpr const char* Idle = "idle";
inline constexpr const char* Show = "show";
inline constexpr const char* Action = "action";
inline constexpr const char* Fall = "fall";
inline constexpr const char* Bounce = "bounce";
inline constexpr const char* Die = "die";
inline constexpr const char* DieExplosion = "dieExplosion";
inline constexpr const char* Swap = "swap";
inline constexpr const char* SwapR = "swapR";
inline constexpr const char* SwapU = "swapU";
inline constexpr const char* SwapL = "swapL";
inline constexpr const char* SwapD = "swapD";
inline constexpr const char* Activate = "activate";
inline constexpr const char* UpdateCount = "updateCount";
} // namespace AnimationTriggerType
