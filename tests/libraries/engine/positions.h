// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The list positions the engine's tests use most: the elasticity 0.5 and the
// income range 6000 to 6999, the how-to page's example.

namespace levora {

constexpr int elasticity0_5 = 14;
constexpr int range6000 = 8;

} // namespace levora
