#pragma once
// Where a full-screen fade stands: none running, fading in, fading out.
enum class UIFadeState { None = 0, FadeIn = 1, FadeOut = 2 };
