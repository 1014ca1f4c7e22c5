// SPDX-License-Identifier: GPL-2.0-or-later
// The class names by which the editor looks for a running CAD program.
#pragma once

#include <string>
#include <vector>

namespace zidod {

// The class names tried, in order: the first with a running instance wins.
const std::vector<std::string>& ClassesCad();

}  // namespace zidod
