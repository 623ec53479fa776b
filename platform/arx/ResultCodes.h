#pragma once

// Results of the host's input functions; the geometry code answers with the same numbers.
inline constexpr int RTNONE = 5000;
inline constexpr int RTNORM = 5100;
inline constexpr int RTERROR = -5001;
inline constexpr int RTCAN = -5002;
