#pragma once

#include "platform/base/FixedText.h"

#include <cstdint>

using SettingText = FixedText<256>;

/// 0x00BBGGRR.
using RgbValue = std::uint32_t;

/// A number of the CAD host's palette.
using ColourIndex = std::int32_t;
