#pragma once
// The gate that holds the results panel's buttons back while an advertisement may show.

#include "platform/core/Component.h"

namespace fw::game {

class WebAdMidgameMain : public Behaviour {};

}  // namespace fw::game
